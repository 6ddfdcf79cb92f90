#include "base/Version.h"

namespace rindo {

// RINDO_VERSION comes from the build (src/CMakeLists.txt), for this file only.
const char* ProgramVersion() { return RINDO_VERSION; }

} // namespace rindo
