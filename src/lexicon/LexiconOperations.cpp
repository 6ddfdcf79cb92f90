/*
 * Runs lexicon import and export on top of TGDB, reporting through TLexiconProgress.
 * ImportLexiconFiles hands each path to one of two importers. ImportTextFile validates every line
 * of a word list, then batches the entries into an existing lexicon. ImportWholeLexicon copies a
 * lexicon file under the first free number, indexes it, and deletes it again when indexing stops
 * or fails. All additions collect in one TImportCounts that is reported once at the end.
 * ExportLexicons copies lexicon files unchanged. Each public operation ends with ClearProgress.
 */
#include "lexicon/LexiconOperations.h"

#include "base/AtomicFile.h"
#include "base/FileNames.h"
#include "base/LanguageTexts.h"
#include "lexicon/EntryBatch.h"
#include "lexicon/EntryText.h"
#include "lexicon/GDB.h"
#include "lexicon/ImportLines.h"
#include "lexicon/LexiconIo.h"
#include "lexicon/LexiconName.h"
#include "lexicon/LexiconProgress.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace rindo {

namespace {

// This is the size limit for reading a whole lexicon file into memory on import and export.
constexpr int64_t MaxLexiconFileSize = INT32_MAX;

bool ReadTextFile(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    // An existing empty file reads as success with no bytes. Only a failed open or a stream error
    // returns false.
    return !in.bad() && in.is_open();
}

std::string ImportFailure(Text reason, const TImportLine& line)
{
    return LanguageText(Text::ImportStopped) + "\r\n" + LanguageText(reason) + "\r\n" + line.headword + ": \"" +
           line.definition + "\"";
}

// Every line is checked before the first is added, so a file with a bad line
// adds nothing. A stop keeps the entries added before it, each one whole.
bool ImportTextFile(TGDB& gdb, const std::string& path, int target, TLexiconProgress& progress,
                    TImportCounts& added)
{
    std::string bytes;
    if (!ReadTextFile(path, bytes)) {
        progress.Warn(LanguageText(Text::LexiconNotRead));
        return false;
    }
    const TImportLines text = SplitImportLines(bytes);
    if (text.unmappable != 0) {
        progress.WarnUnmappable(path, text.unmappableLine, text.unmappable);
        return false;
    }
    const std::vector<std::string>& lines = text.lines;
    // This first pass only validates, so one forbidden character refuses the file before any entry
    // reaches the lexicon.
    for (const std::string& lineText : lines) {
        TImportLine line = ParseImportLine(lineText);
        std::string definition = line.definition;
        if (!ValidateEntryTexts(line.headword, definition)) {
            progress.Warn(ImportFailure(Text::ForbiddenCharacter, line));
            return false;
        }
    }
    // A file with no lines succeeds and adds nothing, without touching the progress bar.
    if (lines.empty())
        return true;
    progress.SetRange(0, int64_t(lines.size()));
    progress.SetTitle(LanguageText(Text::Importing));
    progress.SetLabel(std::to_string(lines.size()) + " " + LanguageText(Text::Lines));
    TEntryBatch batch(gdb, target);
    // The batch's written count is added to the totals even when Flush fails, so the final report
    // includes entries already stored.
    const auto flush = [&] {
        const bool written = batch.Flush();
        added.Add(batch.Written());
        return written;
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        progress.SetPosition(int64_t(i));
        if (!progress.KeepGoing()) {
            // Flushing on a stop keeps the entries batched so far, so a stop mid-file still leaves
            // them whole and counted.
            flush();
            return false;
        }
        const TImportLine line = ParseImportLine(lines[i]);
        if (!batch.Add(line.difficulty, line.headword, line.definition)) {
            flush();
            progress.Warn(ImportFailure(Text::EntryNotAdded, line));
            return false;
        }
    }
    progress.SetPosition(int64_t(lines.size()));
    if (!flush()) {
        progress.Warn(LanguageText(Text::ImportStopped) + "\r\n" + LanguageText(Text::EntryNotAdded));
        return false;
    }
    return true;
}

enum class TWholeImport { Imported, Skipped, NoRoom, Stopped };

// name: the lexicon's name, once it has been read.
TWholeImport ImportWholeLexicon(TGDB& gdb, const std::string& path, TLexiconProgress& progress, std::string& name,
                               TImportCounts& added)
{
    // Only the header's length is read first, so a file that is not a lexicon is skipped without
    // loading all of it. A short read shrinks bytes and fails the header check.
    std::vector<uint8_t> bytes(LexiconHeader.size());
    std::FILE* f = std::fopen(path.c_str(), "rb");
    bytes.resize(f ? std::fread(bytes.data(), 1, bytes.size(), f) : 0);
    if (f)
        std::fclose(f);
    if (!HasLexiconHeader(bytes)) {
        progress.Warn(LanguageText(Text::NotALexicon) + path);
        return TWholeImport::Skipped;
    }
    const TReadResult read = ReadWholeFile(path, bytes, MaxLexiconFileSize);
    if (read != TReadResult::Ok) {
        progress.Warn(LanguageText(read == TReadResult::Short ? Text::LexiconReadInPart : Text::LexiconNotRead));
        return TWholeImport::Skipped;
    }
    LexiconNameFromBytes(bytes, name);
    // Two listed lexicons may not share a name, so a duplicate is skipped rather than renamed.
    if (std::find(gdb.LexiconName.begin(), gdb.LexiconName.end(), name) != gdb.LexiconName.end()) {
        progress.Warn(LanguageText(Text::LexiconNameExists) + "\r\n" + name);
        return TWholeImport::Skipped;
    }
    const int number = gdb.FirstFreeLexiconNumber();
    // FirstFreeLexiconNumber returns -1 when all numbers 0..4 have files. NoRoom then ends the
    // whole import.
    if (number < 0) {
        progress.Warn(LanguageText(Text::NoMoreLexicons));
        return TWholeImport::NoRoom;
    }
    if (!ReplaceFileContents(gdb.LexiconPath(number),
                             std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        progress.Warn(LanguageText(Text::LexiconNotRead));
        return TWholeImport::Skipped;
    }
    progress.SetTitle(name);
    TImportCounts indexed;
    const TIndexOutcome outcome = gdb.IndexLexicon(number, progress, &indexed);
    if (outcome == TIndexOutcome::Stopped || outcome == TIndexOutcome::Unreadable) {
        // Without its words in the index the lexicon is not taken at all.
        gdb.DeleteLexiconFile(number);
        // The list is refreshed so the deleted lexicon does not stay listed.
        gdb.RefreshLexiconList();
        if (outcome == TIndexOutcome::Stopped)
            progress.Stopped(TStopOutcome::ImportStopped, name);
        return outcome == TIndexOutcome::Stopped ? TWholeImport::Stopped : TWholeImport::Skipped;
    }
    // The refresh lists the new lexicon, so its name also blocks a later file in the same import.
    gdb.RefreshLexiconList();
    added.Add(indexed);
    return TWholeImport::Imported;
}

} // namespace

bool ImportLexiconFiles(TGDB& gdb, const std::vector<std::string>& paths, int textTarget, TLexiconProgress& progress)
{
    gdb.RefreshLexiconList();
    // Text files may go only into a lexicon that is currently listed. The list is refreshed first
    // so LexiconPositionOf is current.
    const bool textAllowed =
        textTarget >= 0 && textTarget < MaxLexicons && gdb.LexiconPositionOf[size_t(textTarget)] >= 0;
    bool ok = true;
    TImportCounts added;
    for (const std::string& path : paths) {
        // A .txt file with no allowed target falls through to the whole-lexicon path, where the
        // header check skips it with a warning.
        if (HasExtension(path, "txt") && textAllowed) {
            ok = ImportTextFile(gdb, path, textTarget, progress, added);
            if (!ok)
                break;
            continue;
        }
        std::string name;
        const TWholeImport result = ImportWholeLexicon(gdb, path, progress, name, added);
        // A skipped file makes the result false but the loop goes on. Only NoRoom and Stopped end
        // it.
        ok = ok && result == TWholeImport::Imported;
        if (result == TWholeImport::NoRoom || result == TWholeImport::Stopped)
            break;
        // A stop between files after a successful import is reported as ImportFinished, since that
        // lexicon is kept.
        if (!progress.KeepGoing()) {
            if (result == TWholeImport::Imported)
                progress.Stopped(TStopOutcome::ImportFinished, name);
            break;
        }
    }
    ClearProgress(progress);
    progress.Imported(added);
    return ok;
}

bool ExportLexicons(TGDB& gdb, const std::vector<int>& numbers, const std::string& target, TLexiconProgress& progress)
{
    // Example: numbers {2, 0} with target "/x/a.kvl" copies lexicon 2 to /x/a.kvl and lexicon 0 to
    // /x/ plus its name plus ".kvl".
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    progress.SetTitle(LanguageText(Text::ExportingLexicons));
    progress.SetRange(0, int64_t(numbers.size()));
    bool ok = true;
    // The loop ends at the first failed copy. A stop breaks out with ok still true.
    for (size_t i = 0; i < numbers.size() && ok; ++i) {
        const std::string name = gdb.NameOf(numbers[i]);
        progress.SetPosition(int64_t(i));
        progress.SetLabel(name);
        if (!progress.KeepGoing())
            break;
        // The name is code page text; the file system's names are UTF-8.
        const std::string to = i == 0 ? target : (folder / (FileNameFromText(name) + ".kvl")).string();
        std::vector<uint8_t> bytes;
        ok = ReadWholeFile(gdb.LexiconPath(numbers[i]), bytes, MaxLexiconFileSize) == TReadResult::Ok &&
             ReplaceFileContents(to, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!ok)
            progress.Warn(LanguageText(Text::LexiconNotRead));
    }
    ClearProgress(progress);
    return ok;
}

} // namespace rindo
