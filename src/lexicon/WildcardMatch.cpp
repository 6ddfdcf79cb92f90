#include "lexicon/WildcardMatch.h"

#include <algorithm>
#include <vector>

namespace rindo {

namespace {

enum class TKind { Star, Any, Set };

// One item of a pattern. A run of consecutive stars is one item: matching it is
// the same as matching one star, except at the end of the pattern or of the word,
// where only a pattern that is exactly "*" matches without letters, and where a
// star written inside brackets never takes the rest of the word on its own.
struct TItem {
    TKind kind = TKind::Any;
    std::string_view letters;   // of a set
    int stars = 0;              // of a run
    bool firstPlain = false;    // the run starts with a bare "*"
    bool lastPlain = false;     // the run ends with a bare "*"
};

std::vector<TItem> ParseItems(std::string_view pattern)
{
    std::vector<TItem> items;
    for (size_t i = 0; i < pattern.size();) {
        std::string_view text = pattern.substr(i, 1);
        std::string_view letters = text;
        bool bracketed = false;
        if (pattern[i] == '[') {
            size_t end = pattern.find(']', i + 1);
            letters = pattern.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1);
            text = pattern.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i + 1);
            bracketed = true;
        }
        i += text.size();
        const char first = letters.empty() ? '\0' : letters[0];
        if (first == '*') {
            const bool plain = !bracketed;
            if (!items.empty() && items.back().kind == TKind::Star) {
                items.back().stars++;
                items.back().lastPlain = plain;
            } else {
                items.push_back({TKind::Star, {}, 1, plain, plain});
            }
        } else if (first == '?') {
            items.push_back({TKind::Any, {}, 0, false, false});
        } else {
            items.push_back({TKind::Set, letters, 0, false, false});
        }
    }
    return items;
}

size_t FixedItems(const std::vector<TItem>& items)
{
    return size_t(std::count_if(items.begin(), items.end(), [](const TItem& item) { return item.kind != TKind::Star; }));
}

bool Contains(std::string_view letters, char c)
{
    return letters.find(c) != std::string_view::npos;
}

// A star run at the end of the word: only a pattern that is exactly "*".
bool StarAtEndOfWord(const TItem& item, bool lastItem)
{
    return lastItem && item.stars == 1 && item.firstPlain;
}

// In order: dynamic programming over (item, letter) from the back.
bool MatchInOrder(const std::vector<TItem>& items, std::string_view word)
{
    const size_t n = items.size(), w = word.size();
    // next[k]: the items after the current one match word[k..]; anyFrom[k]: some k' >= k, k' < w, does.
    std::vector<char> next(w + 1, 0), cur(w + 1, 0), anyFrom(w + 2, 0);
    next[w] = 1;
    for (size_t pi = n; pi-- > 0;) {
        const TItem& item = items[pi];
        const bool last = pi + 1 == n;
        anyFrom[w] = 0;
        for (size_t k = w; k-- > 0;)
            anyFrom[k] = anyFrom[k + 1] || next[k];
        for (size_t k = 0; k <= w; ++k) {
            if (item.kind == TKind::Star) {
                if (k == w)
                    cur[k] = StarAtEndOfWord(item, last);
                else
                    cur[k] = last ? item.lastPlain : anyFrom[k];
            } else {
                cur[k] = k < w && next[k + 1] && (item.kind == TKind::Any || Contains(item.letters, word[k]));
            }
        }
        next.swap(cur);
    }
    return next[0];
}

// Pairs the set items with distinct letters of the word (Kuhn's augmenting paths);
// owner[letter] is the item holding it, or -1.
class TSetPairing {
public:
    TSetPairing(const std::vector<const TItem*>& sets, std::string_view word)
        : sets_(sets), word_(word), owner_(word.size(), -1)
    {
    }

    bool PairAll()
    {
        for (size_t item = 0; item < sets_.size(); ++item) {
            visited_.assign(word_.size(), false);
            if (!Place(item))
                return false;
        }
        return true;
    }

private:
    // Gives item a letter, moving earlier items to other letters where needed.
    bool Place(size_t item)
    {
        for (size_t letter = 0; letter < word_.size(); ++letter) {
            if (visited_[letter] || !Contains(sets_[item]->letters, word_[letter]))
                continue;
            visited_[letter] = true;
            if (owner_[letter] < 0 || Place(size_t(owner_[letter]))) {
                owner_[letter] = int(item);
                return true;
            }
        }
        return false;
    }

    const std::vector<const TItem*>& sets_;
    std::string_view word_;
    std::vector<int> owner_;
    std::vector<bool> visited_;
};

// Whether the stars can take `spare` letters between them. Only a final run that
// is exactly one bare "*" may take none, and a run ending in a bracketed star can
// never end the pattern; runs before it take any number.
bool StarsTake(const std::vector<TItem>& items, size_t spare)
{
    if (FixedItems(items) == items.size())
        return spare == 0;
    const TItem& end = items.back();
    if (end.kind != TKind::Star || StarAtEndOfWord(end, true))
        return true;
    return end.lastPlain && spare > 0;
}

// As an anagram: a question of letter counts. "?" items take any letter, so the
// word matches when the set items can be given distinct letters and the stars
// can take the rest.
bool MatchAnagram(const std::vector<TItem>& items, std::string_view word, size_t fixed)
{
    std::vector<const TItem*> sets;
    for (const TItem& item : items)
        if (item.kind == TKind::Set)
            sets.push_back(&item);
    return StarsTake(items, word.size() - fixed) && TSetPairing(sets, word).PairAll();
}

} // namespace

bool MatchWildcard(std::string_view pattern, std::string_view word, bool anagram)
{
    const std::vector<TItem> items = ParseItems(pattern);
    const size_t fixed = FixedItems(items);
    // Every item but a star takes exactly one letter.
    if (fixed > word.size())
        return false;
    return anagram ? MatchAnagram(items, word, fixed) : MatchInOrder(items, word);
}

int CountFixedItems(std::string_view pattern)
{
    return int(FixedItems(ParseItems(pattern)));
}

} // namespace rindo
