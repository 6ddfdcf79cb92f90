// Replacing a file so that a failure never destroys what was on disk before:
// the new contents go to a temporary file in the same folder, which is renamed
// over the old one only when every byte has been written. A path that is a
// symbolic link replaces the file the link leads to, and the link stays.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace rindo {

// write() fills the open temporary file and returns whether it succeeded.
bool ReplaceFile(const std::string& path, const std::function<bool(std::FILE*)>& write);
bool ReplaceFileContents(const std::string& path, std::string_view contents);

// Why ReplaceFile refuses path before writing anything (a target that is a
// folder, a device or another special file, or links that never end), or ""
// when it does not.
std::string ReplaceRefusal(const std::string& path);

} // namespace rindo
