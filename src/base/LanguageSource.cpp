/*
 * Turns the readable language source into a TLanguage and back. ParseLanguageSource strips a byte
 * order mark, splits the text into lines and feeds each line to SourceParser, which stores each
 * text with the line that gave it. Finish then checks that every text is present and that the
 * paired letter strings match in length. ReadQuoted converts each quoted UTF-8 text to code page
 * 1250 bytes; Escaped and AppendEntry go the other way and escape the bytes that would not survive
 * as text.
 */
#include "base/LanguageSource.h"

#include "base/Cp1250.h"
#include "base/LanguageTexts.h"

#include <array>
#include <charconv>

namespace rindo {

namespace {

constexpr size_t MaxLetterStringLength = 200;

// The keyword of each kind and how many numbers it has; ParseLine and Finish rely on index 0 being
// the letters.
struct TKind {
    std::string_view name;
    int count;
};
constexpr std::array<TKind, 3> Kinds = {{{"letters", LetterStringCount},
                                         {"msg", MessageTextCount},
                                         {"cap", CaptionTextCount}}};
// Written by FormatLanguageSource as trailing comments, in file order.
constexpr std::array<std::string_view, LetterStringCount> LetterStringNames = {
    "BaseLetters", "VariantLetters", "LowerLetters", "UpperLetters", "VowelLetters", "ConsonantLetters"};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    // A '\r' is dropped only at the end, so CRLF lines parse like LF lines.
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A word ends at a blank or a double quote, so that msg 5"text" still splits into kind, number and
// text; rest is left trimmed and starts at the text.
std::string_view NextWord(std::string_view& rest)
{
    rest = Trimmed(rest);
    size_t end = 0;
    while (end < rest.size() && !IsBlank(rest[end]) && rest[end] != '"')
        ++end;
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    rest = Trimmed(rest);
    return word;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads the quoted text at the start of rest (UTF-8) into code page 1250 bytes;
// rest is left after the closing quote. Returns an error text, empty on success.
std::string ReadQuoted(std::string_view& rest, std::string& bytes)
{
    if (rest.empty() || rest.front() != '"')
        return "expected a text in double quotes";
    std::string literal; // UTF-8 run waiting for conversion
    bool exact = true;
    // Converts the pending UTF-8 run and folds its exactness into the overall flag.
    auto flush = [&] {
        bool runExact = true;
        bytes += Utf8ToCp1250(literal, &runExact);
        exact = exact && runExact;
        literal.clear();
    };
    size_t i = 1;
    for (;; ++i) {
        if (i >= rest.size())
            return "the text has no closing double quote";
        const char c = rest[i];
        if (c == '"')
            break;
        if (c != '\\') {
            literal += c;
            continue;
        }
        if (++i >= rest.size())
            return "the text has no closing double quote";
        switch (rest[i]) {
        case '"': literal += '"'; break;
        case '\\': literal += '\\'; break;
        case 'r': literal += '\r'; break;
        case 'n': literal += '\n'; break;
        case 't': literal += '\t'; break;
        // A \xHH byte is already a code page 1250 byte, so the UTF-8 run before it is converted
        // first and the byte is appended unconverted; "ab\x7F" flushes "ab" and then appends
        // 7*16+15 = 127.
        case 'x': {
            const int high = i + 1 < rest.size() ? HexDigit(rest[i + 1]) : -1;
            const int low = i + 2 < rest.size() ? HexDigit(rest[i + 2]) : -1;
            if (high < 0 || low < 0)
                return "\\x needs two hexadecimal digits";
            flush();
            bytes += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default:
            return std::string("unknown escape \\") + rest[i];
        }
    }
    // Converts the last run; i is at the closing quote, so rest resumes just after it.
    flush();
    rest.remove_prefix(i + 1);
    // The inexact conversion is reported only after the whole text has been read and rest has
    // moved past it.
    if (!exact)
        return "the text holds characters that code page 1250 lacks";
    return {};
}

// texts_ and lines_ are indexed by kind and then number minus one; a line number of 0 means the
// text has not been given yet, which works because lines count from 1.
class SourceParser {
public:
    SourceParser()
    {
        for (size_t k = 0; k < Kinds.size(); ++k) {
            texts_[k].resize(Kinds[k].count);
            lines_[k].assign(Kinds[k].count, 0);
        }
    }

    bool ParseLine(std::string_view line, int lineNumber, std::string& error)
    {
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return false;
        };
        std::string_view rest = Trimmed(line);
        // Blank lines and lines holding only a comment are accepted and change nothing.
        if (rest.empty() || rest.front() == '#')
            return true;
        const std::string_view kindName = NextWord(rest);
        size_t k = 0;
        while (k < Kinds.size() && Kinds[k].name != kindName)
            ++k;
        if (k == Kinds.size())
            return fail("unknown kind '" + std::string(kindName) + "' (expected letters, msg or cap)");
        const std::string_view numberText = NextWord(rest);
        int number = 0;
        // from_chars accepts no plus sign or blanks, and end must reach the end of the word, so
        // "5x" fails, and 0 fails the range check.
        const auto [end, ec] = std::from_chars(numberText.data(), numberText.data() + numberText.size(), number);
        if (ec != std::errc() || end != numberText.data() + numberText.size() || number < 1 ||
            number > Kinds[k].count)
            return fail(std::string(kindName) + " needs a number from 1 to " + std::to_string(Kinds[k].count));
        const std::string name = std::string(kindName) + " " + std::to_string(number);
        // The duplicate check comes before the text is read, so a repeated number is reported even
        // when its text is malformed.
        if (const int first = lines_[k][number - 1])
            return fail(name + " was already given on line " + std::to_string(first));
        std::string text;
        if (const std::string why = ReadQuoted(rest, text); !why.empty())
            return fail(name + ": " + why);
        rest = Trimmed(rest);
        if (!rest.empty() && rest.front() != '#')
            return fail(name + ": only a # comment may follow the text");
        // Only the letter strings are capped; message and caption texts have no length limit here.
        if (k == 0 && text.size() > MaxLetterStringLength)
            return fail(name + " is longer than 200 bytes");
        texts_[k][number - 1] = std::move(text);
        lines_[k][number - 1] = lineNumber;
        return true;
    }

    bool Finish(TLanguage& out, std::string& error)
    {
        // Missing texts are checked by kind and then by number, and only the first one found is
        // reported.
        for (size_t k = 0; k < Kinds.size(); ++k)
            for (int n = 1; n <= Kinds[k].count; ++n)
                if (lines_[k][n - 1] == 0) {
                    error = std::string(Kinds[k].name) + " " + std::to_string(n) + " is missing";
                    return false;
                }
        // Base and variant letters, and lower and upper case, pair up position by position.
        for (int first : {1, 3})
            if (texts_[0][first - 1].size() != texts_[0][first].size()) {
                // first is a 1-based number: letters 1 is compared with letters 2, and letters 3
                // with letters 4, and the error names the line of letters 2 or 4.
                error = "line " + std::to_string(lines_[0][first]) + ": letters " + std::to_string(first + 1) +
                        " must be as long as letters " + std::to_string(first);
                return false;
            }
        const std::vector<std::string>& l = texts_[0];
        // Letter strings in file order, matching LetterStringNames.
        out.Letters = {l[0], l[1], l[2], l[3], l[4], l[5]};
        out.Messages = texts_[1];
        out.Captions = texts_[2];
        return true;
    }

private:
    std::array<std::vector<std::string>, Kinds.size()> texts_;
    std::array<std::vector<int>, Kinds.size()> lines_;
};

// Control bytes, DEL and bytes that code page 1250 leaves unmapped become \xHH in upper-case hex,
// which ReadQuoted reads back as the same byte; every other byte becomes UTF-8.
std::string Escaped(const std::string& bytes)
{
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; continue;
        case '\\': out += "\\\\"; continue;
        case '\r': out += "\\r"; continue;
        case '\n': out += "\\n"; continue;
        case '\t': out += "\\t"; continue;
        default: break;
        }
        if (b < 0x20 || b == 0x7F || Cp1250ToUnicode(b) == 0xFFFD) {
            static const char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
        } else {
            out += Cp1250ToUtf8(std::string_view(&c, 1));
        }
    }
    return out;
}

void AppendEntry(std::string& out, std::string_view kind, int number, const std::string& text,
                 std::string_view comment = {})
{
    out += std::string(kind) + " " + std::to_string(number) + " \"" + Escaped(text) + "\"";
    if (!comment.empty())
        out += "  # " + std::string(comment);
    out += '\n';
}

} // namespace

bool ParseLanguageSource(std::string_view utf8, TLanguage& out, std::string& error)
{
    // Skips a UTF-8 byte order mark.
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF")
        utf8.remove_prefix(3);
    SourceParser parser;
    int lineNumber = 0;
    // A last line without a newline is still parsed, and a trailing newline adds no empty line,
    // because the loop stops when nothing is left.
    while (!utf8.empty()) {
        const size_t end = utf8.find('\n');
        const std::string_view line = utf8.substr(0, end);
        utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
        if (!parser.ParseLine(line, ++lineNumber, error))
            return false;
    }
    return parser.Finish(out, error);
}

std::string FormatLanguageSource(const TLanguage& language)
{
    std::string out;
    const TLetterStrings& l = language.Letters;
    const std::array<const std::string*, LetterStringCount> letters = {
        &l.BaseLetters, &l.VariantLetters, &l.LowerLetters, &l.UpperLetters, &l.VowelLetters, &l.ConsonantLetters};
    for (int n = 1; n <= LetterStringCount; ++n)
        AppendEntry(out, Kinds[0].name, n, *letters[n - 1], LetterStringNames[n - 1]);
    // Writes as many entries as the vectors hold; parsing the result back succeeds only with the
    // full counts of 171 messages and 313 captions.
    for (size_t n = 1; n <= language.Messages.size(); ++n)
        AppendEntry(out, Kinds[1].name, int(n), language.Messages[n - 1]);
    for (size_t n = 1; n <= language.Captions.size(); ++n)
        AppendEntry(out, Kinds[2].name, int(n), language.Captions[n - 1]);
    return out;
}

} // namespace rindo
