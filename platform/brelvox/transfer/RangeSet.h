#pragma once

// A set of byte ranges [begin, end), kept sorted and merged: what part of a file is on disk.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace brelvox
{

class RangeSet
{
public:
    using Range = std::pair<std::int64_t, std::int64_t>;

    void add(std::int64_t begin, std::int64_t end);
    void clear() { m_ranges.clear(); }
    bool empty() const { return m_ranges.empty(); }
    std::int64_t coveredBytes() const;
    // Length of the run that starts at byte 0.
    std::int64_t prefixLength() const;
    bool covers(std::int64_t begin, std::int64_t end) const;
    // Drops every byte from `end` on (a data file cut short at `end`).
    void cutAt(std::int64_t end);
    // The ranges of [0, size) not in the set.
    std::vector<Range> missing(std::int64_t size) const;
    const std::vector<Range> &ranges() const { return m_ranges; }

    // "a-b,c-d": ends exclusive. Text with more than kMaxRanges separate ranges is refused.
    static constexpr size_t kMaxRanges = 10000;
    std::string toText() const;
    static bool fromText(const std::string &text, RangeSet *set);

private:
    std::vector<Range> m_ranges;
};

} // namespace brelvox
