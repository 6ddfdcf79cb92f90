/*
 * Implements the modal boxes with Qt's standard dialogs, turning code page 1250 texts into Qt
 * strings on the way in. Every file box goes through RunFileDialog, which turns the pipe-separated
 * filter into Qt name filters with case-free patterns. It starts in the request's folder or in the
 * last one stored in the settings, and returns the chosen names in the file system's encoding. The
 * single-file calls keep only the first of those names.
 */
#include "editor/widgets/QtDialogs.h"

#include "qt/QtColor.h"
#include "qt/QtText.h"

#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStringList>

namespace rindo {

namespace {

// The settings key of the folder where the last file box without a folder of its own ended.
constexpr const char* LastFolderValue = "Dialogs/LastFolder";

// A pattern that matches its letters in either case ("*.kvw" -> "*.[kK][vV][wW]"):
// puzzles made on other systems often carry upper-case extensions.
QString AnyCase(const QString& pattern)
{
    QString any;
    for (const QChar c : pattern)
        any += c.isLetter() ? QStringLiteral("[%1%2]").arg(c.toLower(), c.toUpper()) : QString(c);
    return any;
}

std::optional<std::string> FirstName(const std::vector<std::string>& names)
{
    return names.empty() ? std::nullopt : std::optional(names.front());
}

} // namespace

// Reads description and pattern pairs: "Puzzles|*.kvw;*.txt" gives "Puzzles (*.[kK][vV][wW]
// *.[tT][xX][tT])". A last description without patterns is dropped, and empty patterns from a
// doubled ';' are skipped.
QStringList QtNameFilters(const std::string& filter)
{
    const QStringList parts = FromCp1250(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts))
            patterns << AnyCase(p);
        filters << parts[i] + " (" + patterns.join(' ') + ")";
    }
    return filters;
}

QtDialogs::QtDialogs(QSettings& store) : store_(store)
{
    // The colour dialog starts with white and fifteen slots of one muted teal.
    QColorDialog::setCustomColor(0, QColor(255, 255, 255));
    // Slot 0 already holds white; the loop fills the rest, however many slots Qt offers.
    for (int i = 1; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, QtColor(0x808022));
}

std::vector<std::string> QtDialogs::RunFileDialog(QWidget* parent, const TFileDialogRequest& request,
                                                 QFileDialog::FileMode mode)
{
    QFileDialog dialog(parent);
    // Only saving passes AnyFile, so that mode alone picks the save buttons.
    dialog.setAcceptMode(mode == QFileDialog::AnyFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    // The descriptions of the language file already name their patterns; the
    // dialog shows them as they are and keeps the any-case patterns to itself.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(QtNameFilters(request.Filter));
    dialog.setDefaultSuffix(QString::fromStdString(request.DefaultExtension));
    const bool ownFolder = !request.Folder.empty();
    const QString folder = ownFolder ? QFile::decodeName(request.Folder.c_str()) : store_.value(LastFolderValue).toString();
    // When no folder is stored, or the one stored no longer exists, the dialog keeps its own
    // starting folder.
    if (QFileInfo(folder).isDir())
        dialog.setDirectory(folder);
    if (!request.ProposedName.empty())
        dialog.selectFile(FromCp1250(request.ProposedName));
    std::vector<std::string> names;
    if (dialog.exec() != QDialog::Accepted)
        return names;
    for (const QString& name : dialog.selectedFiles())
        names.push_back(QFile::encodeName(name).toStdString());
    // A dialog with a folder of its own (the styles) leaves the puzzles' last folder.
    if (!names.empty() && !ownFolder)
        store_.setValue(LastFolderValue, QFileInfo(dialog.selectedFiles().first()).absolutePath());
    return names;
}

void QtDialogs::Beep() { QApplication::beep(); }

void QtDialogs::Message(QWidget* parent, const std::string& text, const std::string& caption)
{
    QMessageBox::warning(parent, FromCp1250(caption), FromCp1250(text));
}

void QtDialogs::UnicodeMessage(QWidget* parent, const QString& text, const std::string& caption)
{
    QMessageBox::warning(parent, FromCp1250(caption), text);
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
        // Any other result, such as closing the box without a button, counts as Cancel only when
        // Cancel was offered, otherwise as No.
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
    // An invalid colour means the user cancelled.
    const QColor chosen = QColorDialog::getColor(QtColor(initial), parent);
    if (!chosen.isValid())
        return std::nullopt;
    return ColorOf(chosen);
}

} // namespace rindo
