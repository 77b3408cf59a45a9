#pragma once

// The C interface lets no allocation failure through to the application: a call that runs out of memory (a
// hostile page, manifest or text past what the engine budgets, or a system short of memory), or finds no thread
// where it needs one (std::thread reports that with std::system_error), returns what it returns for any other
// failure (-1, false or nothing) and the program goes on. Each is a CallScope: the answers of the ids it hands out
// wait until it has returned them.

#include "core/Engine.h"

#include <new>
#include <system_error>
#include <utility>

namespace brelvox
{

template <typename Result, typename Work>
Result callSafely(Result failure, Work &&work) noexcept
{
    try {
        CallScope scope;
        return std::forward<Work>(work)();
    } catch (const std::bad_alloc &) {
        return failure;
    } catch (const std::system_error &) {
        return failure;
    }
}

template <typename Work>
void callSafely(Work &&work) noexcept
{
    try {
        CallScope scope;
        std::forward<Work>(work)();
    } catch (const std::bad_alloc &) {
    } catch (const std::system_error &) {
    }
}

} // namespace brelvox
