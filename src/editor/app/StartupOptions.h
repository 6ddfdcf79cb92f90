// The editor's command line: an optional puzzle or style file, the option
// that skips the splash screen, the one that opens a recovery copy, and the
// help and version options. Unknown options are ignored like any other
// parameter the program does not use.
#pragma once

#include <QStringList>

#include <string>
#include <vector>

namespace rindo {

struct TStartupOptions {
    bool splash = true;
    bool help = false;
    bool version = false;
    std::string recover; // the id of a recovery copy to open instead of offering them all
    std::vector<std::string> arguments; // the parameters that are not options, as file-system bytes
};

// arguments starts with the program's name.
TStartupOptions ParseStartupOptions(const QStringList& arguments);
// The same for main's arguments, before any application object exists.
TStartupOptions ParseStartupOptions(int argc, char** argv);
// The --help text, in the interface language when a translation is installed.
QString StartupHelpText();

} // namespace rindo
