// A lexicon engine over the scratch folder, and a small lexicon of real entries
// (with its index files) for the targets that fuzz the files around it.
#pragma once

#include "FuzzSupport.h"
#include "lexicon/GDB.h"
#include "lexicon/LexiconProgress.h"

#include <map>
#include <memory>

namespace rindo::fuzz {

// Answers the questions of a repair as told; everything else is ignored.
struct TAnsweringProgress : TLexiconProgress {
    bool answer = false;
    bool Ask(const std::string&, const std::string&) override { return answer; }
};

inline std::unique_ptr<TGDB> EngineIn(const TScratchFolder& scratch)
{
    return std::make_unique<TGDB>(scratch.Folder("Style"), scratch.Folder("Lexikon"), scratch.Folder("Index"));
}

// Lexicon 0 with a few headwords of several lengths, accents, phrases and
// difficulties, indexed.
inline void AddSampleLexicon(TGDB& gdb)
{
    gdb.CreateLexicon(0, "Minta");
    gdb.RefreshLexiconList();
    const struct {
        const char* headword;
        const char* definition;
        int difficulty;
    } entries[] = {
        {"alma", "gyümölcs", 3},   {"lama", "állat", 5},   {"mala", "", 10},     {"körte", "gyümölcs", 2},
        {"tőke", "pénz", 9},       {"a", "névelő", 0},     {"kék ég", "szín", 4}, {"árvíztűrő", "tükör", 7},
        {"almafa", "fa", 10},      {"almafa", "más", 1},
    };
    for (const auto& e : entries)
        gdb.AddEntry(0, e.difficulty, test::H(e.headword), test::H(e.definition));
}

// The engine of the process over its scratch folder, with the sample lexicon,
// made on first use.
inline TGDB& SampleEngine(const TScratchFolder& scratch)
{
    static const std::unique_ptr<TGDB> gdb = [&scratch] {
        UseTestLanguage();
        auto engine = EngineIn(scratch);
        AddSampleLexicon(*engine);
        return engine;
    }();
    return *gdb;
}

// The files of a folder by name, to put a folder back as it was.
inline std::map<std::string, std::string> FilesOf(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadFile(entry.path());
    return files;
}

inline void RestoreFiles(const std::filesystem::path& folder, const std::map<std::string, std::string>& files)
{
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& [name, bytes] : files)
        WriteFile(folder / name, bytes);
}

} // namespace rindo::fuzz
