// The headword search's wildcard matcher on inputs that would make a search
// trying every way of taking letters out run for ages: long anagrams with
// many stars and a 100,000-star pattern.
#include "lexicon/WildcardMatch.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace rindo;

namespace {

std::string StarsAndQuestionMarks(int pairs)
{
    std::string pattern;
    for (int i = 0; i < pairs; ++i)
        pattern += "?*";
    return pattern;
}

void BM_WideAnagramThatFails(benchmark::State& state)
{
    const std::string pattern = StarsAndQuestionMarks(60).append("B"), word(120, 'A');
    for (auto _ : state)
        benchmark::DoNotOptimize(MatchWildcard(pattern, word, true));
}

void BM_WideAnagramThatFits(benchmark::State& state)
{
    const std::string pattern = StarsAndQuestionMarks(60).append("A"), word(120, 'A');
    for (auto _ : state)
        benchmark::DoNotOptimize(MatchWildcard(pattern, word, true));
}

void BM_LongFixedAnagramWithASet(benchmark::State& state)
{
    const std::string pattern = std::string(100, '?').append("[AB]*"), word(120, 'A');
    for (auto _ : state)
        benchmark::DoNotOptimize(MatchWildcard(pattern, word, true));
}

void BM_HundredThousandStars(benchmark::State& state)
{
    const std::string pattern = std::string(100000, '*').append("A");
    for (auto _ : state)
        benchmark::DoNotOptimize(MatchWildcard(pattern, "AB", false));
}

} // namespace

BENCHMARK(BM_WideAnagramThatFails)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WideAnagramThatFits)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LongFixedAnagramWithASet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HundredThousandStars)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
