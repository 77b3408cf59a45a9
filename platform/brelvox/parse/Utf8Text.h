#pragma once

#include <QChar>
#include <QString>

#include <cstring>

namespace brelvox
{

// The text of UTF-8 bytes, every character kept. QString::fromUtf8 drops a byte order mark at the start, which only
// a document's own first bytes may be (the readers pass that one over before they read lines, values or text); at the
// start of a line, a value or a text it is a character like any other.
inline QString utf8Text(const char *data, int size)
{
    int marks = 0;
    while (size - 3 * marks >= 3 && std::memcmp(data + 3 * marks, "\xEF\xBB\xBF", 3) == 0) {
        ++marks;
    }
    if (marks == 0) {
        return QString::fromUtf8(data, size);
    }
    return QString(marks, QChar(0xFEFF)) + QString::fromUtf8(data + 3 * marks, size - 3 * marks);
}

} // namespace brelvox
