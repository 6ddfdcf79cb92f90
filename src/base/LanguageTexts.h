// The message texts of the language file ("language text n", n = 1..171),
// kept for the whole run. Every text is empty until the file has been read.
#pragma once

#include <string>
#include <vector>

namespace rindo {

inline constexpr int MessageTextCount = 171;
inline constexpr int CaptionTextCount = 313;

const std::string& LanguageText(int n);
// texts[0] is language text 1; missing texts stay empty, extra ones are ignored.
void SetLanguageTexts(const std::vector<std::string>& texts);

} // namespace rindo
