/*
 * Converts between code page 1250 bytes and Unicode: bytes below 0x80 map to themselves, and one
 * 128-entry table covers the upper half in both directions. DecodeUtf8 and AppendUtf8 carry single
 * code points in and out of UTF-8. The string conversions, the well-formedness test and
 * FirstUnmappable are loops over these two and the table.
 */
#include "base/Cp1250.h"

#include <array>

namespace rindo {

namespace {

// Unicode code points of bytes 0x80..0xFF; 0 marks the five unassigned bytes.
constexpr std::array<char16_t, 128> HighHalf = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

} // namespace

void AppendUtf8(std::string& out, char32_t cp)
{
    // The byte count follows the range: below 0x80 one byte, below 0x800 two, below 0x10000 three,
    // else four. Each continuation byte holds six bits under a 10 prefix; U+00E9, for example,
    // becomes 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9.
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Beyond Unicode: what DecodeUtf8 gives for malformed input. No code page holds it.
constexpr char32_t Malformed = 0x110000;

// Decodes one UTF-8 sequence at text[i]; Malformed for a stray or cut-off byte,
// an overlong form, a surrogate or a value beyond Unicode.
char32_t DecodeUtf8(std::string_view text, size_t& i)
{
    // i moves past the lead byte before any check, so even a malformed sequence advances it and
    // the callers' loops always end.
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    // A continuation byte (0x80..0xBF), or a byte of 0xF8 or more, cannot start a sequence.
    const int extra = lead >= 0xF8 ? -1 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0)
        return Malformed;
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return Malformed;
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    // Overlong forms fail the least value each length may carry: C0 80 decodes to 0, which is
    // below 0x80, so it is Malformed.
    constexpr char32_t Smallest[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < Smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return Malformed;
    return cp;
}

char32_t Cp1250ToUnicode(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    const char16_t cp = HighHalf[byte - 0x80];
    return cp ? cp : 0xFFFD;
}

int UnicodeToCp1250(char32_t cp)
{
    if (cp < 0x80)
        return int(cp);
    // A linear search of the table. cp is at least 0x80 here, so the zero entries never match;
    // Malformed is beyond any char16_t and never matches either.
    for (size_t i = 0; i < HighHalf.size(); ++i)
        if (HighHalf[i] == cp)
            return int(0x80 + i);
    return -1;
}

std::string Cp1250ToUtf8(std::string_view text)
{
    std::string out;
    // Only a capacity guess, since each upper-half byte grows to two or three UTF-8 bytes.
    out.reserve(text.size() + text.size() / 4);
    for (char c : text)
        AppendUtf8(out, Cp1250ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1250(std::string_view text, bool* exact)
{
    std::string out;
    out.reserve(text.size());
    bool allMapped = true;
    for (size_t i = 0; i < text.size();) {
        const int b = UnicodeToCp1250(DecodeUtf8(text, i));
        allMapped = allMapped && b >= 0;
        // A malformed sequence also lands here as '?', because the table holds no Malformed.
        out += b >= 0 ? char(b) : '?';
    }
    if (exact)
        *exact = allMapped;
    return out;
}

std::string CodePointToUtf8(char32_t cp)
{
    std::string out;
    AppendUtf8(out, cp);
    return out;
}

bool IsWellFormedUtf8(std::string_view text)
{
    for (size_t i = 0; i < text.size();)
        if (DecodeUtf8(text, i) == Malformed)
            return false;
    return true;
}

char32_t FirstUnmappable(std::string_view utf8)
{
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = DecodeUtf8(utf8, i);
        // Stops at the first broken sequence and reports it as U+FFFD, not as Malformed.
        if (cp == Malformed)
            return 0xFFFD;
        if (UnicodeToCp1250(cp) < 0)
            return cp;
    }
    return 0;
}

} // namespace rindo
