// The English WordNet lexicon (about 300,000 index words) for the benchmarks
// that run the interface's workers, built once by tools/build-lexicon.sh
// --english into $TMPDIR/rindo-bench-search/ and kept for later runs.
#pragma once

#include "base/Folders.h"
#include "base/LanguageFile.h"
#include "base/LanguageTexts.h"
#include "lexicon/GDB.h"
#include "BuildPaths.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace rindo::bench {

inline std::string EnglishDataFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    return (std::filesystem::path(tmp && *tmp ? tmp : "/tmp") / "rindo-bench-search").string() + "/";
}

// The English language (its letters) in force and the lexicon engine on the
// WordNet lexicon; null when it cannot be built.
inline std::unique_ptr<TGDB> OpenEnglishLexicon()
{
    namespace fs = std::filesystem;
    const TFolders folders = FoldersFor(EnglishDataFolder());
    fs::create_directories(folders.Data);
    fs::copy_file(buildpaths::DataDir() + "/languages/en/KVINDO3.LNG", folders.LanguageFile,
                  fs::copy_options::overwrite_existing);
    TLanguage language;
    if (!LoadLanguageFile(folders.LanguageFile, language))
        return nullptr;
    ApplyLanguage(language);
    const std::string build = std::string("'") + buildpaths::SourceDir() + "/tools/build-lexicon.sh' --english '" +
                              buildpaths::CliProgram() + "' '" + folders.Data + "'";
    if (std::system(build.c_str()) != 0)
        return nullptr;
    auto gdb = std::make_unique<TGDB>(folders.Style, folders.Lexicon, folders.Index);
    gdb->RefreshLexiconList();
    return gdb;
}

} // namespace rindo::bench
