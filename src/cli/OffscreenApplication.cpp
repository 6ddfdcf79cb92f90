/*
 * Starts a QGuiApplication on the offscreen platform unless one is already running. A
 * QT_QPA_PLATFORM that is already set is kept, and argc and argv are static so they outlive the
 * application.
 */
#include "cli/OffscreenApplication.h"

namespace rindo::cli {

std::unique_ptr<QGuiApplication> StartOffscreenApplication()
{
    if (QGuiApplication::instance())
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "rindo-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace rindo::cli
