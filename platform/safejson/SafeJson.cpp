/*
 * Finds repeated object keys with one forward pass over the raw bytes, without building any
 * values. Each open object or array gets a Frame on a stack. Inside an object, each key is
 * decoded, then looked up in that frame's key table, which also records whether the key's value is
 * an object or an array. fromJson() runs this scan first and passes the text to Qt only when the
 * scan finds nothing.
 */
#include "safejson/SafeJson.h"

#include <QHash>
#include <QString>

#include <vector>

namespace safejson
{

namespace
{

// Deeper than Qt's own limit: such text is refused by Qt anyway.
constexpr size_t kMaxDepth = 2048;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The string that starts at `start` (a '"'): sets `end` to the index after its closing quote and `value` to its
// text with escapes decoded. False when it is not a well-formed string.
bool readString(const QByteArray &text, int start, int *end, QString *value)
{
    const int size = text.size();
    const char *data = text.constData();
    int i = start + 1;
    bool escaped = false;
    while (i < size && data[i] != '"') {
        // A backslash skips the character after it, so an escaped quote does not end the string;
        // `escaped` records that decoding is needed.
        if (data[i] == '\\') {
            escaped = true;
            ++i;
        }
        ++i;
    }
    // Reaching the end of the text without a closing quote makes the string unterminated.
    if (i >= size) {
        return false;
    }
    *end = i + 1;
    if (!escaped) {
        *value = QString::fromUtf8(data + start + 1, i - start - 1);
        return true;
    }
    // Keys compare after decoding: "a" and "\u0061" are the same key.
    QByteArray utf8;
    QString decoded;
    auto flush = [&utf8, &decoded] {
        decoded += QString::fromUtf8(utf8);
        utf8.clear();
    };
    for (int j = start + 1; j < i; ++j) {
        if (data[j] != '\\') {
            utf8 += data[j];
            continue;
        }
        ++j;
        switch (data[j]) {
        case 'b':
            utf8 += '\b';
            break;
        case 'f':
            utf8 += '\f';
            break;
        case 'n':
            utf8 += '\n';
            break;
        case 'r':
            utf8 += '\r';
            break;
        case 't':
            utf8 += '\t';
            break;
        case 'u': {
            if (j + 4 >= i) {
                return false;
            }
            int unit = 0;
            for (int k = 1; k <= 4; ++k) {
                const int digit = hexValue(data[j + k]);
                if (digit < 0) {
                    return false;
                }
                unit = unit * 16 + digit;
            }
            flush();
            decoded += QChar(ushort(unit));
            j += 4;
            break;
        }
        default:
            utf8 += data[j]; // '"', '\\', '/'
            break;
        }
    }
    flush();
    *value = decoded;
    return true;
}

// One per open object or array.
struct Frame {
    bool object = false;
    bool expectKey = false;
    // Keys seen so far, and whether one of their values was an object or an array.
    QHash<QString, bool> keys;
};

} // namespace

int findLeakingDuplicateKey(const QByteArray &text)
{
    const int size = text.size();
    const char *data = text.constData();
    std::vector<Frame> stack;
    int i = 0;
    while (i < size) {
        const char c = data[i];
        if (isSpace(c) || c == ':') {
            ++i;
        } else if (c == '{' || c == '[') {
            if (stack.size() >= kMaxDepth) {
                return -1;
            }
            Frame frame;
            frame.object = c == '{';
            // An array never takes keys, so strings inside it are never looked up.
            frame.expectKey = frame.object;
            stack.push_back(std::move(frame));
            ++i;
        } else if (c == '}' || c == ']') {
            if (stack.empty()) {
                return -1;
            }
            stack.pop_back();
            ++i;
        } else if (c == ',') {
            // After a comma inside an object, the next string is a key; commas inside arrays
            // change nothing.
            if (!stack.empty() && stack.back().object) {
                stack.back().expectKey = true;
            }
            ++i;
        } else if (c == '"') {
            int end = 0;
            QString value;
            if (!readString(text, i, &end, &value)) {
                return -1;
            }
            if (!stack.empty() && stack.back().expectKey) {
                Frame &frame = stack.back();
                frame.expectKey = false;
                // The value that follows the ':'.
                int next = end;
                while (next < size && (isSpace(data[next]) || data[next] == ':')) {
                    ++next;
                }
                const bool container = next < size && (data[next] == '{' || data[next] == '[');
                const auto found = frame.keys.find(value);
                if (found == frame.keys.end()) {
                    frame.keys.insert(value, container);
                } else if (*found || container) {
                    return i;
                }
            }
            // Keys and string values alike resume scanning just after the closing quote.
            i = end;
        } else {
            // A number or a literal.
            while (i < size && !isSpace(data[i]) && data[i] != ',' && data[i] != '}' && data[i] != ']' && data[i] != '"'
                && data[i] != '{' && data[i] != '[' && data[i] != ':') {
                ++i;
            }
        }
    }
    return -1;
}

QJsonDocument fromJson(const QByteArray &text, QJsonParseError *error)
{
    const int duplicate = findLeakingDuplicateKey(text);
    if (duplicate >= 0) {
        if (error) {
            // The offset points at the repeated key's opening quote, and the error reads as an
            // ordinary parse failure.
            error->error = QJsonParseError::IllegalValue;
            error->offset = duplicate;
        }
        return QJsonDocument();
    }
    // Otherwise Qt parses the same, unchanged text.
    return QJsonDocument::fromJson(text, error);
}

} // namespace safejson
