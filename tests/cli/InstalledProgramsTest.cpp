// A missing reader program must name the package that brings it: the lookup
// reads the install script's own table, so it breaks when the table moves.
#include "InstalledPrograms.h"

#include <gtest/gtest.h>

namespace {

TEST(InstalledPrograms, NamesThePackageThatBringsEachReader)
{
    const struct {
        const char* program;
        const char* package;
    } cases[] = {
        {"pdftotext", "poppler-utils"},
        {"identify", "imagemagick"},
        {"soffice", "libreoffice-writer-nogui"},
        {"chromium", "chromium"},
        {"npm", "npm"}, // installed only when missing
        {"no-such-reader", "none listed in tools/install-deps.sh"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(programs::PackageOf(c.program), c.package) << c.program;
}

} // namespace
