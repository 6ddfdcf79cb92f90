// Programs the tests start to read our files the way their users' programs
// do. A missing one fails the test with one line naming its Debian package,
// looked up in the package table of tools/install-deps.sh.
#pragma once

#include "BuildPaths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace programs {

// The package of the install script's table that lists program among its
// commands; the table stands between the lines "...<<'TABLE'" and "TABLE".
inline std::string PackageOf(const std::string& program)
{
    std::ifstream script(buildpaths::SourceDir() + "/tools/install-deps.sh");
    bool inTable = false;
    for (std::string line; std::getline(script, line);) {
        if (line == "TABLE")
            break;
        if (!inTable) {
            inTable = line.ends_with("<<'TABLE'");
            continue;
        }
        // "package command..." with "#" comments; a "?" marks an optional package.
        std::istringstream fields(line.substr(0, line.find('#')));
        std::string package, command;
        fields >> package;
        while (fields >> command)
            if (command == program)
                return package.substr(0, package.find('?'));
    }
    return "none listed in tools/install-deps.sh";
}

// ASSERT_TRUE(programs::Installed("pdftotext")) before a test starts the program.
inline ::testing::AssertionResult Installed(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0)
            return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << program << " is not installed: install the Debian package "
                                         << PackageOf(program);
}

} // namespace programs
