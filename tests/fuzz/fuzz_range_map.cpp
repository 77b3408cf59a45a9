// libFuzzer target: the range map read back when a paused download resumes.

#include "transfer/RangeMap.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1) {
        return 0;
    }
    // The first byte picks the data file's size.
    const std::int64_t fileSize = std::int64_t(data[0]) * 4096;
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    brelvox::RangeMap map;
    if (brelvox::RangeMap::fromText(text, fileSize, &map)) {
        (void)map.done.missing(map.total);
        (void)map.done.coveredBytes();
        brelvox::RangeMap again;
        if (!brelvox::RangeMap::fromText(map.toText(), fileSize, &again) || again.done.ranges() != map.done.ranges()) {
            __builtin_trap(); // what is written must read back the same
        }
    }
    return 0;
}
