#include "parse/SegmentAddress.h"

namespace brelvox
{

namespace
{

void appendPadded(QString *out, qint64 value, int width)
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
        out->append(QLatin1Char('-'));
    }
    for (int pad = size; pad < width; ++pad) {
        out->append(QLatin1Char('0'));
    }
    while (size > 0) {
        out->append(QLatin1Char(digits[--size]));
    }
}

} // namespace

QString SegmentAddress::toString() const
{
    if (!m_pattern) {
        return m_tail;
    }
    QString out;
    out.reserve(int(sizeOf(*m_pattern)) + m_pattern->size() * 20 + m_tail.size());
    for (const Part &part : *m_pattern) {
        out.append(part.text);
        if (part.value != Part::None) {
            appendPadded(&out, part.value == Part::Number ? m_number : m_time, part.width);
        }
    }
    out.append(m_tail);
    return out;
}

qint64 SegmentAddress::sizeOf(const Pattern &pattern)
{
    qint64 size = 0;
    for (const Part &part : pattern) {
        size += part.text.size();
    }
    return size;
}

} // namespace brelvox
