// Fonts and image plugins need a GUI application; the commands that draw run
// one on the offscreen platform.
#pragma once

#include <QGuiApplication>

#include <memory>

namespace rindo::cli {

// Null when an application is running already.
std::unique_ptr<QGuiApplication> StartOffscreenApplication();

} // namespace rindo::cli
