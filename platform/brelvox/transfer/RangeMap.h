#pragma once

// The small text file kept beside a part file ("<save path>.bxmap"): the file's size, its validators and the byte
// ranges that are on disk, so that a paused download resumes with range requests.

#include "transfer/RangeSet.h"

#include <cstdint>
#include <string>

namespace brelvox
{

struct RangeMap {
    std::int64_t total = -1;
    std::string etag;
    std::string lastModified;
    RangeSet done;

    std::string toText() const;
    // Reads a map's text for a data file of `fileSize` bytes. Ranges past the end of the data file are cut off
    // (the file was cut short since). False when the text is not a map or nothing it claims is in the file.
    static bool fromText(const std::string &text, std::int64_t fileSize, RangeMap *map);
};

} // namespace brelvox
