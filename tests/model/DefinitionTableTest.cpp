// The table of all definitions: parts to rows, rows back to definitions, the
// word under the cursor, and writing back as one undo step.
#include "ModelFixture.h"

#include "model/DefinitionTable.h"

using namespace rindo;
using namespace rindo::test;

namespace {

// The texts of a block's rows after its key row's text.
std::vector<std::string> Parts(const std::string& definition)
{
    // One row to start from, as a block's key row would be.
    TDefinitionTable rows(1);
    // The first part goes into the last existing row. Each further part gets a row of its own, and
    // one empty row closes the block for typing a new alternative.
    AppendDefinitionParts(definition, rows);
    std::vector<std::string> texts;
    for (const TDefinitionRow& row : rows)
        texts.push_back(row.Text);
    return texts;
}

TEST(DefinitionParts, SplitAtSeparatorsAndBeforeMarkers)
{
    struct TCase {
        std::string definition;
        std::vector<std::string> rows;
    };
    // Bars split and are dropped. Braces, square brackets and the other marker start a new row but
    // stay in its text. "a||b" keeps its empty middle part.
    const TCase cases[] = {
        {"", {"", ""}},
        {"River", {"River", ""}},
        {"River|Stream", {"River", "Stream", ""}},
        {"River|Stream{DUNA}", {"River", "Stream", "{DUNA}", ""}},
        {"River|{DUNA}", {"River", "{DUNA}", ""}},
        {"Flows|Long{DUNA}[3]\x8BMain\x9B", {"Flows", "Long", "{DUNA}", "[3]", "\x8BMain\x9B", ""}},
        {"{DUNA}", {"", "{DUNA}", ""}},
        {"a||b", {"a", "", "b", ""}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Parts(c.definition), c.rows) << c.definition;
}

TEST(DefinitionParts, JoinGivesTheStoredFormBack)
{
    for (const std::string definition :
         {"", "River", "River|Stream", "River|Stream{DUNA}", "Flows|Long{DUNA}[3]\x8BMain\x9B", "{DUNA}"}) {
        TDefinitionTable rows(1);
        // Setting a key on row 0 makes it the block start, so JoinDefinition reads from it to the
        // next keyed row.
        rows[0].Key = TDefinitionKey{};
        AppendDefinitionParts(definition, rows);
        EXPECT_EQ(JoinDefinition(rows, 0), definition);
    }
}

TEST(DefinitionParts, JoinSkipsEmptyRowsAndStopsAtTheNextBlock)
{
    struct TCase {
        const char* name;
        std::vector<std::string> texts; // of one block; another block follows
        std::string joined;
    };
    // Empty rows are skipped, but a cleared first part leaves a leading bar, and a bar typed at
    // the end of a row is not doubled.
    const TCase cases[] = {
        {"new alternative typed into the empty row", {"River", "Stream"}, "River|Stream"},
        {"continuation cleared", {"River", "", "{DUNA}", ""}, "River{DUNA}"},
        {"first part cleared", {"", "Stream", "{DUNA}", ""}, "|Stream{DUNA}"},
        {"trailing separator typed", {"River", "Stream|"}, "River|Stream"},
    };
    for (const TCase& c : cases) {
        TDefinitionTable rows;
        for (const std::string& text : c.texts)
            rows.push_back({rows.empty() ? std::optional<TDefinitionKey>(TDefinitionKey{}) : std::nullopt, text});
        // A keyed row ends the block, so "next block" is never joined in.
        rows.push_back({TDefinitionKey{}, "next block"});
        EXPECT_EQ(JoinDefinition(rows, 0), c.joined) << c.name;
    }
}

class DefinitionTables : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Layout({"AB#CD",
                "E.#F.",
                "#####",
                "GHI##",
                "....#"});
        L(0, 0).AcrossDefinition = "Top|Second{AB}";
        L(0, 0).DownDefinition = "Left";
        L(3, 0).DownDefinition = "Right column";
    }
    std::vector<std::string> Keys(const TDefinitionTable& rows)
    {
        std::vector<std::string> keys;
        for (const TDefinitionRow& row : rows)
            if (row.Key)
                keys.push_back(std::string(row.Key->Across ? "V" : "F") + std::to_string(row.Key->X) + "," +
                               std::to_string(row.Key->Y) + " " + row.Key->Word);
        return keys;
    }
};

TEST_F(DefinitionTables, AcrossBlocksThenDownBlocksInReadingOrder)
{
    const TDefinitionTable rows = BuildDefinitionTable(r());
    // Each group follows its start squares in reading order, across blocks before down blocks.
    EXPECT_EQ(Keys(rows), (std::vector<std::string>{"V0,0 AB", "V3,0 CD", "V0,1 E?", "V3,1 F?", "V0,3 GHI",
                                                    "V0,4 ????", "F0,0 AE", "F1,0 B?", "F3,0 CF", "F4,0 D?",
                                                    "F0,3 G?", "F1,3 H?", "F2,3 I?"}));
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0].Text, "Top");
    EXPECT_EQ(rows[1].Text, "Second");
    EXPECT_EQ(rows[2].Text, "{AB}");
    // The first block is its key row with the first part, continuation rows without keys, and a
    // closing empty row.
    EXPECT_FALSE(rows[1].Key || rows[2].Key || rows[3].Key);
    EXPECT_EQ(rows[3].Text, "");
}

TEST_F(DefinitionTables, TheWordUnderTheCursorInTheTypingDirection)
{
    const TDefinitionTable rows = BuildDefinitionTable(r());
    struct TCase {
        TPoint cursor;
        uint8_t direction;
        std::string key; // "" for row 0
    };
    // Direction 0 is across, 1 down. A cursor inside a word finds its start, so (3, 1) down gives
    // the word from (3, 0); the black square (2, 2) gives row 0.
    const TCase cases[] = {
        {{1, 0}, 0, "V0,0 AB"},  {{1, 0}, 1, "F1,0 B?"}, {{3, 1}, 1, "F3,0 CF"},
        {{2, 4}, 0, "V0,4 ????"}, {{2, 2}, 0, ""},       {{1, 4}, 1, "F1,3 H?"},
    };
    for (const TCase& c : cases) {
        r().Cursor = c.cursor;
        r().Direction = c.direction;
        const size_t row = CursorDefinitionRow(r(), rows);
        if (c.key.empty())
            EXPECT_EQ(row, 0u);
        else
            EXPECT_EQ(Keys({rows[row]}), std::vector<std::string>{c.key});
    }
}

TEST_F(DefinitionTables, DoubleClickedPartBecomesThePrintedOne)
{
    TDefinitionTable rows = BuildDefinitionTable(r());
    // Row 1's part moves to the key row and the old first part takes its place, so it becomes the
    // printed alternative.
    MakePrintedDefinition(rows, 1);
    EXPECT_EQ(rows[0].Text, "Second");
    EXPECT_EQ(rows[1].Text, "Top");
    ApplyDefinitionTable(r(), rows);
    EXPECT_EQ(L(0, 0).AcrossDefinition, "Second|Top{AB}");
}

TEST_F(DefinitionTables, WritingBackIsOneUndoStepAndNoneWithoutChange)
{
    TDefinitionTable rows = BuildDefinitionTable(r());
    // Unchanged rows write nothing: 0 definitions and no undo step.
    EXPECT_EQ(ApplyDefinitionTable(r(), rows), 0);
    EXPECT_EQ(r().UndoCount, 0);
    EXPECT_TRUE(r().UndoList.empty());

    // Both definitions of the square (3, 0) change: across becomes Pair, down is cleared.
    for (TDefinitionRow& row : rows)
        if (row.Key && row.Key->X == 3 && row.Key->Y == 0)
            row.Text = row.Key->Across ? "Pair" : "";
    rows[3].Text = "Third"; // the empty row of the first block
    // Three definitions changed, all in one undo step.
    EXPECT_EQ(ApplyDefinitionTable(r(), rows), 3);
    EXPECT_EQ(r().UndoCount, 1);
    // The filled-in empty row becomes a new alternative after a bar.
    EXPECT_EQ(L(0, 0).AcrossDefinition, "Top|Second{AB}|Third");
    EXPECT_EQ(L(3, 0).AcrossDefinition, "Pair");
    EXPECT_EQ(L(3, 0).DownDefinition, "");

    r().Undo();
    EXPECT_EQ(L(0, 0).AcrossDefinition, "Top|Second{AB}");
    EXPECT_EQ(L(3, 0).AcrossDefinition, "");
    EXPECT_EQ(L(3, 0).DownDefinition, "Right column");
}

TEST_F(DefinitionTables, KeysOfSquaresNoLongerLettersAreSkipped)
{
    TDefinitionTable rows = BuildDefinitionTable(r());
    rows[0].Text = "Changed";
    // The start square turns black after the table was built, so its key no longer names a letter
    // square. The changed text is dropped and no step is added beyond the SetKind one.
    TEdit(r()).SetKind(0, 0, ckBlack);
    const int steps = r().UndoCount;
    EXPECT_EQ(ApplyDefinitionTable(r(), rows), 0);
    EXPECT_EQ(r().UndoCount, steps);
}

} // namespace
