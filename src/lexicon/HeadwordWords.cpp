/*
 * Finds the words a headword is indexed under. HeadwordWords upper-cases the headword, appends a
 * space so the last word is flushed, and keeps the letters-only whole. It then feeds each
 * character to TWordCutter, which grows five candidate words side by side and flushes each one at
 * the separators that end it. Flushed words go into a sorted set, so duplicates collapse. The
 * letters-only whole comes first in the list, and every word longer than MaxWordLength is dropped.
 */
#include "lexicon/HeadwordWords.h"

#include "base/LetterTables.h"
#include "lexicon/LexiconFormat.h"

#include <array>
#include <set>

namespace rindo {

namespace {

// The five ways of cutting a headword into words, walked in one pass.
class TWordCutter {
public:
    explicit TWordCutter(const std::string& letters) : letters_(letters) {}

    void Letter(char c)
    {
        for (std::string* a : {&plain_, &joined_, &phrase_, &quoted_, &apostrophe_})
            *a += c;
    }
    void Byte(const std::string& text, size_t i);
    void Finish()
    {
        Emit(plain_);
        Emit(joined_);
        // A quote that is still open at the end still gives its quoted text.
        if (insideQuotes_)
            Emit(quoted_);
        Emit(phrase_);
        Emit(apostrophe_);
    }
    const std::set<std::string>& Found() const { return found_; }

private:
    void Emit(std::string& word)
    {
        // Single letters, the letters-only whole (already placed first by HeadwordWords) and the
        // two literal exceptions are never stored.
        if (word.size() > 1 && word != "AZ" && word != "\xC9S" && word != letters_)
            found_.insert(word);
        word.clear();
    }

    const std::string& letters_;
    std::string plain_, joined_, phrase_, quoted_, apostrophe_;
    bool insideQuotes_ = false;
    std::set<std::string> found_;
};

void TWordCutter::Byte(const std::string& text, size_t i)
{
    // plain_ ends at every non-letter. joined_ crosses quotes, parentheses and unspaced hyphens.
    // phrase_ crosses spaces and ends only at ':' or a spaced hyphen. apostrophe_ crosses only
    // apostrophes. quoted_ is reset at each quote and emitted only at a closing one.
    switch (text[i]) {
    case '"':
        Emit(plain_);
        if (insideQuotes_)
            Emit(quoted_);
        insideQuotes_ = !insideQuotes_;
        quoted_.clear();
        Emit(apostrophe_);
        break;
    case '\'':
        Emit(plain_);
        Emit(joined_);
        break;
    case '(':
    case ')':
        Emit(plain_);
        Emit(apostrophe_);
        break;
    case '-':
        Emit(plain_);
        Emit(apostrophe_);
        // Example: in "A - B" the spaced hyphen also ends phrase_ and joined_, while "A-B" keeps
        // them whole.
        if (i > 0 && i + 1 < text.size() && text[i - 1] == ' ' && text[i + 1] == ' ') {
            Emit(phrase_);
            Emit(joined_);
        }
        break;
    case ':':
        Emit(plain_);
        Emit(phrase_);
        Emit(joined_);
        Emit(apostrophe_);
        break;
    default:
        Emit(plain_);
        Emit(joined_);
        Emit(apostrophe_);
        break;
    }
}

} // namespace

THeadwordWords HeadwordWords(const std::string& headword)
{
    // The trailing space makes the last character a separator, so Byte flushes the last words
    // before Finish runs.
    const std::string text = ToUpperLetters(headword) + " ";
    std::array<bool, 256> isLetter{};
    for (char c : LetterStrings().UpperLetters)
        isLetter[static_cast<unsigned char>(c)] = true;

    THeadwordWords out;
    for (char c : text)
        if (isLetter[static_cast<unsigned char>(c)])
            out.letters += c;
    // A headword with no letters leaves both letters and words empty.
    if (out.letters.empty())
        return out;

    TWordCutter cutter(out.letters);
    for (size_t i = 0; i < text.size(); ++i) {
        if (isLetter[static_cast<unsigned char>(text[i])])
            cutter.Letter(text[i]);
        else
            cutter.Byte(text, i);
    }
    cutter.Finish();

    if (out.letters.size() <= size_t(MaxWordLength))
        out.words.push_back(out.letters);
    for (const std::string& w : cutter.Found())
        if (w.size() <= size_t(MaxWordLength))
            out.words.push_back(w);
    return out;
}

} // namespace rindo
