#ifndef BRELVOX_TUNING_H
#define BRELVOX_TUNING_H

/*
 * Timing and connection knobs of the media engine's transfers, for tests and benchmarks that cannot wait for the
 * defaults (retry back-off of seconds, stall detection after 20 s). The application never needs them.
 *
 * Keys and defaults:
 *   "connections"     8        connections per file when the speed-up switch is on (1..64)
 *   "min-split-bytes" 1048576  a connection's range is shared with a new connection only above twice this size
 *   "retries"         6        attempts per connection after a dropped connection before the download fails
 *   "retry-delay-ms"  500      first back-off; it doubles with each failed attempt, up to 8 s
 *   "stall-ms"        20000    a connection that receives nothing this long is dropped and retried
 *   "slow-window-ms"  4000     how often connections are compared; one far slower than the others is restarted
 *   "slow-percent"    25       "far slower": below this share of the median speed of the others
 *   "map-sync-delay-ms" 0      a wait before each range map's data sync, as on a slow disk
 *   "poll-ms"         100      the longest a file's transfer waits for its connections before it looks again
 *   "report-release-ms" 10     the answers of a call wait for the calling thread's next call into the engine
 *                              or brelvoxReleaseCallbacks (by then the caller holds the id), at most this long
 *                              after the call returned (0..600000): a caller that does neither gets every answer
 *                              at least this late; 0 lets them out at the return, which only suits a caller whose
 *                              callbacks take the lock it files its ids under
 * Returns false for an unknown key or a value out of range.
 */

#include "brelvox.h"

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

BRELVOX_API bool brelvoxSetTuning(const char *key, long value);

#ifdef __cplusplus
}
#endif

#endif
