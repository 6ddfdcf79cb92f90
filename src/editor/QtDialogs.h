// The modal boxes of the running program, on Qt's message, file and colour dialogs.
#pragma once

#include "editor/Dialogs.h"

#include <QString>

namespace rindo {

// "description|patterns|…" as a Qt name filter list ("description (patterns);;…").
QString QtNameFilters(const std::string& filter);

class QtDialogs : public Dialogs {
public:
    QtDialogs();

    void Beep() override;
    void Message(QWidget* parent, const std::string& text, const std::string& caption) override;
    TAnswer Question(QWidget* parent, const std::string& text, const std::string& caption, bool withCancel) override;
    std::optional<std::string> OpenFileName(QWidget* parent, const TFileDialogRequest& request) override;
    std::vector<std::string> OpenFileNames(QWidget* parent, const TFileDialogRequest& request) override;
    std::optional<std::string> SaveFileName(QWidget* parent, const TFileDialogRequest& request) override;
    std::optional<TColor> ChooseColor(QWidget* parent, TColor initial) override;
};

} // namespace rindo
