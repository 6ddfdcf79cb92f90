// A small puzzle with Hungarian texts and the language texts the document
// exports use, for the text, page and RTF tests.
#pragma once

#include "base/LanguageTexts.h"
#include "model/Rindo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace rindo::test {

using Lines = std::vector<std::string>;

// cp1250: í ED, ü FC, ő F5, ű FB, á E1, é E9
inline const std::string Across = "V\xEDzszintes";
inline const std::string Down = "F\xFCgg\xF5leges";

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<std::string> texts(MessageTextCount);
        auto set = [&texts](Text t, std::string s) { texts[size_t(t) - 1] = std::move(s); };
        set(Text::SolutionPictureSuffix, "_megfejtes.gif");
        set(Text::PuzzlePictureSuffix, "_rejtveny.gif");
        set(Text::Across, Across);
        set(Text::Down, Down);
        set(Text::Definitions, "Defs");
        set(Text::RowsInOrder, "Rows0");
        set(Text::Rows, "Rows1");
        set(Text::RowsInAnyOrder, "Rows2");
        set(Text::ColumnsInOrder, "Cols0");
        set(Text::Columns, "Cols1");
        set(Text::ColumnsInAnyOrder, "Cols2");
        set(Text::WordList, "Words");
        set(Text::Solution, "Megfejt\xE9s");
        set(Text::Letters, "bet\xFBs");
        SetLanguageTexts(texts);
        rindo = std::make_unique<TRindo>();
        rindo->NewPuzzle(5, 4);
        r().PageItems[8].Text = "A#  c\xEDm";
        r().PageItems[9].Text = "Bevezet\xF5  sz\xF6veg";
    }
    void TearDown() override { SetLanguageTexts({}); }

    TRindo& r() { return *rindo; }

    // Lists as the model builds them, set directly so that each test shows
    // the entries it exports.
    void GeneralLists()
    {
        r().AcrossList = {"1|\xC1rv\xEDzt\xFBr\xF5.", "1|Other.", "4|Fourth."};
        r().DownList = {"2|Down one.", "3|Down two."};
    }

    std::unique_ptr<TRindo> rindo;
};

} // namespace rindo::test
