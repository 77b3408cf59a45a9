/*
 * Writes a segment address out by filling each pattern part's number or time after the shared
 * texts, then appending the tail.
 */
#include "parse/SegmentAddress.h"

#include "parse/Numbers.h"

namespace brelvox
{

QString SegmentAddress::toString() const
{
    if (!m_pattern) {
        return m_tail;
    }
    QString out;
    // This reserves room for every part's value in decimal: a qint64 takes at most 19 digits and a
    // sign.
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
