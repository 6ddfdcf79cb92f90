// Pattern search over word index files holding 1,000,000 words of 2 to 15
// letters with Hungarian letter frequencies. The files are generated once into
// $TMPDIR/rindo-bench (with a plain word list beside them for comparing with
// grep, see bench/grep-compare.sh) and kept for later runs.
#include "lexicon/GDB.h"
#include "base/Cp1250.h"
#include "base/LetterTables.h"
#include "lexicon/Pattern.h"
#include "lexicon/WordIndexFile.h"
#include "lexicon/WordIndexImage.h"
#include "lexicon/WordMatcher.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace rindo;

namespace {

// Engine sums the index counts and compares the total with this figure; any other total deletes
// the files and generates them again, so changing it forces a rebuild on the next run.
constexpr int WordCount = 1000000;

// Patterns and generated letters go through the same Utf8ToCp1250 conversion as the stored words,
// so each letter is one byte on both sides.
std::string Cp(const char* utf8)
{
    return Utf8ToCp1250(utf8);
}

// Must run before any index is opened or any pattern compiled; Engine calls it first in its
// one-time setup.
void UseHungarianLetters()
{
    TLetterStrings s;
    s.BaseLetters = Cp("AEIOOOUUU");
    s.VariantLetters = Cp("ÁÉÍÓÖŐÚÜŰ");
    s.LowerLetters = Cp("aábcdeéfghiíjklmnoóöőpqrstuúüűvwxyz");
    s.UpperLetters = Cp("AÁBCDEÉFGHIÍJKLMNOÓÖŐPQRSTUÚÜŰVWXYZ");
    SetLetterStrings(s);
}

// Letter frequencies of Hungarian text, per mille.
const std::vector<std::pair<const char*, int>> LetterFrequencies = {
    {"E", 99}, {"A", 90}, {"T", 76}, {"L", 65}, {"N", 57}, {"K", 54}, {"S", 60}, {"Z", 42}, {"R", 50},
    {"I", 44}, {"O", 43}, {"M", 35}, {"G", 30}, {"Á", 35}, {"É", 33}, {"Y", 20}, {"D", 19}, {"V", 20},
    {"B", 19}, {"H", 13}, {"J", 11}, {"Ö", 10}, {"F", 9},  {"Ó", 9},  {"U", 11}, {"P", 10}, {"Ő", 8},
    {"Í", 6},  {"C", 6},  {"Ü", 5},  {"Ú", 3},  {"Ű", 1},  {"X", 1},  {"W", 1},  {"Q", 1},
};
// Share of each word length 2..15, in per cent.
const int LengthShares[] = {1, 3, 6, 9, 11, 12, 12, 11, 10, 8, 6, 5, 3, 3};

std::string Folder()
{
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/rindo-bench/";
}

// The fixed seed gives the same million words on every generation, so counts and timings compare
// across runs; words are grouped by length and each group is appended to its own index file, while
// the plain list keeps generation order.
void GenerateIndex(TGDB& gdb)
{
    std::mt19937 random(2024);
    std::vector<char> letters;
    std::vector<int> weights;
    for (const auto& [letter, weight] : LetterFrequencies) {
        letters.push_back(Cp(letter)[0]);
        weights.push_back(weight);
    }
    std::discrete_distribution<size_t> letter(weights.begin(), weights.end());
    // The 14 shares give draws 0..13; adding 2 gives lengths 2..15, hence 16 slots in byLength,
    // with slots 0 and 1 left empty.
    std::discrete_distribution<int> length(std::begin(LengthShares), std::end(LengthShares));
    std::vector<std::vector<TWordRecord>> byLength(16);
    std::ofstream plain(Folder() + "words.txt", std::ios::binary);
    for (int i = 0; i < WordCount; ++i) {
        TWordRecord r;
        const int n = 2 + length(random);
        for (int p = 0; p < n; ++p)
            r.word += letters[letter(random)];
        // Every call to random() advances the one generator, so the order of these draws fixes
        // every later word.
        r.flags = WordFlags(random() % 3 == 0, random() % 4 != 0, int(random() % 11));
        // Worked values: record 2 gets offset 240 + 2 · 40 = 320 and run start 2 · 3 = 6.
        r.offset = 240 + uint32_t(i) * 40;
        r.runStart = uint32_t(i) * 3;
        plain << r.word << '\n';
        byLength[size_t(n)].push_back(std::move(r));
    }
    for (int n = 2; n <= 15; ++n)
        gdb.AppendWordRecords(n, byLength[size_t(n)]);
}

// A function-local static, so the setup runs once per process, even with several benchmarks, and
// the object is never freed.
TGDB& Engine()
{
    static TGDB* gdb = [] {
        UseHungarianLetters();
        const std::string folder = Folder();
        std::filesystem::create_directories(folder);
        auto* g = new TGDB(folder, folder, folder);
        // When an earlier run left a complete set of files, their counts add up to WordCount and
        // generation is skipped.
        g->ScanIndexCounts();
        int64_t total = 0;
        for (int n = 1; n <= MaxWordLength; ++n)
            total += g->IndexCount[size_t(n)];
        if (total != WordCount) {
            g->DeleteIndexFiles();
            GenerateIndex(*g);
        }
        return g;
    }();
    return *gdb;
}

// Record numbers the literal block-by-block filter keeps.
std::vector<int64_t> FilteredFromFile(TGDB& gdb, int length, const TCostTables& tables, int budget)
{
    // A missing file leaves bytes empty, so count is 0 and the result is an empty list.
    std::vector<uint8_t> bytes;
    if (std::FILE* f = std::fopen(gdb.WordIndexPath(length).c_str(), "rb")) {
        uint8_t buffer[16384];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
            bytes.insert(bytes.end(), buffer, buffer + n);
        std::fclose(f);
    }
    const size_t size = WordRecordSize(length);
    // Integer division drops a trailing partial record.
    const size_t count = bytes.size() / size;
    FilterWordRecords(bytes.data(), 0, size, false, budget, length, tables, count);
    std::vector<int64_t> kept;
    // The filter marks each rejected record by setting WordRejected in its first byte; the rest
    // are listed in file order, the same order the matcher yields, so Search can compare the two
    // vectors directly.
    for (size_t r = 0; r < count; ++r)
        if (!(bytes[r * size] & WordRejected))
            kept.push_back(int64_t(r));
    return kept;
}

// One search as the word search runs it: compile, take the current image, list
// every match in file order.
void Search(benchmark::State& state, const char* utf8Pattern, int budget)
{
    TGDB& gdb = Engine();
    const std::string pattern = Cp(utf8Pattern);
    std::vector<int64_t> found;
    for (auto _ : state) {
        // Compiling is part of every timed search, so it happens inside the loop; the returned
        // length picks the index image.
        TCostTables tables;
        const int n = gdb.CompilePattern(pattern, tables, false, false);
        const auto image = gdb.WordIndex(n);
        TWordMatcher matcher(*image, tables, budget, false);
        // Cleared each time, so only the last iteration's matches are checked after the loop.
        found.clear();
        for (int64_t r; (r = matcher.Next()) >= 0;)
            found.push_back(r);
        benchmark::DoNotOptimize(found.data());
    }
    TCostTables tables;
    const int n = gdb.CompilePattern(pattern, tables, false, false);
    // Compiled again outside the timed loop to check the matcher against the file filter; a
    // mismatch marks the benchmark as failed.
    if (found != FilteredFromFile(gdb, n, tables, budget))
        state.SkipWithError("the matcher and the filter disagree");
    state.counters["matches"] = double(found.size());
    state.counters["records"] = double(gdb.IndexCount[size_t(n)]);
}

void BM_FiveLettersTwoFixed(benchmark::State& state) { Search(state, "K?R??", 0); }
void BM_FiveLettersWithSet(benchmark::State& state) { Search(state, "K[AEO]R??", 0); }
// The only search here with a budget of 1, so the check compares matcher and filter at that
// budget.
void BM_FiveLettersBudgetOne(benchmark::State& state) { Search(state, "[KLM]?[RST]?[AEO]", 1); }
void BM_SevenFree(benchmark::State& state) { Search(state, "???????", 0); }

// The forward check of automatic fill: does any word fit?
void BM_AnySevenLetters(benchmark::State& state)
{
    TGDB& gdb = Engine();
    TCostTables tables;
    // Compiled once with the third argument true, unlike Search; only building the matcher and
    // Any() are timed.
    gdb.CompilePattern(Cp("S?Ő??ÁZ"), tables, true, false);
    const auto image = gdb.WordIndex(7);
    bool any = false;
    for (auto _ : state) {
        TWordMatcher matcher(*image, tables, 0, false);
        any = matcher.Any();
        benchmark::DoNotOptimize(any);
    }
    state.counters["found"] = any;
}

// The same two-fixed-letter search the way the file format alone allows it:
// read and decode every record of the file, then price it.
void BM_FiveLettersTwoFixedFromFile(benchmark::State& state)
{
    TGDB& gdb = Engine();
    TCostTables tables;
    // The pattern is plain ASCII, so it needs no conversion; every iteration reads the whole
    // five-letter file again, so disk reading counts in the time.
    gdb.CompilePattern("K?R??", tables, false, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(FilteredFromFile(gdb, 5, tables, 0).size());
}

// Building the image of the 5-letter file after it changed.
void BM_LoadFiveLetterImage(benchmark::State& state)
{
    TGDB& gdb = Engine();
    for (auto _ : state)
        benchmark::DoNotOptimize(TWordIndexImage::Load(gdb.WordIndexPath(5), 5)->Count());
}

void BM_ImageMemory(benchmark::State& state)
{
    TGDB& gdb = Engine();
    size_t bytes = 0, fileBytes = 0;
    for (auto _ : state) {
        // Reset each iteration, so the counters hold one pass over lengths 2 to 15.
        bytes = 0;
        fileBytes = 0;
        for (int n = 2; n <= 15; ++n) {
            bytes += gdb.WordIndex(n)->MemoryBytes();
            // The file size follows from the record count times the fixed record size of that
            // length.
            fileBytes += size_t(gdb.IndexCount[size_t(n)]) * WordRecordSize(n);
        }
    }
    state.counters["image_MB"] = double(bytes) / 1e6;
    state.counters["files_MB"] = double(fileBytes) / 1e6;
}

} // namespace

BENCHMARK(BM_FiveLettersTwoFixed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FiveLettersWithSet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FiveLettersBudgetOne)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SevenFree)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnySevenLetters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FiveLettersTwoFixedFromFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFiveLetterImage)->Unit(benchmark::kMillisecond);
// One iteration: the figures are sizes, not times.
BENCHMARK(BM_ImageMemory)->Iterations(1);

BENCHMARK_MAIN();
