// The settings dialog's arrow styles: the list of style files, choosing one,
// saving the puzzle's style under a new name, editing and deleting, and the
// three previews.
#include "editor/settings/SettingsDialog.h"

#include "base/LanguageTexts.h"
#include "editor/settings/ArrowStyleEditor.h"
#include "editor/settings/StylePreview.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/Dialogs.h"
#include "files/ArrowStyleFiles.h"
#include "model/Edit.h"
#include "qt/QtText.h"
#include "render/Renderer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace rindo {

// Rebuilds the box from the style files and selects selected, matching case-insensitively, so
// "bold" selects a listed "Bold"; chooseStyle then runs once for the resulting text.
void SettingsDialog::listStyles(const std::string& selected)
{
    {
        // The box's signals are blocked only while it is refilled, so the in-between texts from
        // clear and addItem trigger nothing.
        const QSignalBlocker quiet(styleCombo);
        styleCombo->clear();
        for (const std::string& name : ListArrowStyles(styleFolder))
            styleCombo->addItem(FromCp1250(name));
        const int found = styleCombo->findText(FromCp1250(selected), Qt::MatchFixedString);
        styleCombo->setCurrentIndex(found);
        // A name with no file stays as typed text, so the buttons offer to save it as a new style.
        if (found < 0)
            styleCombo->setEditText(FromCp1250(selected));
    }
    chooseStyle();
}

// Needs an exact match, case included: "bold" typed while "Bold" is listed counts as new, so the
// edit button offers save-as-new and delete is disabled.
bool SettingsDialog::showStyleButtons()
{
    const QString text = styleCombo->currentText();
    if (styleCombo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0) {
        styleEditButton->setText(FromCp1250(LanguageText(Text::SaveAsNewStyle)));
        styleDeleteButton->setEnabled(false);
        return false;
    }
    styleEditButton->setText(FromCp1250(LanguageText(Text::EditStyle)));
    styleDeleteButton->setText(FromCp1250(LanguageText(Text::DeleteStyle)));
    styleDeleteButton->setEnabled(true);
    return true;
}

void SettingsDialog::chooseStyle()
{
    if (!showStyleButtons())
        return;
    const std::string name = ToCp1250(styleCombo->currentText());
    // While loading_ is set the file is not read, and a file that fails to read gives nothing as
    // well; either way the puzzle keeps its style and only the previews are redrawn.
    const auto style = loading_ ? std::nullopt : ReadArrowStyle(ArrowStylePath(styleFolder, name));
    if (style) {
        TEdit edit(rindo_);
        edit.Set(&TRindo::StyleName, StyleNameOfItem(name));
        edit.Set(&TRindo::ArrowStyle, *style);
    }
    drawStylePreviews();
}

// Draws the puzzle's current style text, not the file named in the box, into three 80 by 80 white
// pictures; the arrow picture puts [Right] at y 40 and [RightDown] at y 8 in one image.
void SettingsDialog::drawStylePreviews()
{
    const std::string& style = rindo_.ArrowStyle;
    auto draw = [&](QLabel* preview, auto&& sections) {
        QImage image(80, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        sections(painter);
        // The painter has to finish before the image is copied into the pixmap.
        painter.end();
        preview->setPixmap(QPixmap::fromImage(image));
    };
    TRenderer& r = st_.renderer;
    draw(directionPreview, [&](QPainter& p) { DrawStyleSection(p, r, style, "[Direction]", 40, 40, 0, true, false, clBlack); });
    draw(arrowPreview, [&](QPainter& p) {
        DrawStyleSection(p, r, style, "[Right]", 80, 0, 40, false, false, clBlack);
        DrawStyleSection(p, r, style, "[RightDown]", 80, 0, 8, false, false, clBlack);
    });
    draw(markerPreview, [&](QPainter& p) { DrawStyleSection(p, r, style, "[Marker]", 80, 0, 0, false, false, clBlack); });
}

// An unsafe name stops here, before any file is touched. Afterwards the box is rebuilt with the
// name selected, so a newly written file appears and chooseStyle reads it back into the puzzle; if
// writing failed, the name stays as typed text.
void SettingsDialog::editOrSaveStyle()
{
    const std::string name = ToCp1250(styleCombo->currentText());
    if (!IsSafeStyleName(name)) {
        st_.dialogs.Beep();
        st_.dialogs.Message(this,
                            ToCp1250(QCoreApplication::translate(
                                "SettingsDialog", "A style name cannot be empty or contain \"/\", \"\\\" or \"..\".")),
                            LanguageText(Text::Warning));
        return;
    }
    const bool isNew = styleCombo->findText(styleCombo->currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0;
    if (isNew) {
        if (!WriteArrowStyle(styleFolder, name, rindo_.ArrowStyle))
            st_.dialogs.Message(this, LanguageText(Text::FileNotSaved), LanguageText(Text::SaveError));
    } else if (st_.arrowStyleEditor) {
        st_.arrowStyleEditor->editFile(ArrowStylePath(styleFolder, name));
    }
    listStyles(name);
}

void SettingsDialog::deleteStyle()
{
    const std::string name = ToCp1250(styleCombo->currentText());
    if (st_.dialogs.Question(this, LanguageText(Text::DeleteArrowStyleQuestion), LanguageText(Text::DeleteArrowStyle),
                             false) != TAnswer::Yes)
        return;
    // After the deletion, the puzzle's style is written under a safety name and selected, so the
    // box again names a file that holds the style the puzzle uses.
    DeleteArrowStyle(styleFolder, name);
    DeleteSafetyCopies(styleFolder);
    safetyName_ = SafetyStyleName(rindo_.StyleName);
    WriteArrowStyle(styleFolder, safetyName_, rindo_.ArrowStyle);
    listStyles(safetyName_);
}

} // namespace rindo
