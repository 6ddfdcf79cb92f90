/*
 * Implements the program's modal boxes on Qt: warnings, yes/no questions, file choosers and the
 * colour picker. Texts and captions arrive in Cp1250 and go through FromCp1250, and chosen file
 * names come back through QFile::encodeName as std::string. A filter of "description|patterns"
 * pairs becomes a Qt name-filter list in QtNameFilters, and BothCases adds upper-case forms of the
 * patterns. The three file methods share RunFileDialog and differ only in file mode. The
 * single-name methods keep the first selection, or nothing when the dialog is cancelled.
 */
#include "editor/QtDialogs.h"

#include "qt/QtColor.h"
#include "qt/QtText.h"

#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace rindo {

namespace {

// Patterns in both cases: puzzles made on other systems often carry upper-case extensions.
QString BothCases(const QString& patterns)
{
    // Pieces are split on ';' and joined with spaces, the separator Qt filters use. For example,
    // "*.bmp;*.jpg" gives "*.bmp *.BMP *.jpg *.JPG". A pattern that is already upper case is not
    // added twice, and empty pieces from ";;" are skipped.
    QStringList all;
    for (const QString& p : patterns.split(';', Qt::SkipEmptyParts)) {
        all << p;
        if (p.toUpper() != p)
            all << p.toUpper();
    }
    return all.join(' ');
}

std::vector<std::string> RunFileDialog(QWidget* parent, const TFileDialogRequest& request, QFileDialog::FileMode mode)
{
    QFileDialog dialog(parent);
    // AnyFile is used only for saving, so it alone gets the save accept mode. Both existing-file
    // modes open.
    dialog.setAcceptMode(mode == QFileDialog::AnyFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    dialog.setNameFilters(QtNameFilters(request.Filter).split(";;"));
    // Qt appends this suffix when the typed name has none; an empty extension adds nothing.
    dialog.setDefaultSuffix(QString::fromStdString(request.DefaultExtension));
    if (!request.ProposedName.empty())
        dialog.selectFile(FromCp1250(request.ProposedName));
    std::vector<std::string> names;
    // A cancelled dialog leaves the vector empty, which FirstName turns into nullopt.
    if (dialog.exec() == QDialog::Accepted)
        for (const QString& name : dialog.selectedFiles())
            names.push_back(QFile::encodeName(name).toStdString());
    return names;
}

std::optional<std::string> FirstName(const std::vector<std::string>& names)
{
    return names.empty() ? std::nullopt : std::optional(names.front());
}

} // namespace

QString QtNameFilters(const std::string& filter)
{
    const QStringList parts = FromCp1250(filter).split('|');
    QStringList filters;
    // Parts are read in pairs. For example, "Pictures|*.bmp" becomes "Pictures (*.bmp *.BMP)". An
    // unpaired last part is dropped, and two filters are joined by ";;".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + " (" + BothCases(parts[i + 1]) + ")";
    return filters.join(";;");
}

QtDialogs::QtDialogs()
{
    // The colour dialog starts with white and fifteen slots of one muted teal.
    QColorDialog::setCustomColor(0, QColor(255, 255, 255));
    // Slot 0 is set above, so this fills every remaining slot up to the count Qt reports.
    for (int i = 1; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, QtColor(0x808022));
}

void QtDialogs::Beep() { QApplication::beep(); }

void QtDialogs::Message(QWidget* parent, const std::string& text, const std::string& caption)
{
    QMessageBox::warning(parent, FromCp1250(caption), FromCp1250(text));
}

TAnswer QtDialogs::Question(QWidget* parent, const std::string& text, const std::string& caption, bool withCancel)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        buttons |= QMessageBox::Cancel;
    switch (QMessageBox::question(parent, FromCp1250(caption), FromCp1250(text), buttons)) {
    case QMessageBox::Yes:
        return TAnswer::Yes;
    case QMessageBox::No:
        return TAnswer::No;
    default:
        // Any other result, such as closing the box, maps to Cancel only when Cancel was offered,
        // so a caller that asked without it never sees TAnswer::Cancel.
        return withCancel ? TAnswer::Cancel : TAnswer::No;
    }
}

std::optional<std::string> QtDialogs::OpenFileName(QWidget* parent, const TFileDialogRequest& request)
{
    return FirstName(RunFileDialog(parent, request, QFileDialog::ExistingFile));
}

std::vector<std::string> QtDialogs::OpenFileNames(QWidget* parent, const TFileDialogRequest& request)
{
    return RunFileDialog(parent, request, QFileDialog::ExistingFiles);
}

std::optional<std::string> QtDialogs::SaveFileName(QWidget* parent, const TFileDialogRequest& request)
{
    return FirstName(RunFileDialog(parent, request, QFileDialog::AnyFile));
}

std::optional<TColor> QtDialogs::ChooseColor(QWidget* parent, TColor initial)
{
    const QColor chosen = QColorDialog::getColor(QtColor(initial), parent);
    // Qt returns an invalid colour when the picker is cancelled.
    if (!chosen.isValid())
        return std::nullopt;
    return ColorOf(chosen);
}

} // namespace rindo
