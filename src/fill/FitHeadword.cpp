/*
 * Slides a window over a headword until the window's upper-cased letters equal the upper-cased
 * word. Everything left of the window is kept in before, so the headword can be rebuilt with "..."
 * in the word's place. Non-letters ride along with the letters next to them, so the window keeps
 * the headword's own hyphens and spaces.
 */
#include "fill/FitHeadword.h"

#include "base/LetterTables.h"

namespace rindo {

namespace {

// A letter is any byte found in either letter string; hyphens, spaces and every other byte are
// not.
bool IsLetter(char c)
{
    const TLetterStrings& s = LetterStrings();
    return s.LowerLetters.find(c) != std::string::npos || s.UpperLetters.find(c) != std::string::npos;
}

// Moves the window's leading non-letters, its first letter and the non-letters
// after that letter to the end of before.
void ShiftWindow(std::string& before, std::string& window)
{
    size_t cut = 0;
    while (cut < window.size() && !IsLetter(window[cut]))
        ++cut;
    if (cut < window.size())
        ++cut;
    while (cut < window.size() && !IsLetter(window[cut]))
        ++cut;
    before.append(window, 0, cut);
    window.erase(0, cut);
}

// Drops one space at either end. A bare "..." means the word took the whole headword, so the rest
// is empty.
std::string Abbreviated(std::string text)
{
    if (!text.empty() && text.back() == ' ')
        text.pop_back();
    if (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return text == "..." ? std::string() : text;
}

} // namespace

TFittedHeadword FitHeadwordToWord(std::string_view headword, std::string_view word)
{
    const std::string target = ToUpperLetters(word);
    std::string before, window, letters;
    for (size_t i = 0; i < headword.size(); ++i) {
        const char c = headword[i];
        const bool letter = IsLetter(c);
        // The window begins at a letter.
        (window.empty() && !letter ? before : window) += c;
        if (letter)
            letters += ToUpperLetters(std::string_view(&c, 1));
        // The window holds one letter too many. Its first letter goes to before, with the
        // non-letters around it, so letters stays the upper-cased letters of the window.
        if (letters.size() > target.size()) {
            ShiftWindow(before, window);
            letters.erase(0, 1);
        }
        if (letters == target) {
            TFittedHeadword fit;
            fit.found = true;
            fit.word = window;
            // Example: headword "Jean-Paul" and word "paul" end with before "Jean-" and window
            // "Paul", so rest is "Jean-...".
            fit.rest = Abbreviated(before + "..." + std::string(headword.substr(i + 1)));
            return fit;
        }
    }
    // No stretch spelled the word: found stays false.
    return {};
}

} // namespace rindo
