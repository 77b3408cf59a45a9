/*
 * Holds the single process-wide Tuning object and the C entry point that sets its knobs by name.
 */
#include "transfer/Tuning.h"

#include <brelvox_tuning.h>

#include <cstring>

namespace brelvox
{

Tuning &Tuning::instance()
{
    static Tuning tuning;
    return tuning;
}

} // namespace brelvox

// Sets one knob by name. A null key, an unknown name or a value outside that knob's range returns
// false and changes nothing: ("connections", 65) is refused, while ("connections", 64) stores 64.
// The fields are atomics, so running transfers see the new value on their next read.
bool brelvoxSetTuning(const char *key, long value)
{
    if (!key) {
        return false;
    }
    brelvox::Tuning &tuning = brelvox::Tuning::instance();
    auto is = [key](const char *name) { return std::strcmp(key, name) == 0; };
    // Each name is tested together with its range, so a known name with a bad value falls through
    // to the final else like an unknown one.
    if (is("connections") && value >= 1 && value <= 64) {
        tuning.connections = int(value);
    } else if (is("min-split-bytes") && value >= 16 * 1024) {
        tuning.minSplitBytes = value;
    } else if (is("retries") && value >= 0 && value <= 100) {
        tuning.retries = int(value);
    } else if (is("retry-delay-ms") && value >= 0 && value <= 60000) {
        tuning.retryDelayMs = int(value);
    } else if (is("stall-ms") && value >= 100 && value <= 600000) {
        tuning.stallMs = int(value);
    } else if (is("slow-window-ms") && value >= 100 && value <= 600000) {
        tuning.slowWindowMs = int(value);
    } else if (is("slow-percent") && value >= 0 && value <= 100) {
        tuning.slowPercent = int(value);
    } else if (is("map-sync-delay-ms") && value >= 0 && value <= 60000) {
        tuning.mapSyncDelayMs = int(value);
    } else if (is("poll-ms") && value >= 1 && value <= 60000) {
        tuning.pollMs = int(value);
    } else if (is("report-release-ms") && value >= 0 && value <= 600000) {
        tuning.reportReleaseMs = int(value);
    } else {
        return false;
    }
    return true;
}
