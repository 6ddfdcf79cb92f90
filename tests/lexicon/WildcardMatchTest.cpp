#include "lexicon/WildcardMatch.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace rindo;

namespace {

// The matcher written the plain recursive way, step by step as the rules read;
// only usable on short inputs.
bool Reference(const std::string& pattern, const std::string& word, bool anagram)
{
    if (pattern == "*")
        return true;
    if (word.empty())
        return pattern.empty();
    if (pattern.empty())
        return false;
    std::string item = pattern.substr(0, 1), rest = pattern.substr(1);
    if (pattern[0] == '[') {
        const size_t end = pattern.find(']');
        item = end == std::string::npos ? pattern.substr(1) : pattern.substr(1, end - 1);
        rest = end == std::string::npos ? "" : pattern.substr(end + 1);
    }
    const char kind = item.empty() ? '\0' : item[0];
    if (kind == '*') {
        for (size_t k = 0; k < word.size(); ++k)
            if (Reference(rest, word.substr(k), anagram))
                return true;
        return false;
    }
    const bool any = kind == '?';
    if (!anagram)
        return (any || item.find(word[0]) != std::string::npos) && Reference(rest, word.substr(1), anagram);
    for (size_t i = 0; i < word.size(); ++i)
        if ((any || item.find(word[i]) != std::string::npos) &&
            Reference(rest, word.substr(0, i) + word.substr(i + 1), anagram))
            return true;
    return false;
}

bool Matches(const std::string& pattern, const std::string& word, bool anagram = false)
{
    return MatchWildcard(pattern, word, anagram) == TWildcardOutcome::Match;
}

} // namespace

TEST(WildcardMatch, StarsSetsAndAnagrams)
{
    struct Case {
        const char* pattern;
        const char* word;
        bool anagram, match;
    };
    const Case cases[] = {
        {"AL*", "AL", false, true},       {"AL*", "ALMA", false, true},   {"AL*", "MAL", false, false},
        {"*", "BARMI", false, true},      {"*MA", "ALMA", false, true},   {"A*A", "ALMA", false, true},
        {"A*A", "AA", false, true},       {"A*B", "A", false, false},     {"A**", "A", false, false},
        {"A**", "AB", false, true},       {"A[*]", "AB", false, false},   {"A[*]B", "AXB", false, true},
        {"[LK]AMA", "LAMA", false, true}, {"[?]AMA", "XAMA", false, true}, {"[]A", "AA", false, false},
        {"LAMA", "ALMA", true, true},     {"LAMA", "ALMA", false, false}, {"LAMA", "ALMAK", true, false},
        {"L?MA", "ALMA", true, true},     {"[BL]AMA", "ALMA", true, true}, {"AA?", "ABA", true, true},
        {"AAA", "ABA", true, false},      {"M*", "ALMA", true, true},     {"", "", false, true},
        {"A", "", false, false},          {"", "A", true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Matches(c.pattern, c.word, c.anagram), c.match) << c.pattern << " " << c.word << " " << c.anagram;
    EXPECT_EQ(CountFixedItems("A*[BC]?**"), 3);
    EXPECT_EQ(CountFixedItems("***"), 0);
}

TEST(WildcardMatch, AgreesWithThePlainRecursion)
{
    std::mt19937 random(99);
    const char* items[] = {"A", "B", "?", "*", "*", "[AB]", "[*A]", "[?]", "[]", "C"};
    for (int round = 0; round < 20000; ++round) {
        std::string pattern, word;
        const size_t itemCount = random() % 6;
        for (size_t i = 0; i < itemCount; ++i)
            pattern += items[random() % std::size(items)];
        if (random() % 10 == 0)
            pattern += "[A"; // unclosed set
        const size_t letters = random() % 7;
        for (size_t i = 0; i < letters; ++i)
            word += "ABC"[random() % 3];
        const bool anagram = random() % 2 == 0;
        const TWildcardOutcome got = MatchWildcard(pattern, word, anagram);
        ASSERT_NE(got, TWildcardOutcome::GaveUp) << pattern << " " << word;
        ASSERT_EQ(got == TWildcardOutcome::Match, Reference(pattern, word, anagram))
            << pattern << " " << word << " " << anagram;
    }
}

TEST(WildcardMatch, HugeSearchesGiveUpInsteadOfHanging)
{
    // Deep and wide: every way of taking letters out of a long word, with stars.
    const std::string word(120, 'A');
    std::string pattern;
    for (int i = 0; i < 60; ++i)
        pattern += "?*";
    pattern += "B";
    EXPECT_NE(MatchWildcard(pattern, word, true), TWildcardOutcome::Match);
    // Long star runs cost nothing extra.
    EXPECT_TRUE(Matches(std::string(100000, '*') + "A", "BA"));
    EXPECT_FALSE(Matches(std::string(100000, '*') + "A", "AB"));
    // Anagrams without stars are decided exactly, however many letters repeat.
    EXPECT_TRUE(Matches(std::string(200, 'A') + "B", "B" + std::string(200, 'A'), true));
    EXPECT_FALSE(Matches(std::string(200, 'A') + "B", std::string(200, 'A') + "C", true));
}
