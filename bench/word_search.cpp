// The word search window's path from a pattern to the full, sorted result list
// in its list model: the worker's scan, the hand-over in batches to the
// interface thread and the merge into the model, over the English WordNet
// lexicon (about 300,000 index words).
#include "EnglishLexicon.h"
#include "editor/wordsearch/WordSearchFeed.h"
#include "editor/wordsearch/WordSearchResults.h"
#include "fill/AutoSearchThread.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace rindo;

namespace {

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
    static const std::unique_ptr<TGDB> gdb = bench::OpenEnglishLexicon();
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

// Five letters, two of them fixed.
void FiveLettersTwoFixed(benchmark::State& state)
{
    Search(state, "S?A?E");
}

// Seven letters, none fixed: every seven-letter word.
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
