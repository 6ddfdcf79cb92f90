// Everything a puzzle file stores of a puzzle, held in a puzzle of its own: taken
// on the interface thread in a moment and written on another thread while the
// open puzzle goes on changing, or read whole from a file before it replaces
// the open puzzle.
#pragma once

#include "model/LexiconWeightsStore.h"
#include "model/Rindo.h"

#include <memory>
#include <string>

namespace rindo {

class TPuzzleCopy : public TLexiconWeightsStore {
public:
    // An empty puzzle, to read a file into; the weights text of the file stays here.
    TPuzzleCopy();
    // The settings, squares, marker counters, page layout and file name of from,
    // and the weights text of its lexicon engine.
    explicit TPuzzleCopy(const TRindo& from);
    TPuzzleCopy(const TPuzzleCopy&) = delete;
    TPuzzleCopy& operator=(const TPuzzleCopy&) = delete;

    TRindo& Puzzle() { return *Copy; }
    const TRindo& Puzzle() const { return *Copy; }
    // Gives to what the copy holds, as a file load would; the weights text goes
    // to to's lexicon engine. The undo history of to is left to the caller.
    void CopyTo(TRindo& to) const;

    const std::string& GetLexiconWeightsText() const override { return Weights; }
    void SetLexiconWeightsText(const std::string& text) override { Weights = text; }

private:
    std::unique_ptr<TRindo> Copy;
    std::string Weights;
};

} // namespace rindo
