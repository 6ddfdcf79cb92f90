// A small puzzle to edit in tests, with helpers that draw its layout.
#pragma once

#include "base/LanguageTexts.h"
#include "base/LetterTables.h"
#include "model/Edit.h"
#include "model/Rindo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rindo::test {

// cp1250: á E1 Á C1, é E9 É C9, ö F6 Ö D6, ő F5 Ő D5
inline TLetterStrings SmallHungarianAlphabet()
{
    TLetterStrings s;
    s.BaseLetters = "AEOOaeoo";
    s.VariantLetters = "\xC1\xC9\xD6\xD5\xE1\xE9\xF6\xF5";
    s.LowerLetters = "a\xE1" "bcde\xE9" "fghijklmno\xF6\xF5" "pqrstuvwxyz";
    s.UpperLetters = "A\xC1" "BCDE\xC9" "FGHIJKLMNO\xD6\xD5" "PQRSTUVWXYZ";
    s.VowelLetters = "A\xC1" "E\xC9O\xD6\xD5IU";
    s.ConsonantLetters = "BCDFGHJKLMNPQRSTVWXYZ";
    return s;
}

// Records what the model tells its listeners, in order: the squares of each
// change, "parts n" for each change of values beyond the squares, and
// "cursor" for each cursor move.
class RecordingListener : public TRindoListener {
public:
    void SquaresChanged(const TSquareRegion& squares) override
    {
        changes.push_back(squares.Squares());
        heard.push_back("squares");
    }
    void PartsChanged(uint8_t parts) override { heard.push_back("parts " + std::to_string(parts)); }
    void CursorMoved() override { heard.push_back("cursor"); }

    std::vector<std::vector<TPoint>> changes;
    std::vector<std::string> heard;
};

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLetterStrings(SmallHungarianAlphabet());
        std::vector<std::string> texts(MessageTextCount);
        for (int n : {76, 77, 78, 79, 82, 85, 96, 141, 142})
            texts[n - 1] = "text " + std::to_string(n);
        SetLanguageTexts(texts);
        rindo = std::make_unique<TRindo>();
        rindo->NewPuzzle(5, 5);
    }

    TRindo& r() { return *rindo; }
    TNBetu& L(int x, int y)
    {
        TNBetu* square = rindo->Letter(x, y);
        EXPECT_NE(square, nullptr) << "no letter square at " << x << "," << y;
        return *square;
    }

    // Lays out the grid from rows of characters: '#' black, '%' clue, '.' empty
    // letter square, any other character a letter. Nothing is logged.
    void Layout(const std::vector<std::string>& rows)
    {
        rindo->FreeCells();
        rindo->NewPuzzle(int(rows[0].size()), int(rows.size()));
        for (int y = 0; y < int(rows.size()); ++y)
            for (int x = 0; x < int(rows[y].size()); ++x) {
                const char c = rows[y][x];
                if (c == '#')
                    rindo->SetCellKind(x, y, ckBlack);
                else if (c == '%')
                    rindo->SetCellKind(x, y, ckClue);
                else if (c != '.')
                    rindo->Letter(x, y)->Letter = c;
            }
        for (int y = 0; y < rindo->Height; ++y)
            for (int x = 0; x < rindo->Width; ++x)
                rindo->UpdateWordStarts(x, y);
        rindo->Renumber(-1, -1);
    }

    // Changes a letter square in an edit of its own, or as part of one that is open.
    template <class Change> void EditLetter(int x, int y, Change change)
    {
        TEdit(*rindo).Change<TNBetu>(x, y, change);
    }

    // The kinds of the puzzle squares, one string per row, in Layout's letters.
    std::vector<std::string> Kinds() const
    {
        std::vector<std::string> rows;
        for (int y = 0; y < rindo->Height; ++y) {
            std::string row;
            for (int x = 0; x < rindo->Width; ++x)
                row += "E.%#PpM"[rindo->Cell(x, y).Kind];
            rows.push_back(row);
        }
        return rows;
    }

    std::unique_ptr<TRindo> rindo;
};

} // namespace rindo::test
