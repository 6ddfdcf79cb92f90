/*
 * Prepares a data folder before the editor starts: it creates the style and lexicon folders and
 * lexicon 0, writes the test's entries to a tab-separated code page 1250 file and imports that
 * file. It then points RINDO_DATA at the folder and runs EditorTest::SetUp, which builds the
 * editor there. Grid lays a puzzle out through NewPuzzle and TEdit changes, then clears the undo
 * history and renumbers.
 */
#include "LexiconEditorFixture.h"

#include "base/Folders.h"
#include "lexicon/GDB.h"
#include "lexicon/LexiconOperations.h"
#include "lexicon/LexiconProgress.h"
#include "model/Edit.h"

#include <QDir>
#include <QTest>

#include <fstream>

namespace rindo::test {

void LexiconEditorTest::SetUp()
{
    ASSERT_TRUE(temp.isValid());
    dataFolder = temp.path().toStdString() + "/"; // the folder EditorTest opens the editor on
    const TFolders folders = FoldersFor(dataFolder);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folders.Style)));
    ASSERT_TRUE(EnsureLexiconFolders(folders));
    {
        // The lexicon engine lives in its own block, so it is destroyed before the editor opens
        // the same folder.
        TGDB gdb(folders.Style, folders.Lexicon, folders.Index);
        ASSERT_TRUE(gdb.CreateLexicon(0, Cp("Próba")));
        gdb.RefreshLexiconList();
        const std::string list = temp.filePath("entries.txt").toStdString();
        std::ofstream out(list, std::ios::binary);
        // Each line holds the headword, a tab, the definition, a tab, the difficulty and CRLF.
        // Difficulty 10 writes an empty field: {"alma", "gyümölcs", 10} gives
        // "alma\tgyümölcs\t\r\n".
        for (const TTestEntry& e : Entries())
            out << Cp(e.headword.c_str()) << '\t' << Cp(e.definition.c_str()) << '\t'
                << (e.difficulty == 10 ? std::string() : std::to_string(e.difficulty)) << "\r\n";
        out.close();
        TLexiconProgress quiet;
        ASSERT_TRUE(ImportLexiconFiles(gdb, {list}, 0, quiet));
    }
    // RINDO_DATA is set after the import and before EditorTest::SetUp, which builds the editor.
    qputenv("RINDO_DATA", QByteArray::fromStdString(dataFolder));
    EditorTest::SetUp();
}

void LexiconEditorTest::TearDown()
{
    EditorTest::TearDown();
    // It is unset only after the editor is gone.
    qunsetenv("RINDO_DATA");
}

void LexiconEditorTest::Grid(const std::vector<std::string>& rows)
{
    // The width comes from the first row; the loop below blacks out any squares that shorter rows
    // leave uncovered.
    NewPuzzle(int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < rindo().Height; ++y)
        for (int x = 0; x < rindo().Width; ++x) {
            // The smallest new puzzle is 4 × 4: what the rows leave out is black.
            const bool given = size_t(y) < rows.size() && size_t(x) < rows[size_t(y)].size();
            const char c = given ? rows[size_t(y)][size_t(x)] : '#';
            TEdit edit(rindo());
            if (c == '#')
                edit.SetKind(x, y, ckBlack);
            else if (c != '.')
                edit.Change<TNBetu>(x, y, [c](TNBetu& square) { square.Letter = c; });
        }
    // Clearing the undo history makes the laid grid the starting state, so undo in a test cannot
    // take it apart; Renumber then numbers the words.
    rindo().ClearUndo();
    rindo().Renumber(-1, -1);
}

bool LexiconEditorTest::WaitFor(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, 20000);
}

} // namespace rindo::test
