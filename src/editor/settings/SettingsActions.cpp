// What the settings dialog's controls do: fill from the puzzle, store into it,
// colours, the title file and the operations on the whole grid.
#include "editor/settings/SettingsDialog.h"

#include "base/LanguageTexts.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/Dialogs.h"
#include "files/ArrowStyleFiles.h"
#include "files/TitleFile.h"
#include "model/Edit.h"
#include "qt/QtColor.h"
#include "qt/QtText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <utility>

namespace rindo {

namespace {

// The line width typed, or the old one kept within minimum..maximum.
int32_t LineWidth(const QString& text, int32_t old, int minimum, int base, int factor, int maximum)
{
    // Typed text is trimmed and read as a whole number, then mapped to base + factor × value.
    // Anything unreadable keeps the old value, clamped to minimum..maximum. For example, dash text
    // "3" gives 1 + 2 × 3 = 7, and unreadable thin-line text with an old width of 3 gives 5.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? base + factor * value : std::clamp(old, minimum, maximum);
}

void SetChecked(QCheckBox* box, bool on) { box->setChecked(on); }

} // namespace

// The order matters. Old safety copies are deleted first, then the puzzle's own style is written
// under a fresh safety name, so the style list can show and select it. loading_ stays set while
// the list and the controls are filled, so the handlers their signals reach return early.
// enableTypeControls is then run once by hand.
void SettingsDialog::showEvent(QShowEvent* event)
{
    DeleteSafetyCopies(styleFolder);
    safetyName_ = SafetyStyleName(rindo_.StyleName);
    WriteArrowStyle(styleFolder, safetyName_, rindo_.ArrowStyle);
    loading_ = true; // showing the puzzle's own style and values stores nothing
    listStyles(safetyName_);
    fillFromPuzzle();
    loading_ = false;
    showColours();
    enableTypeControls();
    QDialog::showEvent(event);
}

// Titles, fonts and lines, and types are stored under one outer TEdit. The inner block closes that
// edit before the safety style file is deleted.
void SettingsDialog::hideEvent(QHideEvent* event)
{
    {
        TEdit closing(rindo_); // what closing stores is one step
        storeTitles();
        storeFontsAndLines();
        storeTypes();
    }
    DeleteArrowStyle(styleFolder, safetyName_);
    QDialog::hideEvent(event);
}

// This only sets widgets. Every handler it triggers that checks loading_ returns early, because
// showEvent sets loading_ around this call.
void SettingsDialog::fillFromPuzzle()
{
    TRindo& r = rindo_;
    SetChecked(generalCheck, r.TypeGeneral);
    SetChecked(italianCheck, r.TypeItalian);
    SetChecked(italianCombinedCheck, r.ItalianCombined);
    // Clamping keeps the lookup within the three button ids RadioItems made. Any nonzero label
    // style selects the second button.
    acrossMode->button(std::clamp(r.ItalianAcrossMode, 0, 2))->setChecked(true);
    downMode->button(std::clamp(r.ItalianDownMode, 0, 2))->setChecked(true);
    rowLabels->button(r.RowLabelStyle ? 1 : 0)->setChecked(true);
    columnLabels->button(r.ColumnLabelStyle ? 1 : 0)->setChecked(true);
    SetChecked(wordListCheck, r.TypeWordList);
    SetChecked(wordListSortedCheck, r.WordListSorted);
    SetChecked(wordListCapitalsCheck, r.WordListCapitals);
    wordListExtraEdit->setText(FromCp1250(r.WordListExtra));
    SetChecked(capitalInitialCheck, r.CapitalInitial);
    SetChecked(allCapitalsCheck, r.AllCapitals);
    SetChecked(fullStopCheck, r.FullStop);
    titleEdit->setText(FromCp1250(r.PageItems[TitleItem - 1].Text));
    introEdit->setText(FromCp1250(r.PageItems[IntroItem - 1].Text));
    letterFontCombo->setEditText(FromCp1250(r.LetterFont));
    clueFontCombo->setEditText(FromCp1250(r.ClueFont));
    numberFontCombo->setEditText(FromCp1250(r.NumberFont));
    markFontCombo->setEditText(FromCp1250(r.MarkFont));
    letterSizeSpin->setValue(r.LetterSize);
    numberSizeSpin->setValue(r.NumberSize);
    markSizeSpin->setValue(r.MarkSize);
    clueRowsSpin->setValue(r.ClueRows);
    thinLineEdit->setText(QString::number(r.ThinLine));
    thickLineEdit->setText(QString::number(r.ThickLine));
    // This is the inverse of LineWidth's 1 + 2 × n for the dash count: a DashCount of 7 shows as
    // 3.
    dashEdit->setText(QString::number((r.DashCount - 1) / 2));
    const TViewOptions& v = r.SolutionView;
    // Boxes are checked only for the exact values storeSolutionView writes for the checked state.
    // For example, a NumberMode of 0 or 2 leaves the numbers box unchecked.
    SetChecked(colorsCheck, v.ShowColors == 1);
    SetChecked(lineStylesCheck, v.LineMode == 0);
    SetChecked(numbersCheck, v.NumberMode == 1);
    SetChecked(markersCheck, v.HideMarkers == 0);
    SetChecked(arrowsCheck, v.HideArrows == 0);
    SetChecked(cluesCheck, v.HideClues == 0);
}

// This does nothing while loading_ is set; showEvent calls it once afterwards. For example,
// Italian on, combined off and across mode id 1 enables the across and row-label groups. Turning
// combined on disables all four mode and label groups.
void SettingsDialog::enableTypeControls()
{
    if (loading_)
        return;
    const bool italian = italianCheck->isChecked();
    for (QCheckBox* box : {capitalInitialCheck, allCapitalsCheck, fullStopCheck})
        box->setEnabled(italian || generalCheck->isChecked());
    italianCombinedCheck->setEnabled(italian);
    const bool separate = italian && !italianCombinedCheck->isChecked();
    acrossModeGroup->setEnabled(separate);
    downModeGroup->setEnabled(separate);
    rowLabelGroup->setEnabled(separate && acrossMode->checkedId() == 1);
    columnLabelGroup->setEnabled(separate && downMode->checkedId() == 1);
    for (QWidget* w : std::initializer_list<QWidget*>{wordListSortedCheck, wordListCapitalsCheck, wordListExtraEdit})
        w->setEnabled(wordListCheck->isChecked());
}

// Writes every type control into the puzzle in one edit; hideEvent calls it. checkedId gives the
// button ids 0 to 2 that RadioItems assigned.
void SettingsDialog::storeTypes()
{
    TEdit edit(rindo_);
    edit.Set(&TRindo::TypeGeneral, generalCheck->isChecked());
    edit.Set(&TRindo::TypeItalian, italianCheck->isChecked());
    edit.Set(&TRindo::ItalianCombined, italianCombinedCheck->isChecked());
    edit.Set(&TRindo::ItalianAcrossMode, acrossMode->checkedId());
    edit.Set(&TRindo::ItalianDownMode, downMode->checkedId());
    edit.Set(&TRindo::RowLabelStyle, rowLabels->checkedId());
    edit.Set(&TRindo::ColumnLabelStyle, columnLabels->checkedId());
    edit.Set(&TRindo::TypeWordList, wordListCheck->isChecked());
    edit.Set(&TRindo::WordListSorted, wordListSortedCheck->isChecked());
    edit.Set(&TRindo::WordListCapitals, wordListCapitalsCheck->isChecked());
    edit.Set(&TRindo::WordListExtra, ToCp1250(wordListExtraEdit->text()));
    edit.Set(&TRindo::CapitalInitial, capitalInitialCheck->isChecked());
    edit.Set(&TRindo::AllCapitals, allCapitalsCheck->isChecked());
    edit.Set(&TRindo::FullStop, fullStopCheck->isChecked());
}

// Each page item is copied whole and only its Text is replaced, so its other fields are kept.
// Items are numbered from 1, hence n - 1.
void SettingsDialog::storeTitles()
{
    TEdit edit(rindo_);
    for (auto [n, box] : {std::pair{TitleItem, titleEdit}, {IntroItem, introEdit}}) {
        TPageItem item = rindo_.PageItems[size_t(n - 1)];
        item.Text = ToCp1250(box->text());
        edit.SetPageItem(n, item);
    }
}

// Thin and thick lines take the typed number as it is, while the dash box holds n and stores 1 + 2
// × n. The inner block ends the edit before the style previews are redrawn.
void SettingsDialog::storeFontsAndLines()
{
    {
        TEdit edit(rindo_);
        edit.Set(&TRindo::LetterFont, ToCp1250(letterFontCombo->currentText()));
        edit.Set(&TRindo::ClueFont, ToCp1250(clueFontCombo->currentText()));
        edit.Set(&TRindo::NumberFont, ToCp1250(numberFontCombo->currentText()));
        edit.Set(&TRindo::MarkFont, ToCp1250(markFontCombo->currentText()));
        edit.Set(&TRindo::ThinLine, LineWidth(thinLineEdit->text(), rindo_.ThinLine, 5, 0, 1, 100));
        edit.Set(&TRindo::ThickLine, LineWidth(thickLineEdit->text(), rindo_.ThickLine, 5, 0, 1, 100));
        edit.Set(&TRindo::DashCount, LineWidth(dashEdit->text(), rindo_.DashCount, 5, 1, 2, 100));
    }
    drawStylePreviews();
}

// Does nothing while loading_ is set. ClueRows is narrowed to uint8_t; its spin box allows only 1
// to 6.
void SettingsDialog::storeSizes()
{
    if (loading_)
        return;
    TEdit edit(rindo_);
    edit.Set(&TRindo::ClueRows, uint8_t(clueRowsSpin->value()));
    edit.Set(&TRindo::LetterSize, letterSizeSpin->value());
    edit.Set(&TRindo::NumberSize, numberSizeSpin->value());
    edit.Set(&TRindo::MarkSize, markSizeSpin->value());
}

// Maps a panel index to a colour member, in the order the appearance page builds its panels. index
// must be 0 to 7.
TColor TRindo::* SettingsDialog::colourSetting(int index)
{
    static constexpr TColor TRindo::*settings[] = {&TRindo::LetterColor, &TRindo::ClueColor,  &TRindo::NumberColor,
                                                   &TRindo::MarkColor,   &TRindo::BlackColor, &TRindo::LineColor,
                                                   &TRindo::CircleColor, &TRindo::ArrowColor};
    return settings[index];
}

void SettingsDialog::chooseColour(int index)
{
    // A cancelled colour dialog changes nothing, but the panels and previews are redrawn either
    // way.
    if (const auto colour = st_.dialogs.ChooseColor(this, rindo_.*colourSetting(index)))
        TEdit(rindo_).Set(colourSetting(index), *colour);
    showColours();
    drawStylePreviews();
}

void SettingsDialog::showColours()
{
    for (size_t i = 0; i < colourPanels.size(); ++i) {
        // The caption colour XORs each channel with a fixed mask: black (0,0,0) gets a caption of
        // (127,191,223), and white gets (128,64,32).
        const TColor colour = rindo_.*colourSetting(int(i));
        // The caption in the colour's complement stays readable on any panel.
        const TColor caption = RGBColor(RedOf(colour) ^ 127, GreenOf(colour) ^ 191, BlueOf(colour) ^ 223);
        colourPanels[i]->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                           .arg(QtColor(colour).name(), QtColor(caption).name()));
        // The raw TColor is also kept as the panel's "color" property.
        colourPanels[i]->setProperty("color", colour);
    }
}

// Maps the six boxes back onto a copy of the current view options and stores the copy as one Set.
// An unchecked numbers box gives NumberMode 2, and an unchecked line-styles box gives LineMode 1.
void SettingsDialog::storeSolutionView()
{
    if (loading_)
        return;
    TViewOptions v = rindo_.SolutionView;
    v.ShowColors = colorsCheck->isChecked();
    v.LineMode = lineStylesCheck->isChecked() ? 0 : 1;
    v.NumberMode = numbersCheck->isChecked() ? 1 : 2;
    v.HideMarkers = !markersCheck->isChecked();
    v.HideArrows = !arrowsCheck->isChecked();
    v.HideClues = !cluesCheck->isChecked();
    TEdit(rindo_).Set(&TRindo::SolutionView, v);
}

TScope SettingsDialog::scope() const
{
    // Across takes precedence over down; with neither checked, the scope is both.
    return acrossScope->isChecked() ? TScope::Across : downScope->isChecked() ? TScope::Down : TScope::Both;
}

// The operation receives the puzzle itself and the scope chosen on the bulk page.
void SettingsDialog::runBulk(void (*operation)(TRindo&, TScope, bool), bool on)
{
    operation(rindo_, scope(), on);
}

void SettingsDialog::runBulkAll(void (*operation)(TRindo&, bool), bool on)
{
    operation(rindo_, on);
}

// Only a successful read changes anything: the puzzle receives the lines through SetTitleLines,
// and both edits then show them.
void SettingsDialog::loadTitleFile()
{
    const TFileDialogRequest request{LanguageText(Text::TextFilter) + "|*.txt", "txt"};
    const auto name = st_.dialogs.OpenFileName(this, request);
    if (!name)
        return;
    TTitleLines lines;
    if (!ReadTitleFile(*name, lines)) {
        st_.dialogs.Message(this, LanguageText(Text::TitleNotLoaded), LanguageText(Text::Warning));
        return;
    }
    SetTitleLines(rindo_, lines);
    titleEdit->setText(FromCp1250(lines.title));
    introEdit->setText(FromCp1250(lines.introduction));
}

// The lines written come from the puzzle through TitleLinesOf. A cancelled dialog writes nothing,
// and a failed write gives a warning.
void SettingsDialog::saveTitleFile()
{
    const TFileDialogRequest request{LanguageText(Text::TextFilter) + "|*.txt", "txt"};
    const auto name = st_.dialogs.SaveFileName(this, request);
    if (!name)
        return;
    if (!WriteTitleFile(*name, TitleLinesOf(rindo_)))
        st_.dialogs.Message(this, LanguageText(Text::TitleNotSaved), LanguageText(Text::Warning));
}

} // namespace rindo
