// The lexicon engine: one object for the whole run.
#pragma once

#include <array>
#include <string>

namespace rindo {

class TGDB {
public:
    // styleFolder ends with a path separator; "Chars.kvc" is kept there.
    explicit TGDB(std::string styleFolder = {});

    // ---- letter classes ----
    const std::string& GetLetterClassText() const { return LetterClassText; }
    // Stores the text, rebuilds LetterClass and LetterClassOwners and rewrites
    // "Chars.kvc" in the style folder (when a style folder is set).
    void SetLetterClassText(const std::string& text);
    std::array<std::string, 256> LetterClass;
    std::array<std::string, 256> LetterClassOwners;

    // ---- lexicon weights ----
    const std::string& GetLexiconWeightsText() const { return LexiconWeightsText; }
    void SetLexiconWeightsText(const std::string& text);

    const std::string& StyleFolder() const { return styleFolder_; }

private:
    std::string styleFolder_;
    std::string LetterClassText;
    std::string LexiconWeightsText;
};

} // namespace rindo
