/*
 * Converts puzzle text between code page 1250 and the exchange encodings, and between CR LF and
 * bare LF line ends, each in one pass over the text. The two conversions into code page 1250 stop
 * at the first character the table cannot hold and fill error through Unmappable. The conversion
 * out to ISO-8859-1 always finishes and substitutes instead.
 */
#include "files/ExchangeText.h"

#include "base/Cp1250.h"

#include <cstdio>

namespace rindo {

namespace {

// Names the character both as UTF-8 and as at least four hex digits, e.g. ő gives "(U+0151)".
std::string Unmappable(std::string_view where, char32_t cp, const char* target)
{
    std::string shown;
    AppendUtf8(shown, cp);
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", unsigned(cp));
    return std::string(where) + ": the character '" + shown + "' (" + code + ") cannot be written in " + target;
}

// Hungarian's double acute vowels have their umlaut twins in ISO-8859-1.
char32_t Latin1Substitute(char32_t cp)
{
    switch (cp) {
    case U'ő': return U'ö';
    case U'Ő': return U'Ö';
    case U'ű': return U'ü';
    case U'Ű': return U'Ü';
    default: return U'?';
    }
}

} // namespace

bool Utf8ToCp1250Exactly(std::string_view utf8, std::string_view where, std::string& cp1250, std::string& error)
{
    cp1250.clear();
    // The loop has no step of its own; i moves on only inside DecodeUtf8.
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = DecodeUtf8(utf8, i);
        const int byte = UnicodeToCp1250(cp);
        if (byte < 0) {
            error = Unmappable(where, cp, "code page 1250");
            return false;
        }
        cp1250 += char(byte);
    }
    return true;
}

std::string Cp1250ToLatin1(std::string_view cp1250, std::string_view where, std::vector<std::string>& warnings)
{
    std::string latin1;
    bool reported = false;
    for (const char c : cp1250) {
        const char32_t cp = Cp1250ToUnicode(static_cast<unsigned char>(c));
        // Code points up to 0xFF are ISO-8859-1 unchanged; above that, ő (U+0151) becomes ö
        // (U+00F6), and anything without a twin becomes '?'.
        const char32_t written = cp <= 0xFF ? cp : Latin1Substitute(cp);
        // Only the first substitution is reported, so one text adds at most one warning.
        if (written != cp && !reported) {
            std::string shown;
            AppendUtf8(shown, written);
            warnings.push_back(Unmappable(where, cp, "ISO-8859-1") + "; written as '" + shown + "'");
            reported = true;
        }
        latin1 += char(written);
    }
    return latin1;
}

bool Latin1ToCp1250(std::string_view latin1, std::string_view where, std::string& cp1250, std::string& error)
{
    cp1250.clear();
    for (const char c : latin1) {
        // Each Latin-1 byte is its own code point, so the table lookup alone decides.
        const auto cp = char32_t(static_cast<unsigned char>(c));
        const int byte = UnicodeToCp1250(cp);
        if (byte < 0) {
            error = Unmappable(where, cp, "code page 1250");
            return false;
        }
        cp1250 += char(byte);
    }
    return true;
}

std::string CrLfToNewLine(std::string_view text)
{
    std::string out;
    // A CR is dropped only when an LF follows it; a lone CR is kept.
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            out += text[i];
    return out;
}

std::string NewLineToCrLf(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // An LF that already follows a CR is copied as is, so "a\r\nb" stays unchanged and "a\nb"
        // becomes "a\r\nb".
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

} // namespace rindo
