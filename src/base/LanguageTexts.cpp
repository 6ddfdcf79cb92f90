#include "base/LanguageTexts.h"

#include <array>

namespace rindo {

namespace {
std::array<std::string, MessageTextCount + 1> messageTexts; // index 0 unused
}

const std::string& LanguageText(Text text) { return messageTexts[size_t(text)]; }

void SetLanguageTexts(const std::vector<std::string>& texts)
{
    for (int n = 1; n <= MessageTextCount; ++n) {
        const std::string& t = n <= int(texts.size()) ? texts[n - 1] : std::string();
        // A text ends at its first zero byte.
        messageTexts[n] = t.substr(0, t.find('\0'));
    }
}

} // namespace rindo
