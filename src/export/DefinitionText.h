// Texts shared by the document exports: the title and introduction as one
// line, and a definition list joined into one text.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rindo {

class TRindo;

// Every "#" (a line break of the printed page) becomes a blank, and every run
// of blanks one blank.
std::string FlattenTitle(const std::string& text);

// The entries of a definition list ("label|text", or a bare text that keeps
// the previous label) joined: each new label opens with prefix + label +
// suffix, entries under the same label are joined by separator. The first
// entry always opens a label, an empty one when it has none.
std::string JoinDefinitions(const std::vector<std::string>& list, const std::string& prefix,
                            const std::string& separator, const std::string& suffix);

// The same after passing every entry through a text conversion (an escape);
// prefix, separator and suffix are used as they are.
std::string JoinDefinitions(const std::vector<std::string>& list, const std::string& prefix,
                            const std::string& separator, const std::string& suffix,
                            const std::function<std::string(const std::string&)>& convert);

// The title and the introduction of the puzzle (print page items 9 and 10).
const std::string& PuzzleTitle(const TRindo& rindo);
const std::string& PuzzleIntroduction(const TRindo& rindo);

// Whether the numbered lists are exported: a general puzzle with either list
// filled; each list is written when it has entries.
bool HasNumberedLists(const TRindo& rindo);
// Whether the Italian lists are exported: combined with its list filled, or
// separate with either list filled.
bool HasItalianLists(const TRindo& rindo);
bool HasWordList(const TRindo& rindo);

} // namespace rindo
