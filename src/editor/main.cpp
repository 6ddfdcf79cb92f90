#include "base/Version.h"
#include "editor/app/Startup.h"
#include "editor/app/StartupOptions.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // The help and the version need no window system: they are printed before
    // one is asked for.
    const rindo::TStartupOptions options = rindo::ParseStartupOptions(argc, argv);
    if (options.version) {
        std::printf("rindo %s\n", rindo::ProgramVersion());
        return 0;
    }
    if (options.help) {
        QCoreApplication app(argc, argv);
        return rindo::PrintHelp(app);
    }
    QApplication app(argc, argv);
    return rindo::RunEditor(app);
}
