/*
 * Tests the entry-text helpers. They parse TAB-separated import lines and check a headword and
 * definition while rewriting the definition's line breaks to "|". They build and split the stored
 * "definition{headword}[difficulty]" form, and replace text either once or until nothing is left.
 * Each test runs a table of cases and names the failing input in its message.
 */
#include "lexicon/EntryText.h"
#include "lexicon/TextReplace.h"

#include <gtest/gtest.h>

using namespace rindo;

TEST(EntryText, ImportLinesSplitAtTabs)
{
    struct Case {
        std::string line, headword, definition;
        int difficulty;
    };
    // Field one is the headword, and the definition is taken only when a third field follows.
    // Difficulty is 10 when missing or not a number, and fields past the third are dropped. For
    // example, "ALMA\t7" gives difficulty 7.
    const Case cases[] = {
        {"ALMA", "ALMA", "", 10},
        {"ALMA\tgyumolcs\t3", "ALMA", "gyumolcs", 3},
        {"ALMA\tgyumolcs", "ALMA", "", 10}, // one TAB: the rest is the difficulty, and not a number
        {"ALMA\t7", "ALMA", "", 7},
        {"ALMA\tgyumolcs\t", "ALMA", "gyumolcs", 10},
        {"ALMA\tgyumolcs\t4\tdropped\t5", "ALMA", "gyumolcs", 4},
        {"ALMA\t\t2x", "ALMA", "", 10},
        {"\tdef\t1", "", "def", 1},
    };
    for (const Case& c : cases) {
        const TImportLine l = ParseImportLine(c.line);
        EXPECT_EQ(l.headword, c.headword) << c.line;
        EXPECT_EQ(l.definition, c.definition) << c.line;
        EXPECT_EQ(l.difficulty, c.difficulty) << c.line;
    }
}

TEST(EntryText, ValidationNormalisesTheDefinition)
{
    struct Case {
        std::string headword, definition, normalised;
        bool valid;
    };
    // A CR LF in the definition becomes "|" and a typed "|" is dropped. Brackets or braces in the
    // definition, or "|", "[" or "}" in the headword, make the texts invalid. The invalid cases
    // leave the definition as it was given.
    const Case cases[] = {
        {"alma", "piros\r\ngyumolcs", "piros|gyumolcs", true},
        {"alma", "a|b\r\nc", "ab|c", true},
        {"alma", "egy [ket]", "egy [ket]", false},
        {"alma", "{x}", "{x}", false},
        {"al|ma", "", "", false},
        {"al[ma", "", "", false},
        {"alma}", "", "", false},
        {"Kis-asszony (r.)", "", "", true},
    };
    for (const Case& c : cases) {
        std::string definition = c.definition;
        EXPECT_EQ(ValidateEntryTexts(c.headword, definition), c.valid) << c.headword << c.definition;
        EXPECT_EQ(definition, c.normalised);
    }
}

TEST(EntryText, EntryTextsSplitIntoTheirParts)
{
    // Difficulty 10 is left out of the built text, and so is an empty definition.
    EXPECT_EQ(BuildEntryText("alma", "piros|gyumolcs", 3), "piros|gyumolcs{alma}[3]");
    EXPECT_EQ(BuildEntryText("alma", "", 10), "{alma}");
    struct Case {
        std::string text, headword, definition;
        int difficulty;
        bool hasDefinition;
    };
    // Difficulties are clamped into 0 to 9 (12 gives 9, -4 gives 0) and are 10 when absent or not
    // a number. A definition that is empty or starts with "|" counts as none. Text without braces
    // is all definition.
    const Case cases[] = {
        {"piros{alma}[3]", "alma", "piros", 3, true},
        {"{alma}", "alma", "", 10, false},
        {"|x{alma}[12]", "alma", "|x", 9, false},
        {"d{alma}[-4]", "alma", "d", 0, true},
        {"d{alma}[x]", "alma", "d", 10, true},
        {"no braces", "", "no braces", 10, true},
    };
    for (const Case& c : cases) {
        const TEntryParts p = SplitEntryText(c.text);
        EXPECT_EQ(p.headword, c.headword) << c.text;
        EXPECT_EQ(p.definition, c.definition) << c.text;
        EXPECT_EQ(p.difficulty, c.difficulty) << c.text;
        EXPECT_EQ(p.hasDefinition, c.hasDefinition) << c.text;
    }
}

TEST(TextReplace, ReplacesOnceOrUntilNothingIsLeft)
{
    struct Case {
        std::string text, find, replacement, once, repeated;
    };
    // ReplaceAll resumes after each replacement, so "a    b  c" loses one space of each pair. The
    // repeated form loops until find is gone, which takes it down to "a b c". An empty find leaves
    // the text unchanged.
    const Case cases[] = {
        {"a    b  c", "  ", " ", "a  b c", "a b c"},
        {"aaa", "a", "b", "bbb", "bbb"},
        {"xaab", "ab", "b", "xab", "xab"}, // the scan never steps back before the replacement
        {"abab", "ab", "", "", ""},
        {"a.b", ".", "..", "a..b", "a..b"}, // a replacement containing find is done once
        {"abc", "", "x", "abc", "abc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReplaceAll(c.text, c.find, c.replacement), c.once) << c.text;
        EXPECT_EQ(ReplaceAllRepeated(c.text, c.find, c.replacement), c.repeated) << c.text;
    }
}
