// Windows laid out for their texts: every label and button fits its caption in
// both languages, and the new-puzzle dialog is a fixed-size dialog that starts
// in its width field.
#include "EditorFixture.h"

#include "base/LanguageSource.h"
#include "editor/AboutBox.h"
#include "editor/NewPuzzleDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace rindo::test {
namespace {

// Reads the English language source from the source tree and parses it. A parse failure is
// recorded with the parser's message, but the function still returns, so the layout test runs on
// with whatever was parsed.
TLanguage EnglishLanguage()
{
    std::ifstream in(RINDO_SOURCE_DIR "/lang/en.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    TLanguage parsed;
    std::string error;
    EXPECT_TRUE(ParseLanguageSource(text.str(), parsed, error)) << error;
    return parsed;
}

// Every visible label and button of the window that is narrower than its text.
QStringList ClippedTexts(QWidget& window)
{
    QStringList clipped;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // Labels that show a picture have no caption to measure. isVisibleTo asks whether the
        // label would show when the window does, so labels hidden inside the window are skipped.
        if (!label->isVisibleTo(&window) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        // The 2000 by 2000 box is only a bound. With the label's alignment flags, the result is
        // the width and height the text takes when drawn, line breaks in the text included.
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), int(label->alignment()),
                                                               label->text());
        // A label that does not wrap is clipped if either side of the text overflows it.
        if (!label->wordWrap() && (needed.width() > label->width() || needed.height() > label->height()))
            clipped << label->text();
        if (label->wordWrap()) {
            // Wrapping cannot split a word: the widest one must fit.
            int widest = 0;
            for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+"))))
                widest = std::max(widest, label->fontMetrics().horizontalAdvance(word));
            // heightForWidth gives the height the wrapped text needs at the label's present width.
            // More than the label has means its last lines are cut.
            if (widest > label->width() || label->heightForWidth(label->width()) > label->height())
                clipped << label->text();
        }
    }
    // Buttons are checked on width only: the bare text advance against the whole button width, so
    // padding and any icon are not counted.
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&window) && !button->text().isEmpty() &&
            button->fontMetrics().horizontalAdvance(button->text()) > button->width())
            clipped << button->text();
    return clipped;
}

using WindowLayoutTest = EditorTest;

TEST_F(WindowLayoutTest, EveryLabelAndButtonFitsItsTextInBothLanguages)
{
    // Both languages go through the same editor one after the other, and the captions are applied
    // before each round.
    for (const TLanguage& language : {Hungarian(), EnglishLanguage()}) {
        editor->applyCaptions(language.Captions);
        editor->aboutBox->becomeDialog();
        QWidget* windows[] = {editor->aboutBox.get(), editor->newPuzzleDialog.get(), editor->palette.get()};
        for (QWidget* window : windows) {
            // Each window is shown so its layout gives widgets their real sizes. It is hidden
            // again afterwards so the next round starts from the same state. The object name tells
            // which window failed.
            window->show();
            EXPECT_EQ(ClippedTexts(*window), QStringList()) << qPrintable(window->objectName());
            window->hide();
        }
    }
}

TEST_F(WindowLayoutTest, TheNewPuzzleDialogHasAFixedSizeAndStartsInTheWidthField)
{
    StartWith({});
    NewPuzzleDialog& dialog = *editor->newPuzzleDialog;
    // The dialog is opened twice. Before rejecting, the first opening moves focus to the height
    // field, so the second opening proves that focus and the selection are set on every opening,
    // not only on the first.
    for (int opening = 0; opening < 2; ++opening) {
        // A zero timer fires once exec's event loop runs, that is while the dialog is open. reject
        // then ends exec.
        QTimer::singleShot(0, [&dialog] {
            EXPECT_EQ(dialog.focusWidget(), dialog.widthSpinBox);
            // The spin box's whole text must be selected, so typing a number replaces it.
            EXPECT_EQ(dialog.widthSpinBox->findChild<QLineEdit*>()->selectedText(), dialog.widthSpinBox->text());
            EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
            EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
            const QSize size = dialog.size();
            // The resize by 200 by 150 must have no effect, because the minimum and maximum sizes
            // are equal.
            dialog.resize(size + QSize(200, 150));
            EXPECT_EQ(dialog.size(), size);
            dialog.heightSpinBox->setFocus(); // the next opening must move it back
            dialog.reject();
        });
        dialog.exec();
    }
}

} // namespace
} // namespace rindo::test
