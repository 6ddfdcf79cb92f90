#include "lexicon/WildcardMatch.h"

#include <string>
#include <unordered_set>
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

// As an anagram without stars: every item takes a letter of its own, so the word
// matches when items and letters can be paired off (a perfect bipartite matching).
bool MatchAnagramPairs(const std::vector<TItem>& items, std::string_view word)
{
    const size_t n = items.size();
    if (n != word.size())
        return false;
    auto fits = [&](size_t item, size_t letter) {
        return items[item].kind == TKind::Any || Contains(items[item].letters, word[letter]);
    };
    std::vector<int> owner(n, -1); // letter -> item
    for (size_t start = 0; start < n; ++start) {
        // Breadth-first search for an augmenting path from item `start`.
        std::vector<int> cameFrom(n, -2); // letter -> previous letter on the path (-1: start)
        std::vector<size_t> queue{start};
        std::vector<int> viaLetter{-1};
        int freeLetter = -1;
        for (size_t q = 0; q < queue.size() && freeLetter < 0; ++q) {
            for (size_t l = 0; l < n; ++l) {
                if (cameFrom[l] != -2 || !fits(queue[q], l))
                    continue;
                cameFrom[l] = viaLetter[q];
                if (owner[l] < 0) {
                    freeLetter = int(l);
                    break;
                }
                queue.push_back(size_t(owner[l]));
                viaLetter.push_back(int(l));
            }
        }
        if (freeLetter < 0)
            return false;
        // Shift the owners along the path back to the start item.
        for (int l = freeLetter; l >= 0;) {
            const int prev = cameFrom[size_t(l)];
            owner[size_t(l)] = prev < 0 ? int(start) : owner[size_t(prev)];
            l = prev;
        }
    }
    return true;
}

// As an anagram with stars: the plain search, remembering what failed, within a
// fixed amount of work.
class TAnagramSearch {
public:
    explicit TAnagramSearch(const std::vector<TItem>& items) : items_(items) {}

    TWildcardOutcome Run(std::string_view word)
    {
        const bool found = Match(0, std::string(word));
        if (gaveUp_)
            return TWildcardOutcome::GaveUp;
        return found ? TWildcardOutcome::Match : TWildcardOutcome::NoMatch;
    }

private:
    static constexpr long WorkLimit = 200000;
    static constexpr size_t DepthLimit = 1024;

    bool Match(size_t pi, const std::string& rest)
    {
        if (gaveUp_ || ++work_ > WorkLimit || pi > DepthLimit) {
            gaveUp_ = true;
            return false;
        }
        const size_t n = items_.size();
        if (pi == n)
            return rest.empty();
        const TItem& item = items_[pi];
        const bool last = pi + 1 == n;
        if (rest.empty())
            return item.kind == TKind::Star && StarAtEndOfWord(item, last);
        std::string key = std::to_string(pi) + ':' + rest;
        if (failed_.count(key))
            return false;
        bool found = false;
        if (item.kind == TKind::Star) {
            found = last ? item.lastPlain : false;
            for (size_t k = 0; !found && k < rest.size(); ++k)
                found = Match(pi + 1, rest.substr(k));
        } else {
            for (size_t i = 0; !found && i < rest.size(); ++i)
                if (item.kind == TKind::Any || Contains(item.letters, rest[i]))
                    found = Match(pi + 1, rest.substr(0, i) + rest.substr(i + 1));
        }
        if (!found && !gaveUp_)
            failed_.insert(std::move(key));
        return found;
    }

    const std::vector<TItem>& items_;
    long work_ = 0;
    bool gaveUp_ = false;
    std::unordered_set<std::string> failed_;
};

} // namespace

TWildcardOutcome MatchWildcard(std::string_view pattern, std::string_view word, bool anagram)
{
    const std::vector<TItem> items = ParseItems(pattern);
    bool stars = false;
    size_t fixed = 0;
    for (const TItem& item : items) {
        stars = stars || item.kind == TKind::Star;
        fixed += item.kind != TKind::Star;
    }
    // Every item but a star takes exactly one letter.
    if (fixed > word.size())
        return TWildcardOutcome::NoMatch;
    bool found;
    if (!anagram)
        found = MatchInOrder(items, word);
    else if (!stars)
        found = MatchAnagramPairs(items, word);
    else
        return TAnagramSearch(items).Run(word);
    return found ? TWildcardOutcome::Match : TWildcardOutcome::NoMatch;
}

int CountFixedItems(std::string_view pattern)
{
    int n = 0;
    for (const TItem& item : ParseItems(pattern))
        n += item.kind != TKind::Star;
    return n;
}

} // namespace rindo
