#pragma once

// Numbers read from pages, manifests and extractor answers are chosen by whoever wrote them. These helpers turn
// them into integers without overflow: values out of range are clamped, and NaN becomes 0.
// The last ones write integers back out, zero-padded, as address templates ask for.

#include <QChar>
#include <QString>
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

// How many characters writePadded() writes for the value: its digits, at least `width` of them, and a sign.
inline int paddedSize(qint64 value, int width)
{
    int digits = 1;
    for (quint64 left = value < 0 ? quint64(0) - quint64(value) : quint64(value); left >= 10; left /= 10) {
        ++digits;
    }
    return (value < 0 ? 1 : 0) + qMax(digits, width);
}

// Writes the value in decimal with at least `width` digits, zeros in front; returns where it ends.
inline QChar *writePadded(QChar *at, qint64 value, int width)
{
    char digits[24];
    int size = 0;
    const bool negative = value < 0;
    quint64 left = negative ? quint64(0) - quint64(value) : quint64(value);
    do {
        digits[size++] = char('0' + left % 10);
        left /= 10;
    } while (left > 0);
    if (negative) {
        *at++ = QLatin1Char('-');
    }
    for (int pad = size; pad < width; ++pad) {
        *at++ = QLatin1Char('0');
    }
    while (size > 0) {
        *at++ = QLatin1Char(digits[--size]);
    }
    return at;
}

// Appends the value as writePadded() writes it.
inline void appendPadded(QString *out, qint64 value, int width)
{
    const int start = out->size();
    out->resize(start + paddedSize(value, width));
    writePadded(out->data() + start, value, width);
}

} // namespace brelvox
