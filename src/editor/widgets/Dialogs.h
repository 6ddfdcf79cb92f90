// Everything the windows ask the user in a modal box: messages, questions,
// file, picture and colour choices. The program uses the Qt boxes; tests answer
// through an implementation of their own.
#pragma once

#include "qt/QtText.h"
#include "render/Canvas.h"

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace rindo {

enum class TAnswer { Yes, No, Cancel };

// One use of a file dialog. Filter is "description|patterns|description|patterns",
// patterns separated by ';'; DefaultExtension is without the dot, empty for none.
struct TFileDialogRequest {
    std::string Filter;
    std::string DefaultExtension;
    std::string ProposedName{}; // code page 1250; most dialogs start without one
    std::string Folder{};       // a file-system path to start in; empty: the last folder used
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void Beep() = 0;
    // Texts in code page 1250.
    virtual void Message(QWidget* parent, const std::string& text, const std::string& caption) = 0;
    // A text that may name a character the code page lacks; by default shown
    // through Message, with such characters as '?'.
    virtual void UnicodeMessage(QWidget* parent, const QString& text, const std::string& caption)
    {
        Message(parent, ToCp1250(text), caption);
    }
    virtual TAnswer Question(QWidget* parent, const std::string& text, const std::string& caption,
                             bool withCancel) = 0;
    // File names are the file system's own; nothing when the user cancels.
    virtual std::optional<std::string> OpenFileName(QWidget* parent, const TFileDialogRequest& request) = 0;
    // Several files at once; none when the user cancels.
    virtual std::vector<std::string> OpenFileNames(QWidget* parent, const TFileDialogRequest& request) = 0;
    virtual std::optional<std::string> SaveFileName(QWidget* parent, const TFileDialogRequest& request) = 0;
    virtual std::optional<TColor> ChooseColor(QWidget* parent, TColor initial) = 0;
};

} // namespace rindo
