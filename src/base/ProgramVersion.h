// The program's version, shown in the about box and written with the files
// that must tell which program made them.
#pragma once

namespace rindo {

inline constexpr char ProgramVersion[] = "3.0.0";

} // namespace rindo
