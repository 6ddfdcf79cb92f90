#pragma once
// Where the tests and benchmarks find the source tree, the build's data folder
// and the command-line tool. The values come from one small generated source
// file, so that no other object holds the paths of this checkout and a clone
// elsewhere reuses every other compiled object.
#include <string>

namespace buildpaths {

std::string SourceDir();
std::string DataDir();
std::string CliProgram(); // empty when the build has no command-line tool

} // namespace buildpaths
