/*
 * Escapes byte strings for an HTML page: markup characters become character references, and a file
 * name becomes a percent-encoded URL part, byte by byte.
 */
#include "export/HtmlEscape.h"

#include <cstdio>

namespace rindo {

std::string HtmlEscape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string UrlEncodeFileName(const std::string& name)
{
    std::string out;
    // As unsigned char, bytes above 127 stay positive, so an accented byte 0xE9 prints as "%E9"
    // and not as a sign-extended value.
    for (unsigned char c : name) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += char(c);
        } else {
            char code[4];
            // Four bytes hold the '%', two hex digits and the terminator.
            std::snprintf(code, sizeof code, "%%%02X", c);
            out += code;
        }
    }
    return out;
}

} // namespace rindo
