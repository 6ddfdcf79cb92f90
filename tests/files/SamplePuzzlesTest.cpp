// The sample puzzles of examples/ are the same on every machine: a copy in any
// folder finds its picture beside itself, never at a path of the machine that
// made it.
#include "PuzzleFileTestSupport.h"
#include "files/PuzzleFile.h"
#include "model/Rindo.h"
#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace rindo {
namespace {

TEST(SamplePuzzlesTest, PicturesAreStoredRelativeToThePuzzle)
{
    namespace fs = std::filesystem;
    const test::ScratchFolder scratch;
    const fs::path folder = fs::path(scratch.Path()).parent_path();
    int pictures = 0;
    for (const char* name : {"hungarian.kvw", "italian.kvw", "general.kvw"}) {
        const fs::path copy = folder / name;
        fs::copy_file(fs::path(buildpaths::SourceDir()) / "examples" / name, copy);
        TRindo r;
        r.FileName = copy.string();
        ASSERT_TRUE(LoadFromFile(r)) << name;
        for (int y = 0; y < r.Height; ++y)
            for (int x = 0; x < r.Width; ++x)
                if (const TPictureCell* p = r.Cell(x, y).As<TPictureCell>(); p && r.Cell(x, y).Kind == ckPicture) {
                    ++pictures;
                    EXPECT_EQ(fs::path(p->FileName).parent_path(), folder) << name << ": " << p->FileName;
                }
    }
    EXPECT_GT(pictures, 0);
}

} // namespace
} // namespace rindo
