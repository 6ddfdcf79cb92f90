// The one thing a puzzle keeps of the lexicon engine: the weights text that
// travels in its file. The engine implements it; the model and the file
// reader know nothing more of lexicons.
#pragma once

#include <string>

namespace rindo {

class TLexiconWeightsStore {
public:
    virtual ~TLexiconWeightsStore() = default;
    virtual const std::string& GetLexiconWeightsText() const = 0;
    virtual void SetLexiconWeightsText(const std::string& text) = 0;
};

} // namespace rindo
