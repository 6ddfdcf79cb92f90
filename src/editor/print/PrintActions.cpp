// The print window's edit boxes, printing and printer styles.
#include "editor/print/PrintWindow.h"

#include "base/LanguageTexts.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/Dialogs.h"
#include "export/PrintLayout.h"
#include "files/PuzzleFile.h"
#include "model/Edit.h"
#include "qt/PrintDocument.h"
#include "qt/QtText.h"
#include "render/Renderer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QFontComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSpinBox>

#include <optional>
#include <string>

namespace rindo {

namespace {

// The number in the box, or nothing when it holds none.
std::optional<int> Number(const QLineEdit* edit)
{
    // An empty box or one without a number gives nothing, so itemFromControls keeps that field's
    // stored value; " 12 " gives 12.
    bool ok = false;
    const int value = edit->text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

bool HasExtension(const std::string& name, const char* extension)
{
    // The suffix is compared without regard to case, so "style.KVP" counts as a kvp file.
    return QFileInfo(QString::fromStdString(name)).suffix().compare(extension, Qt::CaseInsensitive) == 0;
}

// The printer-style file the user names to open or save; nothing when the
// dialog is cancelled or the name has another extension (said to the user).
std::optional<std::string> AskPrinterStyle(Dialogs& dialogs, QWidget* parent, bool save)
{
    const TFileDialogRequest request{LanguageText(Text::PrinterStyleFilter) + "|*.kvp", "kvp"};
    const auto name = save ? dialogs.SaveFileName(parent, request) : dialogs.OpenFileName(parent, request);
    // A dialog that was cancelled gives no name and passes straight through; a name with another
    // extension is refused with a beep and a warning.
    if (name && !HasExtension(*name, "kvp")) {
        dialogs.Beep();
        dialogs.Message(parent, LanguageText(Text::WrongExtension), LanguageText(Text::Warning));
        return std::nullopt;
    }
    return name;
}

} // namespace

TPageItem PrintWindow::itemFromControls(int n)
{
    // Starts from the stored item, so each box that holds no number leaves its field as it was.
    TPageItem i = item(n);
    if (const auto left = Number(leftEdit))
        i.Left = *left;
    if (const auto top = Number(topEdit))
        i.Top = *top;
    // For a grid the size box is the square size: size 50 on 15 columns gives Width 751;
    // fillControls shows 751 / 15 = 50 again.
    if (const auto size = Number(sizeEdit)) {
        if (IsGridItem(n)) {
            i.Width = *size * GridColumns(rindo_) + 1;
            i.Height = *size * GridRows(rindo_) + 1;
        } else {
            // A text object takes only its width from here; drawObject derives its height from the
            // laid-out text.
            i.Width = *size;
        }
    }
    if (!IsGridItem(n)) {
        i.Text = ToCp1250(textEdit->toPlainText());
        i.FontName = ToCp1250(fontCombo->currentText());
        i.FontSize = fontSizeSpin->value();
        // checkedId is -1 when no alignment button is checked, which is stored as 0.
        i.Alignment = std::max(0, alignment->checkedId());
        i.Bold = boldCheck->isChecked();
        i.NewLine = newLineCheck->isChecked();
    }
    return i;
}

void PrintWindow::storeEdits()
{
    const int n = activeObject();
    // updating_ is set while redrawPage refills the boxes, so signals the refill sets off do not
    // write the half-filled boxes back.
    if (n < 0 || updating_)
        return;
    // Redrawing afterwards recomputes a text object's height and refreshes the boxes from the
    // stored item.
    TEdit(rindo_).SetPageItem(n, itemFromControls(n));
    redrawPage();
}

void PrintWindow::storeText()
{
    const int n = activeObject();
    // Grids and objects not placed on a page have no text to keep.
    if (n < 0 || updating_ || IsGridItem(n) || item(n).Page == 0)
        return;
    TPageItem i = item(n);
    i.Text = ToCp1250(textEdit->toPlainText());
    TEdit(rindo_).SetPageItem(n, i);
}

void PrintWindow::removeActiveObject()
{
    const int n = activeObject();
    if (n < 0)
        return;
    TPageItem i = item(n);
    i.Page = 0;
    TEdit(rindo_).SetPageItem(n, i);
}

bool PrintWindow::printPages(const std::vector<int>& pages)
{
    // An empty page list or a cancelled print dialog returns false without printing.
    if (pages.empty() || !choosePrinter(*printer))
        return false;
    printer->setDocName(QStringLiteral("Pelko\u00B4s Rindo"));
    const bool printed = PrintPages(st_.renderer, *printer, pages);
    // The print dialog may have changed the printer or paper, so the preview is rescaled to it.
    adaptToPrinter();
    redrawPage();
    return printed;
}

void PrintWindow::printCurrentPage()
{
    // A page with no objects on it is not printed.
    if (PageHasItems(rindo_, currentPage))
        printPages({currentPage});
}

// When no page is used the list is empty and printPages does nothing.
void PrintWindow::printAllPages() { printPages(UsedPages(rindo_)); }

void PrintWindow::loadPrinterStyle()
{
    const auto name = AskPrinterStyle(st_.dialogs, this, false);
    if (!name)
        return;
    switch (LoadPrinterStyle(rindo_, *name)) {
    case TPrinterStyleLoad::Loaded:
        break;
    case TPrinterStyleLoad::NotAPrinterStyle:
        st_.dialogs.Beep();
        st_.dialogs.Message(this,
                            ToCp1250(tr("This file is not a printer style. The page layout was left as it was.")),
                            LanguageText(Text::LoadError));
        break;
    case TPrinterStyleLoad::Unreadable:
        st_.dialogs.Beep();
        st_.dialogs.Message(this, LanguageText(Text::FileNotLoaded), LanguageText(Text::LoadError));
        break;
    }
}

void PrintWindow::savePrinterStyle()
{
    const auto name = AskPrinterStyle(st_.dialogs, this, true);
    if (!name)
        return;
    // Saves the layout to the chosen file as a printer style.
    if (!SaveToFile(rindo_, *name, ftPrinterStyle)) {
        st_.dialogs.Beep();
        st_.dialogs.Message(this, LanguageText(Text::FileNotSaved), LanguageText(Text::SaveError));
    }
}

} // namespace rindo
