#include "editor/app/StartupTiming.h"

#include <QLoggingCategory>

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace rindo {

namespace {

Q_LOGGING_CATEGORY(startupLog, "rindo.startup", QtWarningMsg)

// Milliseconds since the kernel started this process (so the loading of the
// libraries counts too); -1 where the system does not say.
long MillisecondsSinceProcessStart()
{
    std::ifstream in("/proc/self/stat");
    const std::string stat{std::istreambuf_iterator<char>(in), {}};
    // The command name in brackets may hold blanks; the fields after it are plain.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    for (int n = 3; n < 22; ++n) // up to the start time, field 22
        fields >> field;
    unsigned long long startTicks = 0;
    timespec now{};
    if (!(fields >> startTicks) || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return -1;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    return long(now.tv_sec * 1000 + now.tv_nsec / 1000000) - long(startTicks * 1000 / ticksPerSecond);
}

long ProcessCpuMilliseconds()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return long(used.tv_sec * 1000 + used.tv_nsec / 1000000);
}

} // namespace

void ReportFirstGridPaint()
{
    static bool reported = false;
    if (reported || !startupLog().isInfoEnabled())
        return;
    reported = true;
    // The processor time tells the program's own share on a busy machine.
    qCInfo(startupLog, "first grid painted %ld ms after the start, %ld ms of processor time",
           MillisecondsSinceProcessStart(), ProcessCpuMilliseconds());
}

} // namespace rindo
