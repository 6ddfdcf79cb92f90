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

} // namespace rindo
