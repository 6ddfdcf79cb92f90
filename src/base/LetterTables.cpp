/*
 * Builds byte tables from the six letter strings: case conversion, accent folding, accent partners
 * and alphabetical rank, all kept in one process-wide TTables. Until SetLetterStrings runs, the
 * tables come from empty strings: every map is the identity, no byte has a partner, and ranks
 * follow byte value. Each public function then looks up one entry per byte in these tables.
 */
#include "base/LetterTables.h"

#include <algorithm>
#include <array>

namespace rindo {

namespace {

constexpr size_t MaxLetterStringLength = 200;

// A byte-to-byte mapping; bytes it does not mention map to themselves.
using ByteMap = std::array<unsigned char, 256>;

struct TTables {
    TLetterStrings strings;
    ByteMap toUpper;
    ByteMap toLower;
    ByteMap fold;
    // The accent partner of a byte through its first position in either string.
    std::array<int, 256> baseToVariant;
    std::array<int, 256> variantToBase;
    // The place of a byte in alphabetical order.
    std::array<int, 256> rank;
};

ByteMap Identity()
{
    ByteMap m;
    for (int i = 0; i < 256; ++i)
        m[i] = static_cast<unsigned char>(i);
    return m;
}

// Each byte of `from` maps to the byte at the same position of `to`; the first
// occurrence of a byte in `from` decides. A position that `to` lacks maps nothing.
std::array<int, 256> FirstPositionMap(const std::string& from, const std::string& to)
{
    // -1 marks a byte with no mapping. For from "AAB" and to "xyz", 'A' maps to 'x' and 'B' maps
    // to 'z', and 'y' is never used.
    std::array<int, 256> m;
    m.fill(-1);
    std::array<bool, 256> seen{};
    for (size_t p = 0; p < from.size(); ++p) {
        const auto c = static_cast<unsigned char>(from[p]);
        if (seen[c])
            continue;
        seen[c] = true;
        if (p < to.size())
            m[c] = static_cast<unsigned char>(to[p]);
    }
    return m;
}

ByteMap ToByteMap(const std::array<int, 256>& partial)
{
    ByteMap m = Identity();
    for (int c = 0; c < 256; ++c)
        if (partial[c] >= 0)
            m[c] = static_cast<unsigned char>(partial[c]);
    return m;
}

// A byte ranks by the place of its upper case in UpperLetters; a byte that is not there gets 200
// plus its value, which puts it after every letter because the strings hold at most 200 bytes. For
// example, byte 49 outside the alphabet ranks 249.
std::array<int, 256> AlphabeticalRanks(const std::string& alphabet, const ByteMap& toUpper)
{
    std::array<int, 256> rank;
    for (int c = 0; c < 256; ++c) {
        const size_t place = alphabet.find(static_cast<char>(toUpper[c]));
        rank[c] = place == std::string::npos ? int(MaxLetterStringLength) + c : int(place);
    }
    return rank;
}

TTables BuildTables(const TLetterStrings& strings)
{
    TTables t;
    t.strings = strings;
    // The strings are cut before any map is built, so no position past 200 can map.
    for (std::string* s : {&t.strings.BaseLetters, &t.strings.VariantLetters, &t.strings.LowerLetters,
                           &t.strings.UpperLetters, &t.strings.VowelLetters, &t.strings.ConsonantLetters})
        if (s->size() > MaxLetterStringLength)
            s->resize(MaxLetterStringLength);
    const TLetterStrings& s = t.strings;
    t.toUpper = ToByteMap(FirstPositionMap(s.LowerLetters, s.UpperLetters));
    t.toLower = ToByteMap(FirstPositionMap(s.UpperLetters, s.LowerLetters));
    t.baseToVariant = FirstPositionMap(s.BaseLetters, s.VariantLetters);
    t.variantToBase = FirstPositionMap(s.VariantLetters, s.BaseLetters);
    // Folding maps each variant to its base and leaves every other byte unchanged.
    t.fold = ToByteMap(t.variantToBase);
    t.rank = AlphabeticalRanks(s.UpperLetters, t.toUpper);
    return t;
}

TTables& Tables()
{
    // Built from empty strings on first use.
    static TTables tables = BuildTables({});
    return tables;
}

std::string Apply(const ByteMap& m, std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(m[static_cast<unsigned char>(c)]);
    return out;
}

} // namespace

void SetLetterStrings(const TLetterStrings& strings)
{
    // Replaces every table at once; nothing guards this against concurrent readers.
    Tables() = BuildTables(strings);
}

const TLetterStrings& LetterStrings()
{
    return Tables().strings;
}

std::string ToUpperLetters(std::string_view text)
{
    return Apply(Tables().toUpper, text);
}

std::string ToLowerLetters(std::string_view text)
{
    return Apply(Tables().toLower, text);
}

std::string FoldVariants(std::string_view text)
{
    return Apply(Tables().fold, text);
}

bool AlphabeticalLess(std::string_view a, std::string_view b)
{
    const std::array<int, 256>& rank = Tables().rank;
    const auto byRank = [&rank](char x, char y) {
        return rank[static_cast<unsigned char>(x)] < rank[static_cast<unsigned char>(y)];
    };
    // Two passes by rank decide the order unless both words rank the same throughout, as "Abc" and
    // "abc" do; raw bytes then break the tie, so "Abc" (0x41) comes before "abc" (0x61).
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), byRank))
        return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), byRank))
        return false;
    return a < b;
}

std::vector<char> AccentPartner(char c)
{
    const auto b = static_cast<unsigned char>(c);
    std::vector<char> partners;
    // The base side comes first, then the variant side; a byte in both strings gets two partners.
    for (int p : {Tables().baseToVariant[b], Tables().variantToBase[b]})
        if (p >= 0)
            partners.push_back(static_cast<char>(p));
    return partners;
}

} // namespace rindo
