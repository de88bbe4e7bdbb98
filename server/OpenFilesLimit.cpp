#include "OpenFilesLimit.h"

#include <algorithm>
#include <sys/resource.h>

std::size_t OpenFilesLimit::Fit(std::size_t wanted, std::string& note) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        return wanted;
    }
    const rlim_t needed = static_cast<rlim_t>(wanted + RESERVED);
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < needed) {
        const rlim_t raised =
            limit.rlim_max == RLIM_INFINITY ? needed : std::min(needed, limit.rlim_max);
        rlimit wider = limit;
        wider.rlim_cur = raised;
        if (::setrlimit(RLIMIT_NOFILE, &wider) == 0) {
            limit.rlim_cur = raised;
        }
    }
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= needed) {
        return wanted;
    }
    const std::size_t fits =
        limit.rlim_cur > RESERVED ? static_cast<std::size_t>(limit.rlim_cur) - RESERVED : 1;
    note = "the open-files limit is " + std::to_string(limit.rlim_cur) + ": at most " +
           std::to_string(fits) + " connections instead of " + std::to_string(wanted);
    return fits;
}
