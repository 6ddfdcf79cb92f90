// The alphabet of the language in use: six letter strings from the language
// file, and the conversions every case or accent comparison goes through.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rindo {

struct TLetterStrings {
    std::string BaseLetters;      // normal forms of the accent pairs
    std::string VariantLetters;   // accent partner of BaseLetters at the same position
    std::string LowerLetters;     // lower case of UpperLetters at the same position
    std::string UpperLetters;     // the alphabet of headwords and index words
    std::string VowelLetters;
    std::string ConsonantLetters;
};

// Set once at start-up (before any worker thread runs); each string is cut to 200 bytes.
void SetLetterStrings(const TLetterStrings& strings);
const TLetterStrings& LetterStrings();

std::string ToUpperLetters(std::string_view text);
std::string ToLowerLetters(std::string_view text);
std::string FoldVariants(std::string_view text);
// Alphabetical order: letters in the order of UpperLetters, lower case taken as
// its upper case, so accented letters sit where the alphabet places them; any
// other byte comes after every letter, by byte value. Words alike but for case
// are ordered by their bytes, so that no two different words tie.
bool AlphabeticalLess(std::string_view a, std::string_view b);
// The accent partners of c: at most one from each side of the pairs.
std::vector<char> AccentPartner(char c);

} // namespace rindo
