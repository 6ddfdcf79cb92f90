// Arrow styles kept as files in the style folder: one file "<name>.KST" per
// style, holding its drawing program as text. Names typed by the user become
// file names only when they stay inside that folder. Names are code page 1250
// text, as the puzzle keeps them; their files carry them as UTF-8 names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rindo {

// A name that can be a style file's name: not empty, no path separator, no
// "..", no control character.
bool IsSafeStyleName(std::string_view name);

// The names (the part before the first ".") of the folder's "*.KST" files, in
// any letter case of the extension, sorted.
std::vector<std::string> ListArrowStyles(const std::string& folder);

// The file of a style: the existing one whatever the case of its extension,
// else "<name>.KST". Empty for an unsafe name.
std::string ArrowStylePath(const std::string& folder, std::string_view name);

// The file's lines, each ended by CR LF; nothing when it cannot be read.
std::optional<std::string> ReadArrowStyle(const std::string& path);
// The text unchanged, through the safe replace; false for an unsafe name.
bool WriteArrowStyle(const std::string& folder, std::string_view name, std::string_view text);
bool DeleteArrowStyle(const std::string& folder, std::string_view name);

// The safety copy of the style a puzzle had when the settings dialog opened:
// "_safety_(" + name + ")", with whatever would leave the folder made "_".
std::string SafetyStyleName(std::string_view styleName);
// The style name a list item stands for: the name inside a safety item.
std::string StyleNameOfItem(std::string_view item);
void DeleteSafetyCopies(const std::string& folder);

} // namespace rindo
