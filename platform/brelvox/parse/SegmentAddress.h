#pragma once

// The address of a segment of a stream, written out when it is asked for. The segments of a manifest mostly share
// one pattern that only their number and time fill in differently, and signed addresses run to a thousand
// characters and more: the pattern is held once, shared by the segments, each of which keeps only its numbers.

#include <QString>
#include <QVector>

#include <memory>

namespace brelvox
{

class SegmentAddress
{
public:
    // A pattern: each part's text, followed by the segment's number or time (or nothing) with at least `width`
    // digits.
    struct Part {
        enum Value {
            None,
            Number,
            Time,
        };
        QString text;
        Value value = None;
        int width = 0;
    };
    using Pattern = QVector<Part>;

    SegmentAddress() = default;
    // An address given whole (implicit: most are).
    SegmentAddress(const QString &whole)
        : m_tail(whole)
    {
    }
    // The pattern filled with `number` and `time`, followed by `tail`.
    SegmentAddress(std::shared_ptr<const Pattern> pattern, qint64 number, qint64 time, const QString &tail = QString())
        : m_tail(tail)
        , m_pattern(std::move(pattern))
        , m_number(number)
        , m_time(time)
    {
    }

    QString toString() const;
    bool isEmpty() const { return !m_pattern && m_tail.isEmpty(); }
    // The characters this address holds of its own: a shared pattern's are not counted.
    int ownSize() const { return m_tail.size(); }
    const Pattern *pattern() const { return m_pattern.get(); }

    bool operator==(const SegmentAddress &other) const { return toString() == other.toString(); }
    bool operator!=(const SegmentAddress &other) const { return !(*this == other); }

    // The characters of a pattern's text.
    static qint64 sizeOf(const Pattern &pattern);

private:
    QString m_tail;
    std::shared_ptr<const Pattern> m_pattern;
    qint64 m_number = 0;
    qint64 m_time = 0;
};

} // namespace brelvox
