// The word search window's commands on its selected result: showing its
// entry, adding and replacing lexicon entries, writing the word into the grid.
#include "editor/wordsearch/WordSearchWindow.h"

#include "base/LanguageTexts.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/Dialogs.h"
#include "editor/wordsearch/WordSearchJudge.h"
#include "editor/wordsearch/WordSearchResults.h"
#include "fill/FitHeadword.h"
#include "fill/WordSearchText.h"
#include "lexicon/EntryText.h"
#include "lexicon/GDB.h"
#include "lexicon/ResultItem.h"
#include "lexicon/TextReplace.h"
#include "model/Edit.h"
#include "model/Rindo.h"
#include "qt/QtText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QToolButton>

namespace rindo {

void WordSearchWindow::selectResult(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The list shows the results through its filter.
    selectedItem_ = results_->item(index.model() == filter_.get() ? filter_->mapToSource(index).row() : index.row());
    // An item that does not parse leaves the selected word, lexicon and offset of the previous
    // result, though selectedItem_ already names the new one.
    TResultFields fields;
    if (!ParseResultItem(selectedItem_, fields))
        return;
    selectedWord_ = fields.word;
    selectedLexicon_ = fields.lexicon;
    selectedOffset_ = fields.offset;
    selectedRunStart_ = fields.runStart;
    // Lexicon names and entry texts are code page 1250 and are converted for the widgets.
    lexiconEdit->setText(FromCp1250(gdb_.NameOf(fields.lexicon)));
    difficultyCombo->setCurrentIndex(fields.difficulty);
    const TEntryParts entry = SplitEntryText(gdb_.ReadLexiconEntry(fields.lexicon, fields.offset));
    headwordEdit->setText(FromCp1250(entry.headword));
    // The stored definition separates its lines with '|', which the edit shows as line breaks.
    definitionEdit->setPlainText(FromCp1250(ReplaceAll(entry.definition, "|", "\n")));
    updateEntryButtons();
}

// Gives the edited definition in code page 1250, each "\n" of the edit becoming "\r\n".
std::string WordSearchWindow::definitionText() const
{
    return ReplaceAll(ToCp1250(definitionEdit->toPlainText()), "\n", "\r\n");
}

// Shows first, then second if it is given, as two warning boxes one after the other.
void WordSearchWindow::showEntryError(const std::string& first, const std::string* second)
{
    st_.dialogs.Message(this, first, LanguageText(Text::Warning));
    if (second)
        st_.dialogs.Message(this, *second, LanguageText(Text::Warning));
}

// Adds the edited headword and definition as a new entry of lexicon 0, whichever result is
// selected.
void WordSearchWindow::addEntry()
{
    const std::string headword = ToCp1250(headwordEdit->text());
    std::string definition = definitionText();
    // Text with a forbidden character reaches no lexicon, and the running search is left alone.
    if (!ValidateEntryTexts(headword, definition)) {
        showEntryError(LanguageText(Text::ForbiddenCharacter));
        return;
    }
    stopSearch(); // the lexicons change only while no search reads them
    if (!gdb_.AddEntry(0, difficulty(), headword, definition)) {
        showEntryError(LanguageText(Text::EntryNotAdded));
        return;
    }
    // On success the name of lexicon 0 is shown; the add button stays off until an edit of the
    // headword, definition or difficulty enables it again.
    lexiconEdit->setText(FromCp1250(gdb_.NameOf(0)));
    addButton->setEnabled(false);
    emit entryDone();
}

// Replaces the selected result's entry: the new text is added to the same lexicon first and the
// old entry is deleted only after that succeeds, so a failed add leaves the old entry in place. A
// failed delete leaves both entries and asks for a reindex.
void WordSearchWindow::modifyEntry()
{
    if (!resultSelected())
        return;
    const std::string headword = ToCp1250(headwordEdit->text());
    std::string definition = definitionText();
    if (!ValidateEntryTexts(headword, definition)) {
        showEntryError(LanguageText(Text::ForbiddenCharacter));
        return;
    }
    stopSearch();
    if (!gdb_.AddEntry(selectedLexicon_, difficulty(), headword, definition)) {
        showEntryError(LanguageText(Text::NewEntryNotAdded), &LanguageText(Text::PleaseReindex));
        return;
    }
    if (!gdb_.DeleteEntry(selectedLexicon_, selectedOffset_, selectedRunStart_)) {
        st_.dialogs.Beep();
        showEntryError(LanguageText(Text::OldEntryNotDeleted), &LanguageText(Text::PleaseReindex));
        return;
    }
    // Every row of the old entry leaves the list; setting selectedLexicon_ to -1 makes
    // resultSelected false, so the entry cannot be modified twice.
    results_->removeEntry(std::string(ResultEntryKey(selectedItem_)));
    selectedLexicon_ = -1;
    modifyButton->setEnabled(false);
    emit entryDone();
}

// Writes a word and its definition into the grid's word that holds the cursor; nothing is written
// when the cursor is not on a letter square, but entryDone is emitted either way.
void WordSearchWindow::placeWord()
{
    TRindo& r = st_.rindo;
    int x = r.Cursor.x, y = r.Cursor.y;
    if (r.Inside(x, y) && r.IsLetter(x, y)) {
        const bool across = r.Direction == 0;
        // Walks back along the direction to the word's first square, which holds its across or
        // down definition.
        while (!(across ? r.StartsAcross(x, y) : r.StartsDown(x, y)))
            (across ? x : y) -= 1;
        const std::string slot = across ? r.ReadAcrossWord(x, y) : r.ReadDownWord(x, y);
        std::vector<std::string> lines;
        for (const QString& line : definitionEdit->toPlainText().split(QLatin1Char('\n')))
            lines.push_back(ToCp1250(line));
        const std::string lexicon = ToCp1250(lexiconEdit->text());
        std::string word, text;
        if (!resultSelected()) {
            // With no result chosen the slot's own letters are written back, each unknown '?' as a
            // blank, with the edited headword and definition.
            word = ReplaceAll(slot, "?", " ");
            text = PlacedDefinition(lines, {}, ToCp1250(headwordEdit->text()), difficulty(), lexicon);
        } else if (const TFittedHeadword fit = FitHeadwordToWord(ToCp1250(headwordEdit->text()), selectedWord_);
                   fit.found) {
            // Reached only when the edited headword fits the result's word; the part of the
            // headword left over goes into the definition. When it does not fit, word stays empty
            // and the length check below reports that it does not fit.
            word = selectedWord_;
            text = PlacedDefinition(lines, fit.rest, fit.word, difficulty(), lexicon);
        }
        bool differs = false;
        // A letter differs only where the slot already has a known letter; for example slot "A?C"
        // and word "ABD" differ at the third square, while "ABC" does not.
        for (size_t i = 0; i < slot.size() && i < word.size(); ++i)
            differs |= slot[i] != '?' && slot[i] != word[i];
        const auto confirmDifferent = [this] {
            st_.dialogs.Beep();
            return st_.dialogs.Question(this, LanguageText(Text::WriteDifferentWordQuestion),
                                        LanguageText(Text::DifferentLetters), false) == TAnswer::Yes;
        };
        // A word of another length is never written; a differing one only after the user answers
        // yes.
        if (slot.size() != word.size()) {
            st_.dialogs.Beep();
            st_.dialogs.Message(this, LanguageText(Text::WordLengthDiffers), LanguageText(Text::DoesNotFit));
        } else if (!differs || confirmDifferent()) {
            TEdit edit(r); // the definition and the letters: one undo step
            // The definition goes to the word's first square, the one found by the walk back.
            edit.Change<TNBetu>(x, y, [&](TNBetu& square) {
                (across ? square.AcrossDefinition : square.DownDefinition) = text;
            });
            // The step is (1, 0) for an across word and (0, 1) for a down word.
            r.WriteWord(x, y, word, across ? 1 : 0, across ? 0 : 1);
        }
    }
    emit entryDone();
}

// The search is stopped while the lexicon settings are open and requested again afterwards, as the
// lexicons may have changed; without a settings opener nothing happens.
void WordSearchWindow::openSettings()
{
    if (!st_.openLexiconSettings)
        return;
    stopSearch();
    st_.openLexiconSettings(this);
    requestSearch();
}

} // namespace rindo
