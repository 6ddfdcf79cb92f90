// The fill benchmarks' lexicons and grids: word lists imported as lexicons
// with `rindo-cli lexicon import` (tools/build-wordlist-lexicon.sh,
// tools/build-lexicon.sh) and text grids made into puzzles with `rindo-cli new
// --grid`, once, under $TMPDIR/rindo-bench-strategies/, kept for later runs.
#pragma once

#include "EmptyLetters.h"
#include "base/Folders.h"
#include "base/LanguageFile.h"
#include "base/LanguageTexts.h"
#include "files/PuzzleFile.h"
#include "lexicon/GDB.h"
#include "model/Rindo.h"
#include "BuildPaths.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace rindo::bench {

namespace fs = std::filesystem;

struct TCase {
    const char* folder;   // under the bench data folder
    const char* language; // the language file's folder
    const char* wordList; // a word list to import, or nullptr for the Hungarian thesaurus
    const char* grid;     // in bench/grids/, or nullptr for the emptied Hungarian example
};

inline fs::path DataRoot()
{
    const char* tmp = std::getenv("TMPDIR");
    return fs::path(tmp && *tmp ? tmp : "/tmp") / "rindo-bench-strategies";
}

inline bool Run(const std::string& command)
{
    return std::system(command.c_str()) == 0;
}

inline std::string Quoted(const fs::path& p)
{
    return "'" + p.string() + "'";
}

// The case's language in force and the engine on its lexicon, built on first use.
inline std::unique_ptr<TGDB> OpenLexicon(const TCase& c)
{
    const TFolders folders = FoldersFor((DataRoot() / c.folder).string() + "/");
    fs::create_directories(folders.Data);
    fs::copy_file(fs::path(buildpaths::DataDir()) / "languages" / c.language / "KVINDO3.LNG", folders.LanguageFile,
                  fs::copy_options::overwrite_existing);
    TLanguage language;
    if (!LoadLanguageFile(folders.LanguageFile, language))
        return nullptr;
    ApplyLanguage(language);
    const fs::path tools = fs::path(buildpaths::SourceDir()) / "tools";
    const std::string build =
        c.wordList ? Quoted(tools / "build-wordlist-lexicon.sh") + " '" + buildpaths::CliProgram() + "' '" + c.wordList + "' " +
                         Quoted(folders.Data)
                   : Quoted(tools / "build-lexicon.sh") + " '" + buildpaths::CliProgram() + "' " + Quoted(folders.Data);
    if (!Run(build))
        return nullptr;
    auto gdb = std::make_unique<TGDB>(folders.Style, folders.Lexicon, folders.Index);
    gdb->RefreshLexiconList();
    // The word index images stay in memory for the whole run; load them before the clock starts.
    for (int length = 1; length <= 30; ++length)
        gdb->WordIndex(length);
    return gdb;
}

// The case's puzzle file, made on first use; empty when it cannot be made.
inline fs::path PuzzleFile(const TCase& c)
{
    if (!c.grid)
        return fs::path(buildpaths::SourceDir()) / "examples" / "hungarian.kvw";
    const fs::path file = DataRoot() / (std::string(c.grid) + ".kvw");
    const fs::path text = fs::path(buildpaths::SourceDir()) / "bench" / "grids" / (std::string(c.grid) + ".txt");
    if (!fs::exists(file) && !Run("'" + buildpaths::CliProgram() + "' new --grid " + Quoted(text) + " -o " + Quoted(file)))
        return {};
    return file;
}

// The case's puzzle with the cursor on the first across word; the example
// puzzle emptied of its letters.
inline bool LoadPuzzle(const TCase& c, TRindo& r, TGDB& gdb)
{
    const fs::path file = PuzzleFile(c);
    if (file.empty())
        return false;
    r.Lexicon = &gdb;
    r.NewPuzzle(10, 10);
    r.FileName = file.string();
    if (!LoadFromFile(r))
        return false;
    if (!c.grid)
        EmptyLetters(r);
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x)
            if (const TNBetu* square = r.Letter(x, y); square && square->AcrossStart) {
                r.Cursor = r.Anchor = {x, y};
                r.Direction = 0;
                return true;
            }
    return false;
}

// g15 (bench/grids/g15.txt) with Debian's wamerican-huge.
inline const TCase G15AmericanHuge{"american-english-huge", "en", "/usr/share/dict/american-english-huge", "g15"};

} // namespace rindo::bench
