// The program's version, set in one place: the project's version in CMake.
#pragma once

namespace rindo {

const char* ProgramVersion(); // "3.0.0"

} // namespace rindo
