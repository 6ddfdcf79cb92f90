// A puzzle drawn at 100 pixels per square, so that per mille values become
// tenths of pixels, with helpers to draw single squares onto a recording canvas.
#pragma once

#include "model/Rindo.h"
#include "render/Renderer.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace rindo::test {

// Hands out pictures of fixed sizes by file name and counts the loads.
class FakePictureLoader : public TPictureLoader {
public:
    std::map<std::string, TSize> Sizes;
    std::map<std::string, int> Loads;

    std::shared_ptr<const TPicture> Load(const std::string& fileName) override
    {
        ++Loads[fileName];
        const auto found = Sizes.find(fileName);
        if (found == Sizes.end())
            return nullptr;
        auto picture = std::make_shared<TPicture>();
        picture->Width = found->second.Width;
        picture->Height = found->second.Height;
        picture->Pixels.assign(size_t(picture->Width) * size_t(picture->Height), 0xFF808080u);
        return picture;
    }
};

class RenderTest : public ::testing::Test {
protected:
    static constexpr int S = 100;
    static constexpr TColor Base = RGBColor(255, 255, 200);

    void SetUp() override
    {
        rindo.NewPuzzle(5, 5);
        rindo.BackgroundColor = Base;
        rindo.ApplyViewButton(0);
        renderer.SetCellSize(S);
    }

    // Draws square (x, y) at its own place (offsets 0) and returns what was drawn.
    RecordingCanvas Draw(int x, int y)
    {
        RecordingCanvas canvas;
        renderer.DrawSquare(canvas, x, y, x, y);
        return canvas;
    }

    TNBetu& L(int x, int y) { return *rindo.Letter(x, y); }

    TClueSquare& MakeClue(int x, int y, const std::string& text, uint8_t arrows)
    {
        rindo.SetCellKind(x, y, ckClue);
        TClueSquare& clue = *rindo.Cell(x, y).As<TClueSquare>();
        clue.Text = text;
        clue.Arrows = arrows;
        return clue;
    }

    TRindo rindo;
    FakePictureLoader loader;
    TRenderer renderer{rindo, &loader};
};

} // namespace rindo::test
