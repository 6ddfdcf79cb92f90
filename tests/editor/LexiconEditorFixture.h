// The running editor over a data folder of its own that holds one lexicon,
// built by the lexicon engine before the editor starts and reads it.
#pragma once

#include "EditorFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace rindo::test {

// A headword (UTF-8), its definition and difficulty (10: none).
struct TTestEntry {
    std::string headword;
    std::string definition;
    int difficulty = 10;
};

class LexiconEditorTest : public EditorTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The entries of lexicon 0 ("Próba"), imported before the editor starts.
    virtual std::vector<TTestEntry> Entries() const = 0;

    // Puzzle rows: '#' a black square, '.' an empty letter square, else a
    // letter; squares beyond the rows are black.
    void Grid(const std::vector<std::string>& rows);
    // Processes events until done() holds; false after 20 s.
    static bool WaitFor(const std::function<bool()>& done);
    std::string dataFolder;
};

} // namespace rindo::test
