/*
 * Builds the plain text export as one string. The flattened title and introduction come first,
 * then the numbered across and down lists, then the Italian lists (combined or per direction),
 * then the word list. Each block appears only when the puzzle has that kind of list and, except
 * for the combined Italian list, only when the list is non-empty. Every block ends with blank
 * lines. WriteTextDocument hands the finished string to ReplaceFileContents.
 */
#include "export/TextExport.h"

#include "base/AtomicFile.h"
#include "base/LanguageTexts.h"
#include "export/DefinitionText.h"
#include "model/Rindo.h"

namespace rindo {

namespace {

const std::string CrLf = "\r\n";

// Lines of an Italian list by its mode (0 in order, 1 by label, 2 in any order).
void AddItalianList(std::string& out, const std::vector<std::string>& list, int mode, Text inOrder, Text byLabel,
                    Text anyOrder)
{
    // Modes 0 and 2 differ only in the heading, which gets its own line before the single joined
    // list. Mode 1 puts its heading right before the list, with no CR LF between them.
    switch (mode) {
    case 0:
    case 2:
        out += LanguageText(mode == 0 ? inOrder : anyOrder) + CrLf;
        out += JoinDefinitions(list, "", " - ", "") + CrLf;
        break;
    case 1:
        out += LanguageText(byLabel);
        out += JoinDefinitions(list, CrLf, " - ", ". ") + CrLf;
        break;
    default:
        break;
    }
    // The two extra line ends follow every mode, so an unknown mode still leaves blank lines but
    // no heading or list.
    out += CrLf + CrLf;
}

} // namespace

std::string TextDocument(const TRindo& r)
{
    // The title and introduction are each separated by a blank line, even when empty.
    std::string out = FlattenTitle(PuzzleTitle(r)) + CrLf + CrLf + FlattenTitle(PuzzleIntroduction(r)) + CrLf;
    if (HasNumberedLists(r)) {
        if (!r.AcrossList.empty())
            out += LanguageText(Text::Across) + JoinDefinitions(r.AcrossList, CrLf, "", ". ") + CrLf + CrLf + CrLf;
        if (!r.DownList.empty())
            out += LanguageText(Text::Down) + JoinDefinitions(r.DownList, CrLf, "", ". ") + CrLf + CrLf + CrLf;
    }
    if (HasItalianLists(r)) {
        // A combined Italian list replaces both direction lists and is written even when empty.
        if (r.ItalianCombined) {
            out += LanguageText(Text::Definitions) + CrLf + JoinDefinitions(r.ItalianAll, "", " - ", "") + CrLf +
                   CrLf + CrLf;
        } else {
            if (!r.ItalianAcross.empty())
                AddItalianList(out, r.ItalianAcross, r.ItalianAcrossMode, Text::RowsInOrder, Text::Rows,
                               Text::RowsInAnyOrder);
            if (!r.ItalianDown.empty())
                AddItalianList(out, r.ItalianDown, r.ItalianDownMode, Text::ColumnsInOrder, Text::Columns,
                               Text::ColumnsInAnyOrder);
        }
    }
    if (HasWordList(r))
        out += LanguageText(Text::WordList) +
               JoinDefinitions(r.WordList, CrLf, " - ", " " + LanguageText(Text::Letters) + " ") + CrLf + CrLf + CrLf;
    return out;
}

bool WriteTextDocument(const TRindo& rindo, const std::string& path)
{
    return ReplaceFileContents(path, TextDocument(rindo));
}

} // namespace rindo
