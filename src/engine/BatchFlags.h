#pragma once

// The flags that steer a batch download, written by one thread and polled by another (relaxed order is enough: no
// other data is published through them). The hub carries them, public, for the downloading list and the close
// sequence; the batch and the request parts read them.

#include <atomic>

struct BatchFlags {
    // The hub runs; the close sequence clears it, and a running batch loop leaves at its next check.
    std::atomic<int> m_running{0};
    std::atomic<bool> m_batchStarted{false};
    std::atomic<bool> m_batchStop{false};
    std::atomic<bool> m_batchPause{false};
    // New batch items are created paused and get no parse request.
    std::atomic<bool> m_addPaused{false};
};
