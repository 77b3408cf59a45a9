#pragma once

// Numbers read from pages, manifests and extractor answers are chosen by whoever wrote them. These helpers turn
// them into integers without overflow: values out of range are clamped, and NaN becomes 0.

#include <QtGlobal>

#include <cmath>
#include <limits>

namespace brelvox
{

// The largest byte offset or length the readers accept (4 EiB): sums of two of them never overflow.
constexpr qint64 kMaxByteValue = qint64(1) << 62;

template <typename Int>
Int clampedInteger(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // The limits as doubles: max() rounds up to 2^63 (or 2^31), so the comparison is >=.
    if (value >= double(std::numeric_limits<Int>::max())) {
        return std::numeric_limits<Int>::max();
    }
    if (value <= double(std::numeric_limits<Int>::min())) {
        return std::numeric_limits<Int>::min();
    }
    return Int(value);
}

inline qint64 clampedInt64(double value)
{
    return clampedInteger<qint64>(value);
}

inline int clampedInt(double value)
{
    return clampedInteger<int>(value);
}

} // namespace brelvox
