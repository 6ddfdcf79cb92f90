// Replacing a file so that a failure never destroys what was on disk before:
// the new contents go to a temporary file in the same folder, which is renamed
// over the old one only when every byte has been written.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace rindo {

// write() fills the open temporary file and returns whether it succeeded.
bool ReplaceFile(const std::string& path, const std::function<bool(std::FILE*)>& write);
bool ReplaceFileContents(const std::string& path, std::string_view contents);

} // namespace rindo
