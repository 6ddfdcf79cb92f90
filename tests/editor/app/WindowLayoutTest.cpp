// Windows laid out for their texts: every label and button fits its caption in
// both languages, and the new-puzzle dialog is a fixed-size dialog that starts
// in its width field.
#include "EditorFixture.h"

#include "base/LanguageSource.h"
#include "editor/app/AboutBox.h"
#include "editor/clues/ClueEditorDialog.h"
#include "editor/clues/DefinitionsDialog.h"
#include "editor/export/ExportDialog.h"
#include "editor/fill/FillDialog.h"
#include "editor/lexicon/LexiconDialog.h"
#include "editor/newpuzzle/NewPuzzleDialog.h"
#include "editor/print/PrintWindow.h"
#include "editor/settings/ArrowStyleEditor.h"
#include "editor/settings/SettingsDialog.h"
#include "editor/wordsearch/WordSearchWindow.h"
#include "BuildPaths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QLayout>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace rindo::test {
namespace {

TLanguage EnglishLanguage()
{
    std::ifstream in(buildpaths::SourceDir() + "/lang/en.txt", std::ios::binary);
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
        if (!label->isVisibleTo(&window) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), int(label->alignment()),
                                                               label->text());
        if (!label->wordWrap() && (needed.width() > label->width() || needed.height() > label->height()))
            clipped << label->text();
        if (label->wordWrap()) {
            // Wrapping cannot split a word: the widest one must fit.
            int widest = 0;
            for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+"))))
                widest = std::max(widest, label->fontMetrics().horizontalAdvance(word));
            if (widest > label->width() || label->heightForWidth(label->width()) > label->height())
                clipped << label->text();
        }
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&window) && !button->text().isEmpty() &&
            button->fontMetrics().horizontalAdvance(button->text()) > button->width())
            clipped << button->text();
    return clipped;
}

using WindowLayoutTest = EditorTest;

// The clipped texts of every page of the window's tab sheets, each page shown in turn.
QStringList ClippedTextsOnEveryPage(QWidget& window)
{
    QStringList clipped = ClippedTexts(window);
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QApplication::processEvents(); // a page is laid out when first shown
            for (const QString& text : ClippedTexts(window))
                if (!clipped.contains(text))
                    clipped << text;
        }
        tabs->setCurrentIndex(shown);
    }
    return clipped;
}

// CTest runs this also on a screen at 200 % scaling (editor.WindowTextsFitAtDoubleScale).
TEST_F(WindowLayoutTest, EveryLabelAndButtonFitsItsTextInBothLanguages)
{
    const std::pair<const char*, TLanguage> languages[] = {{"Hungarian", Hungarian()}, {"English", EnglishLanguage()}};
    for (const auto& [name, language] : languages) {
        editor->applyCaptions(language.Captions);
        editor->aboutBox->becomeDialog();
        QWidget* windows[] = {editor->aboutBox.get(),        editor->newPuzzleDialog.get(),
                              editor->palette.get(),         editor->wordSearch.get(),
                              editor->fillDialog.get(),      editor->clueEditor.get(),
                              editor->definitionsDialog.get(), editor->exportDialog.get(),
                              editor->arrowStyleEditor.get(), editor->settingsDialog.get(),
                              editor->printWindow.get(),     editor->lexiconDialog.get(),
                              editor->mainWindow.get()};
        for (QWidget* window : windows) {
            window->show();
            const QStringList clipped = ClippedTextsOnEveryPage(*window);
            EXPECT_TRUE(clipped.isEmpty()) << qPrintable(window->objectName()) << " in " << name << ": "
                                           << qPrintable(clipped.join(QStringLiteral(" | ")));
            window->hide();
        }
    }
}

// The row height a list or table gives a line of its text.
int RowHeight(QAbstractItemView& view)
{
    if (auto* table = qobject_cast<QTableView*>(&view))
        return table->verticalHeader()->defaultSectionSize();
    QStyleOptionViewItem option;
    option.initFrom(&view);
    return view.itemDelegate()->sizeHint(option, QModelIndex()).height();
}

// Accents on capitals reach above the font's ascent: every list and table row
// must hold them whole, with a pixel to spare above and below.
TEST_F(WindowLayoutTest, EveryRowHoldsAccentedCapitals)
{
    QWidget* windows[] = {editor->wordSearch.get(),   editor->definitionsDialog.get(), editor->lexiconDialog.get(),
                          editor->printWindow.get(),  editor->exportDialog.get(),      editor->settingsDialog.get(),
                          editor->fillDialog.get(),   editor->clueEditor.get(),        editor->arrowStyleEditor.get(),
                          editor->palette.get(),      editor->mainWindow.get()};
    for (QWidget* window : windows)
        for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
            if (qobject_cast<QHeaderView*>(view))
                continue; // the headers of the tables, which have no rows
            const QFontMetrics metrics(view->font());
            const int ink = metrics.descent() - metrics.tightBoundingRect(QStringLiteral("ÁÉŐÚŰ")).top();
            EXPECT_GE(RowHeight(*view), ink + 2) << qPrintable(window->objectName()) << " "
                                                 << view->metaObject()->className() << " "
                                                 << qPrintable(view->objectName());
        }
}

TEST_F(WindowLayoutTest, TheNewPuzzleDialogHasAFixedSizeAndStartsInTheWidthField)
{
    StartWith({});
    NewPuzzleDialog& dialog = *editor->newPuzzleDialog;
    for (int opening = 0; opening < 2; ++opening) {
        QTimer::singleShot(0, [&dialog] {
            EXPECT_EQ(dialog.focusWidget(), dialog.widthSpinBox);
            EXPECT_EQ(dialog.widthSpinBox->findChild<QLineEdit*>()->selectedText(), dialog.widthSpinBox->text());
            EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
            EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
            const QSize size = dialog.size();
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
