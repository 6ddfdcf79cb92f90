#include "lexicon/TextCompare.h"

#include "base/LetterTables.h"

#include <string>

namespace rindo {

int CompareText(std::string_view a, std::string_view b)
{
    const std::string ua = ToUpperLetters(a), ub = ToUpperLetters(b);
    if (const int folded = FoldVariants(ua).compare(FoldVariants(ub)))
        return folded;
    return ua.compare(ub);
}

std::string TextSortKey(std::string_view text)
{
    // The folded form decides first; NUL ends it below every letter, so a
    // shorter folded form still sorts first; the upper-case form breaks ties.
    const std::string upper = ToUpperLetters(text);
    return FoldVariants(upper) + '\0' + upper;
}

} // namespace rindo
