/*
 * Converts code page 1250 text to RTF one byte at a time; ASCII passes through except the three
 * RTF control characters.
 */
#include "export/RtfText.h"

#include "base/Cp1250.h"

namespace rindo {

std::string RtfText(const std::string& text)
{
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += c;
        } else if (byte > 127) {
            // RTF numbers are signed 16-bit values.
            const long code = long(Cp1250ToUnicode(byte));
            out += "\\u" + std::to_string(code > 32767 ? code - 65536 : code) + "\\'";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace rindo
