#pragma once

// The engine's knobs (see include/brelvox_tuning.h), read by every transfer (and the callback thread) when it needs
// them.

#include <atomic>
#include <cstdint>

namespace brelvox
{

struct Tuning {
    std::atomic<int> connections{8};
    std::atomic<std::int64_t> minSplitBytes{1024 * 1024};
    std::atomic<int> retries{6};
    std::atomic<int> retryDelayMs{500};
    std::atomic<int> stallMs{20000};
    std::atomic<int> slowWindowMs{4000};
    std::atomic<int> slowPercent{25};
    std::atomic<int> mapSyncDelayMs{0};
    std::atomic<int> pollMs{100};
    std::atomic<int> reportReleaseMs{10};

    static Tuning &instance();
};

} // namespace brelvox
