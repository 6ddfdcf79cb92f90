// The word search window's path from a pattern to the full, sorted result list
// in its list model: the worker's scan, the hand-over in batches to the
// interface thread and the merge into the model, over the English WordNet
// lexicon (about 300,000 index words). The lexicon is built once by
// tools/build-lexicon.sh --english into $TMPDIR/rindo-bench-search/ and kept.
#include "base/Folders.h"
#include "base/LanguageFile.h"
#include "base/LanguageTexts.h"
#include "editor/WordSearchFeed.h"
#include "editor/WordSearchResults.h"
#include "fill/AutoSearchThread.h"
#include "lexicon/GDB.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace rindo;
namespace fs = std::filesystem;

namespace {

std::string DataFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    return (fs::path(tmp && *tmp ? tmp : "/tmp") / "rindo-bench-search").string() + "/";
}

// The English language (its letters) in force and the lexicon engine on the
// WordNet lexicon, built on first use.
std::unique_ptr<TGDB> OpenEnglishLexicon()
{
    const TFolders folders = FoldersFor(DataFolder());
    fs::create_directories(folders.Data);
    fs::copy_file(RINDO_DATA_DIR "/languages/en/KVINDO3.LNG", folders.LanguageFile,
                  fs::copy_options::overwrite_existing);
    TLanguage language;
    if (!LoadLanguageFile(folders.LanguageFile, language))
        return nullptr;
    ApplyLanguage(language);
    const std::string build = std::string("'") + RINDO_SOURCE_DIR + "/tools/build-lexicon.sh' --english '" +
                              RINDO_CLI + "' '" + folders.Data + "'";
    if (std::system(build.c_str()) != 0)
        return nullptr;
    auto gdb = std::make_unique<TGDB>(folders.Style, folders.Lexicon, folders.Index);
    gdb->RefreshLexiconList();
    return gdb;
}

// The window's pieces without the window: the worker, the feed and the model.
struct TSearchRig {
    explicit TSearchRig(const TGDB& gdb) : feed(results), thread(gdb, feed)
    {
        QObject::connect(&feed, &WordSearchFeed::finished, [this] { finished = true; });
    }
    // From the request to the last batch in the model.
    void Search(const std::string& pattern)
    {
        finished = false;
        feed.dropUntilNextStart();
        thread.RequestSearch(pattern);
        while (!finished)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    WordSearchResults results;
    WordSearchFeed feed;
    TAutoSearchThread thread;
    bool finished = false;
};

TGDB* Lexicon()
{
    static const std::unique_ptr<TGDB> gdb = OpenEnglishLexicon();
    return gdb.get();
}

void Search(benchmark::State& state, const std::string& pattern)
{
    TGDB* gdb = Lexicon();
    if (!gdb || gdb->IndexCount[pattern.size()] == 0) {
        state.SkipWithError("no English lexicon (needs wordnet-base and rindo-cli)");
        return;
    }
    TSearchRig rig(*gdb);
    rig.Search(pattern); // the word index image is loaded once, as in the running program
    for (auto _ : state)
        rig.Search(pattern);
    state.counters["results"] = double(rig.results.rowCount());
    state.counters["index words"] = double(gdb->IndexCount[pattern.size()]);
}

// Five letters, two of them fixed. Target: below 20 ms.
void FiveLettersTwoFixed(benchmark::State& state)
{
    Search(state, "S?A?E");
}

// Seven letters, none fixed: every seven-letter word. Target: below 150 ms.
void SevenLettersAll(benchmark::State& state)
{
    Search(state, "???????");
}

} // namespace

BENCHMARK(FiveLettersTwoFixed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SevenLettersAll)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
