/*
 * Turns a selected text into the next of three case forms and keeps in state_ the form it gave
 * last, across calls.
 */
#include "editor/clues/ClueCaseCycle.h"

#include "base/LetterTables.h"

#include <algorithm>

namespace rindo {

namespace {

bool IsUpper(char c) { return LetterStrings().UpperLetters.find(c) != std::string::npos; }
bool IsLower(char c) { return LetterStrings().LowerLetters.find(c) != std::string::npos; }

} // namespace

std::string TCaseCycle::Next(const std::string& selection)
{
    if (selection.size() > 1) {
        const char first = selection[0], second = selection[1];
        // With only one character there is no second letter to judge by, so the cycle goes on from
        // the last state.
        if (IsUpper(first) && !IsUpper(second) && IsLower(second))
            state_ = 2;
        else if (IsUpper(first) && IsUpper(second))
            state_ = 0;
        else if (IsLower(first) && IsLower(second))
            state_ = 1;
    }
    // Example: "apple" sets state_ to 1, and this step makes it 2, giving "Apple". "Apple" then
    // sets 2 and gives 0, "APPLE".
    state_ = (state_ + 1) % 3;
    switch (state_) {
    case 0:
        return ToUpperLetters(selection);
    case 1:
        return ToLowerLetters(selection);
    default:
        return ToUpperLetters(selection.substr(0, 1)) +
               ToLowerLetters(selection.substr(std::min<size_t>(1, selection.size())));
    }
}

} // namespace rindo
