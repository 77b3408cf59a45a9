/*
 * Turns a RangeMap into its line-based text and back. The text is a magic line, then "key value"
 * lines for size, the optional validators and the done ranges.
 */
#include "transfer/RangeMap.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace brelvox
{

namespace
{

const char kMagic[] = "brelvox-ranges 1";

} // namespace

std::string RangeMap::toText() const
{
    std::ostringstream output;
    // The etag and modified lines are left out when empty, but the size and done lines are always
    // written.
    output << kMagic << '\n' << "size " << total << '\n';
    if (!etag.empty()) {
        output << "etag " << etag << '\n';
    }
    if (!lastModified.empty()) {
        output << "modified " << lastModified << '\n';
    }
    output << "done " << done.toText() << '\n';
    return output.str();
}

bool RangeMap::fromText(const std::string &text, std::int64_t fileSize, RangeMap *map)
{
    std::istringstream input(text);
    std::string line;
    // The magic line is compared before any '\r' is stripped, so a magic line ending in CRLF is
    // rejected.
    if (!std::getline(input, line) || line != kMagic) {
        return false;
    }
    RangeMap read;
    while (std::getline(input, line)) {
        // Validators go back to the server in a header: no line breaks.
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        const size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        // A line without a space becomes a key with an empty value. Keys that are not recognised
        // are skipped.
        const std::string value = space == std::string::npos ? std::string() : line.substr(space + 1);
        if (key == "size") {
            char *end = nullptr;
            errno = 0;
            read.total = std::strtoll(value.c_str(), &end, 10);
            // errno catches overflow, `end` catches an empty or partly numeric value.
            if (errno != 0 || end == value.c_str() || *end != '\0') {
                return false;
            }
        } else if (key == "etag") {
            read.etag = value;
        } else if (key == "modified") {
            read.lastModified = value;
        } else if (key == "done" && !RangeSet::fromText(value, &read.done)) {
            return false;
        }
    }
    // A missing size line leaves total at -1, and a map with no done line is empty, so both are
    // rejected here.
    if (read.total <= 0 || read.done.empty() || read.done.ranges().back().second > read.total) {
        return false;
    }
    // For example, a done set of 0-100 on a 60-byte file becomes 0-60.
    read.done.cutAt(fileSize);
    if (read.done.empty()) {
        return false;
    }
    *map = read;
    return true;
}

} // namespace brelvox
