/*
 * Reports this process's peak resident memory in kibibytes, from the Windows working-set counters
 * or from getrusage elsewhere; a failed query gives 0.
 */
#include "process_stats.h"

#ifdef _WIN32
#include <psapi.h>
#include <windows.h>

long peakRssKiB()
{
    PROCESS_MEMORY_COUNTERS counters {};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)))
        return 0;
    return long(counters.PeakWorkingSetSize / 1024);
}
#else
#include <sys/resource.h>

long peakRssKiB()
{
    rusage usage {};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return 0;
    return usage.ru_maxrss; // kibibytes on Linux
}
#endif
