// Programs the tests start to read our files the way their users' programs
// do. A missing one fails the test with one line naming its Debian package,
// looked up in tools/packages.txt.
#pragma once

#include "BuildPaths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace programs {

// The package of tools/packages.txt that lists program among its commands.
inline std::string PackageOf(const std::string& program)
{
    std::ifstream table(buildpaths::SourceDir() + "/tools/packages.txt");
    for (std::string line; std::getline(table, line);) {
        // "package command..." with "#" comments; a "?" marks an optional package.
        std::istringstream fields(line.substr(0, line.find('#')));
        std::string package, command;
        fields >> package;
        while (fields >> command)
            if (command == program)
                return package.substr(0, package.find('?'));
    }
    return "none listed in tools/packages.txt";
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
