// The program's case-insensitive text order, used for lexicon names and result
// lists: letters compare through the letter strings, so that accented letters
// sort next to their base letters rather than after "Z".
#pragma once

#include <string>
#include <string_view>

namespace rindo {

// < 0, 0 or > 0 like strcmp; texts equal but for case compare as 0.
int CompareText(std::string_view a, std::string_view b);
// A key whose plain byte order is CompareText's order, for sorting many texts
// without converting them at every comparison. Texts must not hold NUL.
std::string TextSortKey(std::string_view text);

} // namespace rindo
