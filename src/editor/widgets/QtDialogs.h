// The modal boxes of the running program, on Qt's message, file and colour dialogs.
#pragma once

#include "editor/widgets/Dialogs.h"

#include <QFileDialog>
#include <QStringList>

class QSettings;

namespace rindo {

// "description|patterns|…" as Qt name filters, one "description (patterns)"
// each, every pattern matching its letters in either case.
QStringList QtNameFilters(const std::string& filter);

class QtDialogs : public Dialogs {
public:
    // The file dialogs open in the folder of the file last opened or saved,
    // which the store keeps between runs.
    explicit QtDialogs(QSettings& store);

    void Beep() override;
    void Message(QWidget* parent, const std::string& text, const std::string& caption) override;
    void UnicodeMessage(QWidget* parent, const QString& text, const std::string& caption) override;
    TAnswer Question(QWidget* parent, const std::string& text, const std::string& caption, bool withCancel) override;
    std::optional<std::string> OpenFileName(QWidget* parent, const TFileDialogRequest& request) override;
    std::vector<std::string> OpenFileNames(QWidget* parent, const TFileDialogRequest& request) override;
    std::optional<std::string> SaveFileName(QWidget* parent, const TFileDialogRequest& request) override;
    std::optional<TColor> ChooseColor(QWidget* parent, TColor initial) override;

private:
    std::vector<std::string> RunFileDialog(QWidget* parent, const TFileDialogRequest& request,
                                           QFileDialog::FileMode mode);

    QSettings& store_;
};

} // namespace rindo
