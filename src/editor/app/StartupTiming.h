// The time from the program's start to its first painted grid, for measuring
// start-up: logged once under the category "rindo.startup", which is off
// unless turned on, e.g. QT_LOGGING_RULES="rindo.startup=true".
#pragma once

namespace rindo {

void ReportFirstGridPaint();

} // namespace rindo
