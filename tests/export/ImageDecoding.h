// Reading pictures back with ImageMagick, a decoder independent of the writers
// under test, and a scratch folder for the files.
#pragma once

#include "export/RgbImage.h"
#include "InstalledPrograms.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace rindo::test {

// Runs the command through the shell and returns its standard output; if popen fails the result is
// empty, and the exit status is ignored, so callers judge success by the output alone.
inline std::string RunCommand(const std::string& command)
{
    std::string output;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[65536];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

// The picture as 8-bit RGB; extra options go before the file name (for
// example "-density 96" for metafiles).
inline std::optional<TRgbImage> DecodeImage(const std::string& path, const std::string& options = "")
{
    // If convert is not installed, the test records a failure and gets nullopt instead of parsing
    // empty output.
    if (const ::testing::AssertionResult convert = programs::Installed("convert"); !convert) {
        ADD_FAILURE() << convert.message();
        return std::nullopt;
    }
    // "[0]" takes the first frame or page, flattening onto white removes transparency, and the
    // output is 8-bit binary PPM on stdout with errors discarded.
    const std::string ppm =
        RunCommand("convert " + options + " '" + path + "[0]' -background white -flatten -depth 8 ppm:- 2>/dev/null");
    TRgbImage image;
    int maximum = 0, header = 0;
    if (std::sscanf(ppm.c_str(), "P6 %d %d %d%n", &image.Width, &image.Height, &maximum, &header) != 3 ||
        maximum != 255)
        return std::nullopt;
    // %n stores the offset just after the maximum value; for a 7x5 picture the header "P6 7 5 255"
    // is 10 bytes, so the pixels start at 11.
    const size_t start = size_t(header) + 1; // one blank ends the header
    // The size must match exactly: in the example, 11 + 7*5*3 = 116 bytes; truncated or extra
    // output gives nullopt.
    if (ppm.size() != start + size_t(image.Width) * size_t(image.Height) * 3)
        return std::nullopt;
    image.Pixels.assign(ppm.begin() + std::ptrdiff_t(start), ppm.end());
    return image;
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class ScratchFolder {
public:
    // Reads the running test's info, so it must be built inside a test. The name joins suite, test
    // and process id so that parallel runs do not collide, and an old folder of that name is
    // removed first.
    ScratchFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("rindo-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

} // namespace rindo::test
