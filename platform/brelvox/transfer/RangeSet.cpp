/*
 * Keeps sorted, disjoint, half-open byte ranges [first, second). Touching or overlapping ranges
 * are merged on add(), so each byte is covered by exactly one range. The text form is "b-e,b-e" in
 * ascending order.
 */
#include "transfer/RangeSet.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace brelvox
{

void RangeSet::add(std::int64_t begin, std::int64_t end)
{
    if (end <= begin) {
        return;
    }
    // First range that ends at or after begin: everything before it stays as it is.
    auto first = std::lower_bound(m_ranges.begin(), m_ranges.end(), begin, [](const Range &range, std::int64_t value) {
        return range.second < value;
    });
    auto last = first;
    // The comparison is inclusive, so ranges that only touch merge too. Adding 10-20 to {0-10,
    // 20-30} gives {0-30}.
    while (last != m_ranges.end() && last->first <= end) {
        begin = std::min(begin, last->first);
        end = std::max(end, last->second);
        ++last;
    }
    first = m_ranges.erase(first, last);
    m_ranges.insert(first, Range(begin, end));
}

std::int64_t RangeSet::coveredBytes() const
{
    std::int64_t total = 0;
    for (const Range &range : m_ranges) {
        total += range.second - range.first;
    }
    return total;
}

std::int64_t RangeSet::prefixLength() const
{
    return !m_ranges.empty() && m_ranges.front().first == 0 ? m_ranges.front().second : 0;
}

bool RangeSet::covers(std::int64_t begin, std::int64_t end) const
{
    if (end <= begin) {
        return true;
    }
    for (const Range &range : m_ranges) {
        // A single range has to contain the whole span. Because touching ranges are always merged,
        // this is enough.
        if (range.first <= begin && range.second >= end) {
            return true;
        }
    }
    return false;
}

std::vector<RangeSet::Range> RangeSet::missing(std::int64_t size) const
{
    std::vector<Range> gaps;
    std::int64_t position = 0;
    for (const Range &range : m_ranges) {
        // Ranges starting at or past `size` leave no gap. For example, size 100 with {10-20,
        // 50-120} gives gaps 0-10 and 20-50, and no tail.
        if (range.first >= size) {
            break;
        }
        if (range.first > position) {
            gaps.emplace_back(position, range.first);
        }
        position = std::max(position, range.second);
    }
    if (position < size) {
        gaps.emplace_back(position, size);
    }
    return gaps;
}

std::string RangeSet::toText() const
{
    std::ostringstream text;
    for (size_t i = 0; i < m_ranges.size(); ++i) {
        text << (i ? "," : "") << m_ranges[i].first << '-' << m_ranges[i].second;
    }
    return text.str();
}

bool RangeSet::fromText(const std::string &text, RangeSet *set)
{
    set->clear();
    std::istringstream input(text);
    std::string item;
    while (std::getline(input, item, ',')) {
        if (item.empty()) {
            continue;
        }
        // The cap counts stored ranges after merging, so items that merge into an existing range
        // do not use it up.
        if (set->m_ranges.size() >= kMaxRanges) {
            return false;
        }
        char *rest = nullptr;
        const long long begin = std::strtoll(item.c_str(), &rest, 10);
        if (!rest || *rest != '-') {
            return false;
        }
        char *tail = nullptr;
        const long long end = std::strtoll(rest + 1, &tail, 10);
        // A false return can leave the set holding the ranges read before the bad item.
        if (!tail || *tail != '\0' || begin < 0 || end < begin) {
            return false;
        }
        set->add(begin, end);
    }
    return true;
}

void RangeSet::cutAt(std::int64_t end)
{
    // cutAt(20) on {0-10, 20-30} drops 20-30 entirely, because it starts at 20. cutAt(25) would
    // instead shorten it to 20-25.
    while (!m_ranges.empty() && m_ranges.back().first >= end) {
        m_ranges.pop_back();
    }
    if (!m_ranges.empty() && m_ranges.back().second > end) {
        m_ranges.back().second = end;
    }
}

} // namespace brelvox
