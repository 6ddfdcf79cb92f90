#include "export/DefinitionText.h"

#include <gtest/gtest.h>

namespace rindo {
namespace {

using Lines = std::vector<std::string>;

TEST(DefinitionText, FlattenTitle)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"A cim", "A cim"},
        {"Line#break", "Line break"},
        {"Two  blanks", "Two blanks"},
        {"  #  lead## and trail #", " lead and trail "},
    };
    for (const auto& [text, flat] : cases)
        EXPECT_EQ(FlattenTitle(text), flat) << text;
}

TEST(DefinitionText, JoinDefinitions)
{
    struct Case {
        Lines list;
        std::string joined;
    };
    // prefix "<", separator " - ", suffix ">"
    const Case cases[] = {
        {{}, ""},
        {{"1|a"}, "<1>a"},
        // One label opens once; its entries follow with the separator.
        {{"1|a", "1|b", "2|c"}, "<1>a - b<2>c"},
        // Entries without a label keep the last one; the first opens an empty label.
        {{"a", "b"}, "<>a - b"},
        {{"3|a", "b", "4|c"}, "<3>a - b<4>c"},
        // Only the first bar separates the label.
        {{"1|a|b"}, "<1>a|b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinDefinitions(c.list, "<", " - ", ">"), c.joined) << ::testing::PrintToString(c.list);
}

TEST(DefinitionText, JoinConvertsLabelsAndEntriesButNotTheFrame)
{
    auto bracket = [](const std::string& s) { return "[" + s + "]"; };
    EXPECT_EQ(JoinDefinitions({"a|x", "a|y", "b|z"}, "p", "s", "q", bracket), "p[a]q[x]s[y]p[b]q[z]");
}

} // namespace
} // namespace rindo
