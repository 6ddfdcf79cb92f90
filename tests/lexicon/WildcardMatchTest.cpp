/*
 * Tests the wildcard matcher. It handles ?, stars and bracketed sets, and an anagram mode in which
 * the word's letters may be arranged in any order. Hand-picked cases fix the rules. A seeded
 * random run compares MatchWildcard against a slow recursive reference that permutes the word
 * itself. The last two tests check exact answers on long words, long star runs and many repeated
 * letters.
 */
#include "lexicon/WildcardMatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

using namespace rindo;

namespace {

// The matcher written the plain recursive way, step by step as the rules read;
// only usable on short inputs.
bool InOrder(const std::string& pattern, const std::string& word)
{
    // A lone trailing star matches whatever is left, even nothing, so "A*" matches "A" but "A**"
    // does not: after A the pattern "**" meets an empty word.
    if (pattern == "*")
        return true;
    // With the word used up only an empty pattern matches, so "A" fails on "".
    if (word.empty())
        return pattern.empty();
    if (pattern.empty())
        return false;
    std::string item = pattern.substr(0, 1), rest = pattern.substr(1);
    // A set runs to the first closing bracket. An unclosed set takes the rest of the pattern as
    // its letters, so "[A" matches a single A.
    if (pattern[0] == '[') {
        const size_t end = pattern.find(']');
        item = end == std::string::npos ? pattern.substr(1) : pattern.substr(1, end - 1);
        rest = end == std::string::npos ? "" : pattern.substr(end + 1);
    }
    // "[]" gets kind zero and matches no letter. A set opening with * or ? acts as that wildcard,
    // which is why "A[*]B" matches "AXB" and "[?]AMA" matches "XAMA".
    const char kind = item.empty() ? '\0' : item[0];
    if (kind == '*') {
        // The star tries each suffix that still has a letter, from the whole word down to its last
        // letter. So anything after a non-final star needs at least one letter: "A[*]" fails on
        // "AB" because its rest is empty, not a lone star.
        for (size_t k = 0; k < word.size(); ++k)
            if (InOrder(rest, word.substr(k)))
                return true;
        return false;
    }
    // Otherwise one letter is used: ? takes any letter, a plain letter or set must contain it.
    return (kind == '?' || item.find(word[0]) != std::string::npos) && InOrder(rest, word.substr(1));
}

// An anagram by brute force: some arrangement of the word's letters matches in order.
bool Reference(const std::string& pattern, std::string word, bool anagram)
{
    if (!anagram)
        return InOrder(pattern, word);
    // Sorting first lets next_permutation visit each distinct order once, e.g. AAB, ABA and BAA
    // for "ABA".
    std::sort(word.begin(), word.end());
    do {
        if (InOrder(pattern, word))
            return true;
    } while (std::next_permutation(word.begin(), word.end()));
    return false;
}

bool Matches(const std::string& pattern, const std::string& word, bool anagram = false)
{
    return MatchWildcard(pattern, word, anagram);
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
        {"A", "", false, false},          {"", "A", true, false},         {"*A", "AB", true, true},
        {"A*", "A", true, true},          {"A**", "A", true, false},      {"A[*]", "AB", true, false},
        {"?*Q", "QZZ", true, true},       {"?*Q", "ZZZ", true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Matches(c.pattern, c.word, c.anagram), c.match) << c.pattern << " " << c.word << " " << c.anagram;
    // Each non-star item counts once, a whole set being one item: A, [BC] and ?, so 3.
    EXPECT_EQ(CountFixedItems("A*[BC]?**"), 3);
    EXPECT_EQ(CountFixedItems("***"), 0);
}

TEST(WildcardMatch, AgreesWithBruteForce)
{
    // A fixed seed makes the run repeatable; the message gives it with the round so a failure can
    // be replayed.
    const unsigned seed = 99;
    std::mt19937 random(seed);
    // Listing * twice makes stars twice as likely as any other item; "[*A]", "[?]" and "[]"
    // exercise the odd set rules.
    const char* items[] = {"A", "B", "?", "*", "*", "[AB]", "[*A]", "[?]", "[]", "C", "[BC]"};
    for (int round = 0; round < 20000; ++round) {
        std::string pattern, word;
        // At most 6 items and 6 letters keep the reference cheap: a word has at most 720 orders to
        // try.
        const size_t itemCount = random() % 7;
        for (size_t i = 0; i < itemCount; ++i)
            pattern += items[random() % std::size(items)];
        if (random() % 10 == 0)
            pattern += "[A"; // unclosed set
        const size_t letters = random() % 7;
        for (size_t i = 0; i < letters; ++i)
            word += "ABC"[random() % 3];
        const bool anagram = random() % 2 == 0;
        ASSERT_EQ(Matches(pattern, word, anagram), Reference(pattern, word, anagram))
            << pattern << " " << word << " anagram " << anagram << " (seed " << seed << ", round " << round << ")";
    }
}

TEST(WildcardMatch, AnagramsWithStarsAreExactOnLongWords)
{
    const std::string missingQ = "MEGSZENTSEGTELENITHETETLENSEG";
    ASSERT_EQ(missingQ.size(), 29u);
    // Eight "?*" pairs then Q: any arrangement must end in a Q, which the 29 letters lack.
    const std::string pattern = "?*?*?*?*?*?*?*?*Q";
    EXPECT_FALSE(Matches(pattern, missingQ, true));
    EXPECT_TRUE(Matches(pattern, "Q" + missingQ.substr(1), true));
    // Two Qs are needed but the word holds only one.
    EXPECT_FALSE(Matches("*QQ*", "Q" + missingQ.substr(1), true));

    // Deep and wide for a search that tries every way of taking letters out;
    // bench/pattern_search times these.
    const std::string word(120, 'A');
    // 120 equal letters against 60 "?*" pairs and a last letter give a vast number of ways to
    // split the word.
    std::string wide;
    for (int i = 0; i < 60; ++i)
        wide += "?*";
    // No B among the letters, so nothing can end in B.
    EXPECT_FALSE(Matches(wide + "B", word, true));
    EXPECT_TRUE(Matches(wide + "A", word, true));
    EXPECT_TRUE(Matches(std::string(100, 'A').append("*"), word, true));
    EXPECT_FALSE(Matches(std::string(100, 'A').append("*B"), word, true));
    // 100 single-letter wildcards, then a set that takes an A, then a trailing star for the
    // remaining 19.
    EXPECT_TRUE(Matches(std::string(100, '?').append("[AB]*"), word, true));
}

TEST(WildcardMatch, LongPatternsStayCheap)
{
    // Long star runs cost nothing extra.
    EXPECT_TRUE(Matches(std::string(100000, '*').append("A"), "BA"));
    // A star run before A behaves as one star: "BA" ends in A after a letter, "AB" does not.
    EXPECT_FALSE(Matches(std::string(100000, '*').append("A"), "AB"));
    // Anagrams are decided exactly, however many letters repeat.
    EXPECT_TRUE(Matches(std::string(200, 'A').append("B"), "B" + std::string(200, 'A'), true));
    // 201 letters each way, but the word has C where the pattern needs B.
    EXPECT_FALSE(Matches(std::string(200, 'A').append("B"), std::string(200, 'A').append("C"), true));
}
