// The Hungarian alphabet the engine tests work with, and UTF-8 test text
// converted to the engine's code page 1250.
#pragma once

#include "base/Cp1250.h"
#include "base/LetterTables.h"

#include <string>
#include <string_view>

namespace rindo::test {

inline std::string H(std::string_view utf8)
{
    return Utf8ToCp1250(utf8);
}

inline TLetterStrings HungarianLetters()
{
    TLetterStrings s;
    s.BaseLetters = H("AEIOOOUUU");
    s.VariantLetters = H("ÁÉÍÓÖŐÚÜŰ");
    s.LowerLetters = H("aábcdeéfghiíjklmnoóöőpqrstuúüűvwxyz");
    s.UpperLetters = H("AÁBCDEÉFGHIÍJKLMNOÓÖŐPQRSTUÚÜŰVWXYZ");
    s.VowelLetters = H("AÁEÉIÍOÓÖŐUÚÜŰ");
    s.ConsonantLetters = "BCDFGHJKLMNPQRSTVWXYZ";
    return s;
}

} // namespace rindo::test
