// The readable source of a language file: UTF-8 text, one text per line,
// identified by kind and number:
//
//   # a comment line
//   letters 4 "AÁBC..."                # the upper-case alphabet
//   msg 96 "Meghatározás"              # text of a new clue square
//   cap 1 "Pelko´s Rindo"
//
// Kinds: letters 1-6, msg 1-171, cap 1-313; each number exactly once, in any
// order. Inside the quotes \" \\ \r \n \t and \xHH (one code page 1250 byte)
// are escapes; everything else is taken as written, blanks included. Every
// character must exist in code page 1250.
#pragma once

#include "base/LanguageFile.h"

#include <string>
#include <string_view>

namespace rindo {

// On failure returns false and sets error to "line N: what is wrong" (or, for a
// text that is missing altogether, names the text).
bool ParseLanguageSource(std::string_view utf8, TLanguage& out, std::string& error);
// The language as source text, which parses back to the same language.
std::string FormatLanguageSource(const TLanguage& language);

} // namespace rindo
