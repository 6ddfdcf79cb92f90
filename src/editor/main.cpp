#include "editor/app/Startup.h"
#include "editor/app/StartupOptions.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The help needs no window system: it is printed before one is asked for.
    if (rindo::AsksForHelp(argc, argv)) {
        QCoreApplication app(argc, argv);
        return rindo::PrintHelp(app);
    }
    QApplication app(argc, argv);
    return rindo::RunEditor(app);
}
