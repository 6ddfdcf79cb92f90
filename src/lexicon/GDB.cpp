#include "lexicon/GDB.h"

#include <utility>

namespace rindo {

TGDB::TGDB(std::string styleFolder) : styleFolder_(std::move(styleFolder)) {}

void TGDB::SetLexiconWeightsText(const std::string& text)
{
    LexiconWeightsText = text;
}

} // namespace rindo
