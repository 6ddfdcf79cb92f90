// Automatic fill on real lexicons, run the way the fill window runs it (random
// start, average difficulty, sort by saturation, shortest slot 2):
//   English: WordNet (wordnet-base) on a 15 x 15 grid with a symmetric
//            black-square pattern, filled from its first across slot;
//   Hungarian: the thesaurus of mythes-hu on the Hungarian example puzzle with
//            its letter squares emptied, filled from its first across slot.
// A run that has not finished after 60 s is stopped; the counters tell the
// outcome (complete 1/0), the slots and the deepest fill reached, and the
// process's peak memory. The lexicons are built once, through the program's
// thesaurus reader or the project's WordNet script, into
// $TMPDIR/rindo-bench-fill/ and kept for later runs.
#include "BuildPaths.h"
#include "EmptyLetters.h"
#include "fill/AutoFillThread.h"
#include "base/Cp1250.h"
#include "base/LetterTables.h"
#include "files/PuzzleFile.h"
#include "lexicon/GDB.h"
#include "lexicon/LexiconOperations.h"
#include "lexicon/LexiconProgress.h"
#include "lexicon/Thesaurus.h"
#include "model/Rindo.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

using namespace rindo;
namespace fs = std::filesystem;

namespace {

constexpr double TimeLimitSeconds = 60;

// Taken from the build, not from __FILE__: the compiler cache compiles with
// paths relative to the build folder.
const fs::path SourceFolder = buildpaths::SourceDir();

struct TLexiconSource {
    const char* folder;  // under the bench data folder
    const char* script;  // in tools/; none: a thesaurus the program reads itself
    const char* input;   // the system's data
    const char* name;
    TLetterStrings letters;
};

TLetterStrings EnglishLetters()
{
    TLetterStrings s;
    s.LowerLetters = "abcdefghijklmnopqrstuvwxyz";
    s.UpperLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    s.VowelLetters = "AEIOU";
    s.ConsonantLetters = "BCDFGHJKLMNPQRSTVWXYZ";
    return s;
}

TLetterStrings HungarianLetters()
{
    TLetterStrings s;
    s.BaseLetters = Utf8ToCp1250("AEIOOOUUU");
    s.VariantLetters = Utf8ToCp1250("ÁÉÍÓÖŐÚÜŰ");
    s.LowerLetters = Utf8ToCp1250("aábcdeéfghiíjklmnoóöőpqrstuúüűvwxyz");
    s.UpperLetters = Utf8ToCp1250("AÁBCDEÉFGHIÍJKLMNOÓÖŐPQRSTUÚÜŰVWXYZ");
    s.VowelLetters = Utf8ToCp1250("AÁEÉIÍOÓÖŐUÚÜŰ");
    s.ConsonantLetters = "BCDFGHJKLMNPQRSTVWXYZ";
    return s;
}

const TLexiconSource English{"en", "wordnet-to-import.py", "/usr/share/wordnet", "English WordNet",
                             EnglishLetters()};
const TLexiconSource Hungarian{"hu", nullptr, "/usr/share/mythes/th_hu_HU_v2.dat",
                               "Magyar szinonimák", HungarianLetters()};

// The word list of source written to words; false when it could not be made.
bool WriteWordList(const TLexiconSource& source, const fs::path& words)
{
    if (source.script) {
        const std::string command = "python3 '" + (SourceFolder / "tools" / source.script).string() + "' '" +
                                    source.input + "' '" + words.string() + "'";
        return std::system(command.c_str()) == 0;
    }
    std::ifstream in(source.input, std::ios::binary);
    if (!in)
        return false;
    const std::string thesaurus{std::istreambuf_iterator<char>(in), {}};
    std::ofstream(words, std::ios::binary) << ThesaurusToImport(thesaurus).text;
    return true;
}

std::string Slash(const fs::path& p)
{
    return p.string() + "/";
}

// The lexicon engine on the lexicon of source, built on first use.
std::unique_ptr<TGDB> OpenLexicon(const TLexiconSource& source)
{
    SetLetterStrings(source.letters);
    const char* tmp = std::getenv("TMPDIR");
    const fs::path root = fs::path(tmp && *tmp ? tmp : "/tmp") / "rindo-bench-fill" / source.folder;
    const fs::path ready = root / "ready";
    for (const char* sub : {"Lexikon", "Index", "Style"})
        fs::create_directories(root / sub);
    auto gdb = std::make_unique<TGDB>(Slash(root / "Style"), Slash(root / "Lexikon"), Slash(root / "Index"));
    if (!fs::exists(ready)) {
        std::fprintf(stderr, "Building the %s lexicon in %s ...\n", source.name, root.c_str());
        const fs::path words = root / "words.txt";
        if (!WriteWordList(source, words))
            return nullptr;
        gdb->DeleteIndexFiles();
        fs::remove(root / "Lexikon" / "0.kvl");
        gdb->CreateLexicon(0, Utf8ToCp1250(source.name));
        gdb->RefreshLexiconList();
        TLexiconProgress quiet;
        if (!ImportLexiconFiles(*gdb, {words.string()}, 0, quiet))
            return nullptr;
        std::ofstream(ready) << "built\n";
    }
    gdb->RefreshLexiconList();
    // The program keeps the word index images in memory for the whole run;
    // load them before the clock starts.
    for (int length = 1; length <= 30; ++length)
        gdb->WordIndex(length);
    return gdb;
}

// Rows of the English grid; 74 words of 3 to 8 letters, 36 black squares.
const char* const AmericanGrid[15] = {
    "...#....#......", "........#......", "........#......", ".....#....#....", "...##.....##...",
    ".......#.......", "###...#.......#", "#....#...#....#", "#.......#...###", ".......#.......",
    "...##.....##...", "....#....#.....", "......#........", "......#........", "......#....#...",
};

void MakeAmericanGrid(TRindo& r)
{
    r.NewPuzzle(15, 15);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            if (AmericanGrid[y][x] == '#')
                r.SetKindSymmetric(x, y, ckBlack);
    r.ClearUndo();
    r.Renumber(-1, -1);
}

bool LoadEmptiedExample(TRindo& r, TGDB& gdb)
{
    r.Lexicon = &gdb;
    r.NewPuzzle(10, 10);
    r.FileName = (SourceFolder / "examples" / "hungarian.kvw").string();
    if (!LoadFromFile(r))
        return false;
    bench::EmptyLetters(r);
    return true;
}

// The cursor on the first square, in reading order, where an across word starts.
void CursorOnFirstAcrossSlot(TRindo& r)
{
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x)
            if (const TNBetu* square = r.Letter(x, y); square && square->AcrossStart) {
                r.Cursor = r.Anchor = {x, y};
                r.Direction = 0;
                return;
            }
}

// CPU time of the whole process, the worker thread included.
double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void RunFill(benchmark::State& state, TRindo& r, TGDB& gdb)
{
    using TClock = std::chrono::steady_clock;
    const auto seed = uint32_t(state.range(0));
    TFillResult result;
    double seconds = 0, cpuSeconds = 0, stopMilliseconds = 0;
    for (auto _ : state) {
        TAutoFillThread thread(r, gdb);
        const double cpuStart = ProcessCpuSeconds();
        const TClock::time_point start = TClock::now();
        thread.Start(TFillOptions{}, seed);
        while (thread.Busy() && std::chrono::duration<double>(TClock::now() - start).count() < TimeLimitSeconds)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (thread.Busy()) {
            const TClock::time_point asked = TClock::now();
            thread.RequestStop();
            thread.WaitUntilIdle();
            stopMilliseconds = std::chrono::duration<double, std::milli>(TClock::now() - asked).count();
        }
        seconds = std::chrono::duration<double>(TClock::now() - start).count();
        cpuSeconds = ProcessCpuSeconds() - cpuStart;
        result = thread.Result();
    }
    state.counters["complete"] = result.outcome == TFillOutcome::Complete;
    state.counters["slots"] = result.slotCount;
    state.counters["filled"] = double(result.best.size());
    state.counters["seconds"] = seconds;
    state.counters["cpu_seconds"] = cpuSeconds;
    state.counters["stop_ms"] = stopMilliseconds;
    state.counters["peak_MB"] = PeakMegabytes();
}

void EnglishGrid(benchmark::State& state)
{
    const auto gdb = OpenLexicon(English);
    if (!gdb) {
        state.SkipWithError("cannot build the English lexicon");
        return;
    }
    TRindo r;
    MakeAmericanGrid(r);
    CursorOnFirstAcrossSlot(r);
    RunFill(state, r, *gdb);
}

void HungarianExample(benchmark::State& state)
{
    const auto gdb = OpenLexicon(Hungarian);
    TRindo r;
    if (!gdb || !LoadEmptiedExample(r, *gdb)) {
        state.SkipWithError("cannot build the Hungarian lexicon or read the example puzzle");
        return;
    }
    CursorOnFirstAcrossSlot(r);
    RunFill(state, r, *gdb);
}

} // namespace

BENCHMARK(EnglishGrid)->DenseRange(1, 5)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HungarianExample)->DenseRange(1, 5)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
