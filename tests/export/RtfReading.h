// An RTF document split the way a word processor reads it: a control word
// takes every letter after the backslash, then an optional signed number,
// then one blank as its end. The tests see what a reader loses when text
// follows a control word directly, and which groups stay open.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace rindo::test {

struct TRtfToken {
    enum TKind { Open, Close, Word, Text } Kind;
    std::string Name;      // of a control word; the byte of a text
    std::string Parameter; // of a control word, with its sign
};

inline bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
inline bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A control word or symbol starting at the backslash at; at moves past it and
// past the data of \bin.
inline TRtfToken ControlToken(const std::string& rtf, size_t& at)
{
    size_t end = at + 1;
    if (end < rtf.size() && !IsLetter(rtf[end])) {
        at = end + 1;
        if (rtf[end] == '\'') { // a byte of the code page in two hex digits
            at = end + 3;
            return {TRtfToken::Text, std::string(1, char(std::stoi(rtf.substr(end + 1, 2), nullptr, 16))), ""};
        }
        return {TRtfToken::Text, std::string(1, rtf[end]), ""}; // \\, \{ and \}
    }
    while (end < rtf.size() && IsLetter(rtf[end]))
        ++end;
    const std::string name = rtf.substr(at + 1, end - at - 1);
    const size_t number = end;
    if (end < rtf.size() && rtf[end] == '-')
        ++end;
    while (end < rtf.size() && IsDigit(rtf[end]))
        ++end;
    const std::string parameter = rtf.substr(number, end - number);
    if (end < rtf.size() && rtf[end] == ' ')
        ++end;
    if (name == "bin")
        end += std::stoul(parameter);
    at = end;
    return {TRtfToken::Word, name, parameter};
}

inline std::vector<TRtfToken> RtfTokens(const std::string& rtf)
{
    std::vector<TRtfToken> tokens;
    for (size_t at = 0; at < rtf.size();) {
        const char c = rtf[at];
        if (c == '\\') {
            tokens.push_back(ControlToken(rtf, at));
            continue;
        }
        if (c == '{')
            tokens.push_back({TRtfToken::Open, "", ""});
        else if (c == '}')
            tokens.push_back({TRtfToken::Close, "", ""});
        else if (c != '\r' && c != '\n')
            tokens.push_back({TRtfToken::Text, std::string(1, c), ""});
        ++at;
    }
    return tokens;
}

// The text of the document as a reader without Unicode shows it: each \uN is
// passed over and the code page byte after it is read; paragraphs end with a
// line feed.
inline std::string RtfPlainText(const std::string& rtf)
{
    std::string text;
    for (const TRtfToken& token : RtfTokens(rtf)) {
        if (token.Kind == TRtfToken::Text)
            text += token.Name;
        else if (token.Kind == TRtfToken::Word && token.Name == "par")
            text += '\n';
    }
    return text;
}

// How deep the groups are at the end, and the lowest depth on the way.
struct TGroupDepth {
    int End = 0;
    int Lowest = 0;
};

inline TGroupDepth GroupDepth(const std::string& rtf)
{
    TGroupDepth depth;
    for (const TRtfToken& token : RtfTokens(rtf)) {
        if (token.Kind == TRtfToken::Open)
            ++depth.End;
        else if (token.Kind == TRtfToken::Close)
            depth.Lowest = std::min(depth.Lowest, --depth.End);
    }
    return depth;
}

// The texts of the cells of each table row, as the reader fills them: every
// \cell closes one cell of the row \row closes.
inline std::vector<std::vector<std::string>> TableCells(const std::string& rtf)
{
    std::vector<std::vector<std::string>> rows(1);
    std::string cell;
    for (const TRtfToken& token : RtfTokens(rtf)) {
        if (token.Kind == TRtfToken::Text) {
            cell += token.Name;
        } else if (token.Kind == TRtfToken::Word && token.Name == "cell") {
            rows.back().push_back(cell);
            cell.clear();
        } else if (token.Kind == TRtfToken::Word && token.Name == "row") {
            rows.emplace_back();
        }
    }
    rows.pop_back();
    return rows;
}

} // namespace rindo::test
