// Shared set-up of the lexicon engine tests: a Hungarian alphabet, numbered
// language texts, a throw-away data folder and an engine working in it, plus
// decoders for the scrambled files written from the byte layouts directly.
#pragma once

#include "base/Cp1250.h"
#include "base/LanguageTexts.h"
#include "base/LetterTables.h"
#include "base/Scramble.h"
#include "lexicon/GDB.h"
#include "lexicon/LexiconProgress.h"

#include "../support/HungarianLetters.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace rindo::test {

// Language text n reads "T<n>".
inline void NumberedLanguageTexts()
{
    // Fills the list in text-number order, so the warnings the tests expect, such as "T44\r\nT50",
    // can be read as numbered texts joined with the engine's own parts.
    std::vector<std::string> texts;
    for (int n = 1; n <= MessageTextCount; ++n)
        texts.push_back("T" + std::to_string(n));
    SetLanguageTexts(texts);
}

// Records every engine callback so a test can check it afterwards; Ask always returns `answer`,
// which is false unless a test sets it.
struct TRecordingProgress : TLexiconProgress {
    std::vector<std::string> warnings;
    std::vector<std::string> questions;
    // Built from the outcome's integer value and the lexicon name, so a test compares against
    // std::to_string(int(TStopOutcome::...)) + "|" + name.
    std::vector<std::string> stops; // "<outcome number>|<lexicon>"
    std::vector<std::pair<int64_t, int64_t>> imported; // entries, words
    bool answer = false;
    long keepGoingCalls = 0;
    // With stopAfter 2, the first two KeepGoing calls return true and the third and every later
    // one return false; with 0, the first call already returns false.
    long stopAfter = -1; // KeepGoing says false from this call on
    int64_t rangeEnd = 0, position = 0;
    // Only the maximum is kept; the minimum of the range is ignored.
    void SetRange(int64_t, int64_t max) override { rangeEnd = max; }
    void SetPosition(int64_t at) override { position = at; }
    // A negative stopAfter short-circuits before the counter, so keepGoingCalls stays 0 in that
    // case.
    bool KeepGoing() override { return stopAfter < 0 || ++keepGoingCalls <= stopAfter; }
    void Warn(const std::string& text) override { warnings.push_back(text); }
    void Imported(const TImportCounts& added) override { imported.emplace_back(added.entries, added.words); }
    void Stopped(TStopOutcome outcome, const std::string& lexicon) override
    {
        stops.push_back(std::to_string(int(outcome)) + "|" + lexicon);
    }
    bool Ask(const std::string& question, const std::string& caption) override
    {
        questions.push_back(question + "|" + caption);
        return answer;
    }
};

inline std::vector<uint8_t> FileBytes(const std::filesystem::path& path)
{
    // A file that cannot be opened gives an empty vector, which later helpers read as a file
    // without records.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file below folder by its path inside it; folders as empty entries
// ending with '/'.
inline std::map<std::string, std::vector<uint8_t>> FolderContents(const std::filesystem::path& folder)
{
    // Keys are relative to `folder` and std::map keeps them sorted, so the contents of two folders
    // compare with == whatever order the directory walk used. An extra empty folder also changes
    // the result.
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& f : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = f.path().lexically_relative(folder).string();
        if (f.is_directory())
            files[name + "/"] = {};
        else
            files[name] = FileBytes(f.path());
    }
    return files;
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the caller reads the file again.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline uint32_t U32(const std::vector<uint8_t>& b, size_t at)
{
    // Little-endian: bytes 01 02 00 00 give 0x0201 = 513. There is no bounds check, so at + 3 must
    // lie inside b.
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

struct TDecodedEntry {
    uint32_t seed = 0;
    uint8_t status = 0;
    std::string text;
    // The 9 header bytes plus the text length; for a 5-byte text, 14. The caller adds it to the
    // offset to reach the next record.
    size_t size = 0; // bytes of the record
};

// Decodes the entry record at offset of a lexicon file's bytes.
inline TDecodedEntry DecodeEntry(const std::vector<uint8_t>& file, size_t offset)
{
    // Layout: a plain 4-byte seed, then the status byte, 4 length bytes and n text bytes. Each of
    // those bytes is XORed with the next byte of a key stream seeded with that seed, in that
    // order, so skipping a Next would shift every later byte.
    TDecodedEntry e;
    e.seed = U32(file, offset);
    KeyStream key;
    key.Seed(e.seed);
    e.status = file[offset + 4] ^ key.Next();
    uint8_t len[4];
    for (int i = 0; i < 4; ++i)
        len[i] = file[offset + 5 + size_t(i)] ^ key.Next();
    const uint32_t n = uint32_t(len[0]) | uint32_t(len[1]) << 8 | uint32_t(len[2]) << 16 | uint32_t(len[3]) << 24;
    for (uint32_t i = 0; i < n; ++i)
        e.text += char(file[offset + 9 + i] ^ key.Next());
    e.size = 9 + n;
    return e;
}

// Every record of a word index file, each unscrambled on its own.
inline std::vector<TWordRecord> DecodeWordFile(const std::filesystem::path& path, int length)
{
    const std::vector<uint8_t> file = FileBytes(path);
    // Each record has a flags byte, `length` word bytes, a 2-byte lexicon number, a 4-byte offset
    // and a 4-byte runStart, which is length + 11 bytes. For length 5 that is 16 bytes.
    const size_t size = size_t(length) + 11;
    std::vector<TWordRecord> out;
    // The condition drops a trailing partial record; a missing file gives no records.
    for (size_t r = 0; (r + 1) * size <= file.size(); ++r) {
        KeyStream key;
        // Each record's key is seeded with its record number, and the first key value is discarded
        // before unscrambling starts.
        key.Seed(uint32_t(r));
        key.Next();
        std::vector<uint8_t> rec(size);
        for (size_t i = 0; i < size; ++i)
            rec[i] = file[r * size + i] ^ key.Next();
        TWordRecord w;
        w.flags = rec[0];
        w.word.assign(rec.begin() + 1, rec.begin() + 1 + length);
        w.lexicon = uint16_t(rec[size_t(length) + 1] | rec[size_t(length) + 2] << 8);
        w.offset = U32(rec, size_t(length) + 3);
        w.runStart = U32(rec, size_t(length) + 7);
        out.push_back(w);
    }
    return out;
}

// The run starting at record runStart of the headword index: (length, record) pairs
// up to, not including, the terminator.
inline std::vector<std::pair<uint32_t, uint32_t>> DecodeRun(const std::filesystem::path& path, uint32_t runStart)
{
    const std::vector<uint8_t> file = FileBytes(path);
    // One key stream covers the whole run, seeded with the run's first record number. Each 32-bit
    // half is XORed with the full State after one Next, not with a single byte.
    KeyStream key;
    key.Seed(runStart);
    std::vector<std::pair<uint32_t, uint32_t>> run;
    for (size_t at = size_t(runStart) * 8; at + 8 <= file.size(); at += 8) {
        key.Next();
        const uint32_t length = U32(file, at) ^ key.State();
        key.Next();
        const uint32_t record = U32(file, at + 4) ^ key.State();
        // A zero length ends the run; reaching the end of the file ends it too.
        if (length == 0)
            break;
        run.emplace_back(length, record);
    }
    return run;
}

class LexiconTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The letter tables and the language texts are set through global setters, so every test
        // sets them again before building the engine.
        SetLetterStrings(HungarianLetters());
        NumberedLanguageTexts();
        // A random number and the test name make the folder unique, so tests do not share files.
        // The three subfolders must exist before TGDB is built on them.
        root_ = std::filesystem::temp_directory_path() /
                ("rindo-lexicon-" + std::to_string(std::random_device{}()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        for (const char* sub : {"Lexikon", "Index", "Style"})
            std::filesystem::create_directories(root_ / sub);
        gdb_ = std::make_unique<TGDB>(Folder("Style"), Folder("Lexikon"), Folder("Index"));
    }
    // Removes exported files and word lists written under root_ as well.
    void TearDown() override { std::filesystem::remove_all(root_); }

    // The engine is given folder strings that end with "/".
    std::string Folder(const char* sub) const { return (root_ / sub).string() + "/"; }
    std::filesystem::path LexiconFile(int n) const { return gdb_->LexiconPath(n); }
    std::filesystem::path WordFile(int length) const { return gdb_->WordIndexPath(length); }
    std::filesystem::path RunFile() const { return gdb_->HeadwordIndexPath(); }

    void MakeLexicon(int number, const std::string& name)
    {
        // An ASSERT failure here only returns from this helper, not from the test. The refresh
        // makes the new lexicon show up in the list the engine uses.
        ASSERT_TRUE(gdb_->CreateLexicon(number, name));
        gdb_->RefreshLexiconList();
    }

    std::filesystem::path root_;
    std::unique_ptr<TGDB> gdb_;
};

} // namespace rindo::test
