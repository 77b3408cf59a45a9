/*
 * Checks and tokenizes an XML 1.0 document held in memory, one token per call to next(). The
 * constructor first converts the document to UTF-8 if needed and validates its encoding. Each call
 * then moves a read position forward and returns a start element, end element, characters, end of
 * document or Invalid. Names, attribute values and text are views into the tokenizer's own copy of
 * the document, decoded to QString only when text() or decode() is called. A stack of open element
 * names checks nesting and matching end tags, and a self-closing tag yields a start now and its
 * end on the next call. Comments, processing instructions and the document type declaration are
 * checked and skipped. Any error stores a message, often with a line number, and every later call
 * returns Invalid.
 */
#include "parse/XmlTokenizer.h"

#include "parse/Utf8Text.h"

#include <QTextCodec>

#include <algorithm>
#include <cstring>

namespace brelvox
{

namespace
{

// "Nothing to report": markup that is skipped (a comment, an instruction, the document type).
constexpr XmlTokenizer::Token kNothing = XmlTokenizer::Token(-1);

// Bit flags for byte classes, combined in one table so a scanning loop can test several classes
// with a single lookup and mask.
enum : unsigned char {
    kSpace = 1,
    kNameStart = 2,
    kNameChar = 4,
    kTextSpecial = 8, // in text: a reference, a carriage return, ']' (of "]]>") or a character XML does not allow
    kValueSpecial = 16, // in an attribute value: the same, '<', and white space that becomes a space
};

// Wrapped in a struct so a constexpr function can build and return the whole 256-entry table by
// value.
struct ClassTable {
    unsigned char of[256];
};

// Builds the table at compile time. For example, '\r' gets kSpace, kTextSpecial and kValueSpecial;
// 'a' gets kNameStart and kNameChar; '0' gets only kNameChar; '&' gets only the two special flags.
constexpr ClassTable makeClasses()
{
    ClassTable table{};
    for (int i = 0; i < 256; ++i) {
        const bool space = i == ' ' || i == '\t' || i == '\n' || i == '\r';
        // Every byte of a multi-byte character counts as a name character: the document is checked to be UTF-8.
        const bool nameStart = (i >= 'a' && i <= 'z') || (i >= 'A' && i <= 'Z') || i == '_' || i == ':' || i >= 0x80;
        const bool nameChar = nameStart || (i >= '0' && i <= '9') || i == '-' || i == '.';
        // Control bytes are 0x00 to 0x1F except tab, line feed and carriage return.
        const bool control = i < 0x20 && !space;
        unsigned char value = 0;
        value |= space ? kSpace : 0;
        value |= nameStart ? kNameStart : 0;
        value |= nameChar ? kNameChar : 0;
        // Ordinary white space is not special in text; only the carriage return is, because
        // decoding must turn it into a line feed.
        value |= (i == '&' || i == '\r' || i == ']' || control) ? kTextSpecial : 0;
        // The plain space is flagged too, but readStartTag passes over it without clearing the
        // value's plain flag.
        value |= (i == '&' || i == '<' || space || control) ? kValueSpecial : 0;
        table.of[i] = value;
    }
    return table;
}

constexpr ClassTable kClasses = makeClasses();

// Converting to unsigned char first keeps bytes 0x80 to 0xFF from indexing the table with a
// negative value.
inline unsigned char classOf(char c)
{
    return kClasses.of[static_cast<unsigned char>(c)];
}

// A byte below space other than tab, line feed and carriage return: no XML document holds one.
inline bool isControl(char c)
{
    return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// N counts the literal's terminating zero, so N - 1 bytes are compared. For "]]>", N is 4 and 3
// bytes are compared. When fewer bytes remain it returns false instead of reading past end.
template <int N>
bool startsWith(const char *at, const char *end, const char (&literal)[N])
{
    return end - at >= N - 1 && std::memcmp(at, literal, size_t(N - 1)) == 0;
}

// Returns null when from is at or past end, so callers may pass a start one past the last byte
// without a separate check.
const char *find(const char *from, const char *end, const char *what, size_t size)
{
    if (from >= end) {
        return nullptr;
    }
    return static_cast<const char *>(memmem(from, size_t(end - from), what, size));
}

// The Char ranges of XML 1.0: tab, line feed, carriage return and the rest of the code space,
// minus surrogates, U+FFFE and U+FFFF.
bool isXmlChar(quint32 c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// Returns -1 for anything that is not a digit in the chosen base, which ends the digit loops of
// the callers. Hex digits may be upper or lower case.
int digitValue(char c, bool hex)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (hex && c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (hex && c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF); U+FFFE and
// U+FFFF, which are no characters of XML, set `nonCharacter` and end the check.
bool isUtf8(const unsigned char *p, const unsigned char *end, bool *nonCharacter)
{
    while (p < end) {
        // Fast path: eight bytes at a time while none has its high bit set. memcpy avoids an
        // unaligned read.
        while (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ULL) {
                break;
            }
            p += 8;
        }
        if (p >= end) {
            break;
        }
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int follow = 0;
        quint32 code = 0;
        // Only lead bytes C2 to F4 are accepted. C0 and C1 would be overlong two-byte forms, and
        // F5 to FF would start values past U+10FFFF or invalid sequences.
        if (c >= 0xC2 && c <= 0xDF) {
            follow = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            follow = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            follow = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // The lead byte and all its continuation bytes must fit before end, so end - p must exceed
        // follow.
        if (end - p <= follow) {
            return false;
        }
        for (int i = 1; i <= follow; ++i) {
            if ((p[i] & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (p[i] & 0x3F);
        }
        // Overlong and out-of-range forms of three and four bytes. E0 80 80 decodes to 0, below
        // 0x800, and is refused. ED A0 80 decodes to 0xD800, a surrogate, and is refused as well.
        if ((follow == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF)))
            || (follow == 3 && (code < 0x10000 || code > 0x10FFFF))) {
            return false;
        }
        if (code == 0xFFFE || code == 0xFFFF) {
            *nonCharacter = true;
            return false;
        }
        p += follow + 1;
    }
    return true;
}

// Encodes one code point as UTF-8. For U+00E9: 0xE9 >> 6 = 3 gives 0xC3, and 0xE9 & 0x3F = 0x29
// gives 0xA9.
void appendUtf8(QByteArray *out, quint32 code)
{
    if (code < 0x80) {
        out->append(char(code));
    } else if (code < 0x800) {
        out->append(char(0xC0 | (code >> 6)));
        out->append(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out->append(char(0xE0 | (code >> 12)));
        out->append(char(0x80 | ((code >> 6) & 0x3F)));
        out->append(char(0x80 | (code & 0x3F)));
    } else {
        out->append(char(0xF0 | (code >> 18)));
        out->append(char(0x80 | ((code >> 12) & 0x3F)));
        out->append(char(0x80 | ((code >> 6) & 0x3F)));
        out->append(char(0x80 | (code & 0x3F)));
    }
}

bool sameBytes(XmlView a, XmlView b)
{
    return a.size == b.size && std::memcmp(a.data, b.data, size_t(a.size)) == 0;
}

} // namespace

// A failed prepare leaves its message in m_error and makes the first next() return Invalid.
XmlTokenizer::XmlTokenizer(const QByteArray &document)
{
    if (!prepare(document)) {
        m_failed = true;
    }
}

bool XmlTokenizer::prepare(const QByteArray &document)
{
    // The copy is replaced by the converted text when a codec is chosen. All pointers are taken
    // after that, so they refer to the final buffer.
    m_document = document;
    const auto *bytes = reinterpret_cast<const unsigned char *>(document.constData());
    const int size = document.size();
    // A document in another encoding than UTF-8 is converted to it first: by its byte order mark, by the first
    // characters of a declaration written in UTF-16, or by the declaration's encoding.
    QTextCodec *codec = nullptr;
    // A UTF-16 byte order mark in either order selects the generic UTF-16 codec, which reads the
    // byte order from the mark.
    if (size >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) {
        codec = QTextCodec::codecForName("UTF-16");
    } else if (size >= 4 && bytes[0] == '<' && bytes[1] == 0 && bytes[2] == '?' && bytes[3] == 0) {
        codec = QTextCodec::codecForName("UTF-16LE");
    } else if (size >= 4 && bytes[0] == 0 && bytes[1] == '<' && bytes[2] == 0 && bytes[3] == '?') {
        codec = QTextCodec::codecForName("UTF-16BE");
    } else if (document.startsWith("<?xml") && size > 5 && (classOf(document[5]) & kSpace)) {
        // Only the XML declaration names the encoding: "<?xml" followed by white space, not an instruction whose
        // target merely starts with it ("<?xml-stylesheet").
        const int close = document.indexOf("?>");
        // The declaration runs up to "?>". Without one it is empty, no encoding is looked up, and
        // readMarkup reports the error later.
        const QByteArray declaration = close > 0 ? document.left(close) : QByteArray();
        const int at = declaration.indexOf("encoding");
        if (at > 0) {
            // Skips white space and '=' after the word. In `encoding = "ISO-8859-1"` this leaves
            // from on the opening quote.
            int from = at + 8;
            while (from < declaration.size() && ((classOf(declaration[from]) & kSpace) || declaration[from] == '=')) {
                ++from;
            }
            const char quote = from < declaration.size() ? declaration[from] : 0;
            const int end = quote == '"' || quote == '\'' ? declaration.indexOf(quote, from + 1) : -1;
            // The value between matching quotes, lower-cased. A missing or unclosed quote leaves
            // the name empty, and the next check then refuses it.
            const QByteArray name = end > from ? declaration.mid(from + 1, end - from - 1).toLower() : QByteArray();
            // UTF-8 and ASCII need no conversion, since ASCII is a subset of UTF-8. Any other name
            // must be known to QTextCodec, or preparation fails.
            if (name != "utf-8" && name != "utf8" && name != "us-ascii" && name != "ascii") {
                codec = QTextCodec::codecForName(name);
                if (!codec || name.isEmpty()) {
                    m_error = QStringLiteral("unsupported encoding");
                    return false;
                }
            }
        }
    }
    if (codec) {
        // Converts through QString back to UTF-8, so all later code sees one encoding.
        m_document = codec->toUnicode(document).toUtf8();
    }
    m_begin = m_document.constData();
    m_pos = m_begin;
    m_end = m_begin + m_document.size();
    // A UTF-8 byte order mark is skipped. m_contentStart is set after it, so a declaration right
    // after the mark still counts as being at the start.
    if (startsWith(m_pos, m_end, "\xEF\xBB\xBF")) {
        m_pos += 3;
    }
    m_contentStart = m_pos;
    // The whole document is validated once here. Scanning loops can then treat every byte of 0x80
    // or above as part of a valid character.
    bool nonCharacter = false;
    if (!isUtf8(reinterpret_cast<const unsigned char *>(m_pos),
            reinterpret_cast<const unsigned char *>(m_end),
            &nonCharacter)) {
        m_error = nonCharacter ? QStringLiteral("character not allowed in XML (U+FFFE or U+FFFF)")
                               : QStringLiteral("the document is not UTF-8");
        return false;
    }
    return true;
}

// Linear search by exact bytes among the attributes of the last start tag; name must be
// zero-terminated. The returned pointer is into m_attributes, which the next start tag clears.
const XmlAttribute *XmlTokenizer::attribute(const char *name) const
{
    const int size = int(std::strlen(name));
    for (const XmlAttribute &attribute : m_attributes) {
        if (attribute.name.size == size && std::memcmp(attribute.name.data, name, size_t(size)) == 0) {
            return &attribute;
        }
    }
    return nullptr;
}

// Decodes the last Characters token only on request; its plain flag lets decode skip the slow
// path.
QString XmlTokenizer::text() const
{
    return decode(m_text, m_textPlain, m_textDecoding);
}

XmlTokenizer::Token XmlTokenizer::fail(const char *message)
{
    m_error = QString::fromLatin1(message);
    m_failed = true;
    return Invalid;
}

XmlTokenizer::Token XmlTokenizer::fail(const char *message, const char *at)
{
    const int line = 1 + int(std::count(m_begin, std::min(at, m_end), '\n'));
    m_error = QStringLiteral("%1 (line %2)").arg(QLatin1String(message)).arg(line);
    m_failed = true;
    return Invalid;
}

XmlTokenizer::Token XmlTokenizer::next()
{
    // Failure is sticky: once m_failed is set, nothing more is read.
    if (m_failed) {
        return Invalid;
    }
    // A self-closing tag was pushed by readStartTag and reported as a start. Its end is reported
    // here and popped, without reading input.
    if (m_pendingEnd) {
        m_pendingEnd = false;
        m_name = m_open.back();
        m_open.pop_back();
        return EndElement;
    }
    // m_done keeps every call after the end returning EndDocument.
    while (!m_done) {
        if (m_pos >= m_end) {
            if (!m_open.empty()) {
                return fail("premature end of document", m_end);
            }
            if (!m_sawRoot) {
                return fail("no root element", m_end);
            }
            m_done = true;
            break;
        }
        if (*m_pos == '<') {
            const Token token = readMarkup();
            // Skipped markup (kNothing) never reaches the caller; scanning goes on after it.
            if (token != kNothing) {
                return token;
            }
            continue;
        }
        // A text run reaches the next '<' or the end of the document.
        const char *lt = static_cast<const char *>(std::memchr(m_pos, '<', size_t(m_end - m_pos)));
        if (!lt) {
            lt = m_end;
        }
        // plain means no reference and no carriage return, so text() can convert the bytes as they
        // are. blank means only white space, the one kind of text allowed outside the root
        // element.
        bool plain = true;
        bool blank = true;
        for (const char *p = m_pos; p < lt;) {
            const unsigned char kind = classOf(*p);
            if (!(kind & (kTextSpecial | kSpace))) {
                blank = false;
                ++p;
            } else if (kind & kSpace) {
                // A carriage return clears plain because decoding must turn CR LF or a lone CR
                // into one line feed.
                plain = plain && *p != '\r';
                ++p;
            } else if (*p == '&') {
                plain = false;
                blank = false;
                // skipReference moves p past the ';' and records the error itself on failure.
                if (!skipReference(&p)) {
                    return Invalid;
                }
            } else if (*p == ']') {
                // A ']' alone is ordinary text; only the full "]]>" is refused.
                if (startsWith(p, lt, "]]>")) {
                    return fail("\"]]>\" in text", p);
                }
                blank = false;
                ++p;
            } else {
                return fail("character not allowed in XML", p);
            }
        }
        const XmlView text{m_pos, int(lt - m_pos)};
        m_pos = lt;
        // White space before or after the root element, such as the line break after the
        // declaration, is dropped and not reported.
        if (m_open.empty()) {
            if (!blank) {
                return fail("text outside the root element", text.data);
            }
            continue;
        }
        m_text = text;
        m_textPlain = plain;
        m_textDecoding = Text;
        return Characters;
    }
    return EndDocument;
}

XmlTokenizer::Token XmlTokenizer::readMarkup()
{
    const char *p = m_pos + 1;
    // A '<' as the very last byte cannot begin any markup.
    if (p >= m_end) {
        return fail("premature end of document", m_end);
    }
    if (*p == '/') {
        return readEndTag();
    }
    if (*p == '?') {
        // The closing "?>" is found first, so the target check stays within the instruction.
        const char *close = find(p + 1, m_end, "?>", 2);
        if (!close) {
            return fail("premature end of document", m_end);
        }
        const char *at = p + 1;
        XmlView target;
        // The target must be a name followed by white space or directly by "?>". For example,
        // "<?pi?>" passes, while "<?pi/x ?>" fails.
        if (!readName(&at, &target) || (at < close && !(classOf(*at) & kSpace))) {
            return fail("bad processing instruction", m_pos);
        }
        // Any upper/lower-case spelling of "xml" is recognised, so a misplaced or miscased
        // declaration is refused instead of being skipped as an instruction.
        const bool declaration = target.size == 3 && (target.data[0] | 0x20) == 'x' && (target.data[1] | 0x20) == 'm'
            && (target.data[2] | 0x20) == 'l';
        if (declaration && (m_pos != m_contentStart || !(target == "xml"))) {
            return fail("XML declaration not at the start of the document", m_pos);
        }
        // The body checked is everything after the target up to "?>".
        if (declaration && !checkDeclaration(XmlView{at, int(close - at)})) {
            return fail("bad XML declaration", m_pos);
        }
        // The rest of an instruction is only checked for control bytes.
        for (const char *c = at; c < close; ++c) {
            if (isControl(*c)) {
                return fail("character not allowed in XML", c);
            }
        }
        m_pos = close + 2;
        return kNothing;
    }
    if (*p == '!') {
        if (startsWith(m_pos, m_end, "<!--")) {
            const char *close = find(m_pos + 4, m_end, "-->", 3);
            if (!close) {
                return fail("premature end of document", m_end);
            }
            // A comment's content is only checked for control bytes before it is skipped.
            for (const char *c = m_pos + 4; c < close; ++c) {
                if (isControl(*c)) {
                    return fail("character not allowed in XML", c);
                }
            }
            m_pos = close + 3;
            return kNothing;
        }
        if (startsWith(m_pos, m_end, "<![CDATA[")) {
            // CDATA is text, so it is allowed only inside an element.
            if (m_open.empty()) {
                return fail("CDATA outside the root element", m_pos);
            }
            const char *start = m_pos + 9;
            const char *close = find(start, m_end, "]]>", 3);
            if (!close) {
                return fail("premature end of document", m_end);
            }
            // CDATA is plain unless it holds a carriage return; '&' and '<' in it are literal.
            m_textPlain = true;
            for (const char *c = start; c < close; ++c) {
                if (isControl(*c)) {
                    return fail("character not allowed in XML", c);
                }
                m_textPlain = m_textPlain && *c != '\r';
            }
            // The view covers the content between "<![CDATA[" and "]]>". Its decoding mode keeps
            // '&' from being read as a reference.
            m_text = {start, int(close - start)};
            m_textDecoding = CData;
            m_pos = close + 3;
            return Characters;
        }
        if (startsWith(m_pos, m_end, "<!DOCTYPE")) {
            // At most one document type declaration is allowed, and only before the root element.
            if (m_sawRoot || m_sawDoctype) {
                return fail("misplaced document type declaration", m_pos);
            }
            return skipDoctype() ? kNothing : Invalid;
        }
        return fail("unknown markup", m_pos);
    }
    // Anything else after '<' must be a start tag.
    return readStartTag();
}

bool XmlTokenizer::checkDeclaration(XmlView body) const
{
    // version, then encoding and standalone, each optional, in this order.
    const char *p = body.data;
    const char *end = p + body.size;
    const char *names[] = {"version", "encoding", "standalone"};
    // next is the index of the earliest pseudo-attribute still allowed. This enforces the order
    // version, encoding, standalone and forbids repeats.
    int next = 0;
    for (;;) {
        const char *before = p;
        while (p < end && (classOf(*p) & kSpace)) {
            ++p;
        }
        if (p == end) {
            // The end is valid only after at least one pseudo-attribute. Since the first must be
            // version, that means version is present.
            return next > 0;
        }
        // Each pseudo-attribute needs white space before it. So `version="1.0"encoding="UTF-8"`
        // fails here.
        if (p == before) {
            return false;
        }
        const char *nameStart = p;
        while (p < end && (classOf(*p) & kNameChar)) {
            ++p;
        }
        const XmlView name{nameStart, int(p - nameStart)};
        // The search starts at next. A repeated name, or one that comes too late in the order, is
        // not found and leaves which at 3. After encoding, for example, next is 2, so version is
        // refused.
        int which = next;
        while (which < 3
            && !(name.size == int(std::strlen(names[which]))
                && std::memcmp(name.data, names[which], size_t(name.size)) == 0)) {
            ++which;
        }
        if (which == 3 || (next == 0 && which != 0)) {
            return false;
        }
        next = which + 1;
        while (p < end && (classOf(*p) & kSpace)) {
            ++p;
        }
        if (p == end || *p != '=') {
            return false;
        }
        ++p;
        while (p < end && (classOf(*p) & kSpace)) {
            ++p;
        }
        if (p == end || (*p != '"' && *p != '\'')) {
            return false;
        }
        const char quote = *p++;
        const char *valueStart = p;
        while (p < end && *p != quote) {
            ++p;
        }
        if (p == end) {
            return false;
        }
        const XmlView value{valueStart, int(p - valueStart)};
        ++p;
        // The version must be "1." followed by at least one digit. "1.0" and "1.10" pass; "1." and
        // "2.0" fail.
        if (which == 0
            && !(value.size >= 3 && value.data[0] == '1' && value.data[1] == '.'
                && std::all_of(value.data + 2, value.data + value.size, [](char c) { return c >= '0' && c <= '9'; }))) {
            return false;
        }
        // An encoding name starts with a Latin letter, followed by letters, digits, '.', '_' or
        // '-'.
        if (which == 1
            && (value.size == 0 || !((value.data[0] | 0x20) >= 'a' && (value.data[0] | 0x20) <= 'z')
                || !std::all_of(value.data, value.data + value.size, [](char c) {
                       return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.'
                           || c == '_' || c == '-';
                   }))) {
            return false;
        }
        // standalone takes exactly "yes" or "no", in lower case.
        if (which == 2 && !(value == "yes" || value == "no")) {
            return false;
        }
    }
}

bool XmlTokenizer::skipDoctype()
{
    // <!DOCTYPE name [SYSTEM "id" | PUBLIC "id" "id"] ['[' internal subset ']'] '>'. The internal subset may declare
    // entities: its declarations are passed over, never expanded (a reference to an entity is an error), so only
    // the quotes, comments and instructions that could hide a '>' or ']' matter in it.
    const char *p = m_pos + 9;
    // Reports whether any white space was skipped, so places that need white space can test for
    // it.
    auto skipSpace = [this, &p] {
        const char *before = p;
        while (p < m_end && (classOf(*p) & kSpace)) {
            ++p;
        }
        return p > before;
    };
    // Skips from a quote to the next quote of the same kind; nothing inside escapes it.
    auto skipQuoted = [this, &p] {
        if (p >= m_end || (*p != '"' && *p != '\'')) {
            return false;
        }
        const char *close = static_cast<const char *>(std::memchr(p + 1, *p, size_t(m_end - p - 1)));
        if (!close) {
            return false;
        }
        p = close + 1;
        return true;
    };
    XmlView name;
    // The document type needs white space and then the root element's name.
    if (!skipSpace() || !readName(&p, &name)) {
        fail(p >= m_end ? "premature end of document" : "bad document type declaration", p);
        return false;
    }
    // The external identifier is optional. PUBLIC needs two literals, SYSTEM one, each preceded by
    // white space.
    if (skipSpace() && (startsWith(p, m_end, "SYSTEM") || startsWith(p, m_end, "PUBLIC"))) {
        const bool isPublic = *p == 'P';
        p += 6;
        if (!skipSpace() || !skipQuoted() || (isPublic && (!skipSpace() || !skipQuoted()))) {
            fail(p >= m_end ? "premature end of document" : "bad document type declaration", p);
            return false;
        }
        skipSpace();
    }
    if (p < m_end && *p == '[') {
        ++p;
        for (;;) {
            skipSpace();
            // Running out of input leaves the loop; the check after the subset reports it.
            if (p >= m_end) {
                break;
            }
            if (*p == ']') {
                ++p;
                skipSpace();
                break;
            }
            if (startsWith(p, m_end, "<!--")) {
                // A comment holds no "--" but its end.
                const char *dashes = find(p + 4, m_end, "--", 2);
                // With no "--" left, or one at the very end, p jumps to the end and the error is
                // reported after the loop.
                if (!dashes || dashes + 2 >= m_end) {
                    p = m_end;
                    continue;
                }
                if (dashes[2] != '>') {
                    fail("\"--\" in a comment", dashes);
                    return false;
                }
                p = dashes + 3;
                continue;
            }
            // A processing instruction inside the subset follows the same target rules, except
            // that "xml" is refused in any casing. Without "?>" p jumps to the end.
            if (startsWith(p, m_end, "<?")) {
                const char *at = p + 2;
                const char *close = find(at, m_end, "?>", 2);
                XmlView target;
                if (close
                    && (!readName(&at, &target) || (at < close && !(classOf(*at) & kSpace))
                        || (target.size == 3 && (target.data[0] | 0x20) == 'x' && (target.data[1] | 0x20) == 'm'
                            && (target.data[2] | 0x20) == 'l'))) {
                    fail("bad processing instruction", p);
                    return false;
                }
                p = close ? close + 2 : m_end;
                continue;
            }
            // A parameter entity reference, "%name;", may stand between declarations. It is
            // checked for form only; name is reused just as scratch space.
            if (*p == '%') {
                ++p;
                if (!readName(&p, &name) || *p != ';') {
                    fail("bad document type declaration", p);
                    return false;
                }
                ++p;
                continue;
            }
            const char *start = p;
            // The error points at the start of the bad declaration, or at the end of the document
            // if input ran out.
            if (!checkMarkupDeclaration(&p)) {
                fail(p >= m_end ? "premature end of document" : "bad markup declaration", p >= m_end ? m_end : start);
                return false;
            }
        }
    }
    if (p >= m_end) {
        fail("premature end of document", m_end);
        return false;
    }
    if (*p != '>') {
        fail("bad document type declaration", p);
        return false;
    }
    // m_pos moves past the final '>', and m_sawDoctype keeps a second declaration from being
    // accepted.
    m_pos = p + 1;
    m_sawDoctype = true;
    return true;
}

// One markup declaration of a document type's internal subset (ELEMENT, ATTLIST, ENTITY or NOTATION), checked
// against its grammar in XML 1.0 and passed over; `*at` is left after it, or where it goes wrong. Nothing declared
// is kept: entities are never expanded.
bool XmlTokenizer::checkMarkupDeclaration(const char **at)
{
    const char *&p = *at;
    auto space = [this, &p] {
        const char *before = p;
        while (p < m_end && (classOf(*p) & kSpace)) {
            ++p;
        }
        return p > before;
    };
    // Matches a word only when no name character follows it, so "ID" does not match the start of
    // "IDREF".
    auto keyword = [this, &p](const char *word) {
        const size_t size = std::strlen(word);
        if (size_t(m_end - p) >= size && std::memcmp(p, word, size) == 0
            && (p + size == m_end || !(classOf(p[size]) & kNameChar))) {
            p += size;
            return true;
        }
        return false;
    };
    auto name = [this, &p] {
        XmlView read;
        return readName(&p, &read);
    };
    // A name token may start with any name character, including a digit, as in the enumeration
    // "(1a|b)".
    auto nameToken = [this, &p] {
        const char *before = p;
        while (p < m_end && (classOf(*p) & kNameChar)) {
            ++p;
        }
        return p > before;
    };
    // A quoted literal; `references`: '&' must start a reference ("&name;", "&#n;"), and '%' is refused (a
    // parameter entity may not stand inside a declaration of the internal subset).
    auto literal = [this, &p](bool references, bool noLessThan) {
        if (p >= m_end || (*p != '"' && *p != '\'')) {
            return false;
        }
        const char quote = *p++;
        while (p < m_end && *p != quote) {
            // noLessThan is used for attribute defaults, where '<' is not allowed, unlike in
            // entity values.
            if (isControl(*p) || (noLessThan && *p == '<') || (references && *p == '%')) {
                return false;
            }
            if (references && *p == '&') {
                const char *q = p + 1;
                // A character reference here is "&#", an optional 'x', at least one digit in that
                // base, then ';'.
                if (q < m_end && *q == '#') {
                    ++q;
                    const bool hex = q < m_end && *q == 'x';
                    q += hex ? 1 : 0;
                    const char *digits = q;
                    while (q < m_end && digitValue(*q, hex) >= 0) {
                        ++q;
                    }
                    if (q == digits) {
                        return false;
                    }
                } else {
                    XmlView read;
                    if (!readName(&q, &read)) {
                        return false;
                    }
                }
                if (q >= m_end || *q != ';') {
                    return false;
                }
                p = q + 1;
                continue;
            }
            ++p;
        }
        if (p >= m_end) {
            return false;
        }
        ++p;
        return true;
    };
    // SYSTEM "uri" | PUBLIC "id" "uri"; with `publicAlone`, PUBLIC "id" may stand without the uri (notations).
    auto externalId = [&](bool publicAlone) {
        if (keyword("SYSTEM")) {
            return space() && literal(false, false);
        }
        if (!keyword("PUBLIC") || !space() || !literal(false, false)) {
            return false;
        }
        // If no second literal follows PUBLIC, p is restored, so end() still sees the white space
        // before '>'.
        const char *after = p;
        if (space() && p < m_end && (*p == '"' || *p == '\'')) {
            return literal(false, false);
        }
        p = after;
        return publicAlone;
    };
    // Optional white space, then the closing '>'.
    auto end = [&] {
        space();
        if (p < m_end && *p == '>') {
            ++p;
            return true;
        }
        return false;
    };
    // A parenthesised list of names or name tokens with '|' (ATTLIST enumerations and NOTATION types).
    auto choices = [&](bool tokens) {
        if (p >= m_end || *p != '(') {
            return false;
        }
        ++p;
        for (;;) {
            space();
            // tokens selects name tokens (enumerations) or strict names (NOTATION types).
            if (!(tokens ? nameToken() : name())) {
                return false;
            }
            space();
            if (p < m_end && *p == ')') {
                ++p;
                return true;
            }
            if (p >= m_end || *p != '|') {
                return false;
            }
            ++p;
        }
    };

    if (startsWith(p, m_end, "<!ENTITY")) {
        p += 8;
        if (!space()) {
            return false;
        }
        // A parameter entity is written "<!ENTITY % name". The '%' must have white space on both
        // sides.
        const bool parameter = p < m_end && *p == '%';
        if (parameter) {
            ++p;
            if (!space()) {
                return false;
            }
        }
        if (!name() || !space()) {
            return false;
        }
        if (p < m_end && (*p == '"' || *p == '\'')) {
            // An entity's internal value is a literal whose references are checked for form.
            return literal(true, false) && end();
        }
        if (!externalId(false)) {
            return false;
        }
        const char *after = p;
        // Only a general entity may carry NDATA. Otherwise p is rewound so end() can consume the
        // white space.
        if (!parameter && space() && keyword("NDATA")) {
            return space() && name() && end();
        }
        p = after;
        return end();
    }
    if (startsWith(p, m_end, "<!NOTATION")) {
        p += 10;
        return space() && name() && space() && externalId(true) && end();
    }
    if (startsWith(p, m_end, "<!ELEMENT")) {
        p += 9;
        if (!space() || !name() || !space()) {
            return false;
        }
        if (keyword("EMPTY") || keyword("ANY")) {
            return end();
        }
        // Mixed content or children: parentheses that nest and close, holding names, "#PCDATA", '|', ',' and the
        // occurrence marks.
        if (p >= m_end || *p != '(') {
            return false;
        }
        // Only balance and the allowed characters are checked. For "(a,(b|c)*)+" the depth goes 1,
        // 2, 1, 0, and the '+' after the last ')' is consumed.
        int depth = 0;
        while (p < m_end) {
            const char c = *p;
            if (c == '(') {
                ++depth;
                ++p;
            } else if (c == ')') {
                ++p;
                if (--depth == 0) {
                    if (p < m_end && (*p == '?' || *p == '*' || *p == '+')) {
                        ++p;
                    }
                    return end();
                }
            } else if (c == '|' || c == ',' || c == '?' || c == '*' || c == '+' || (classOf(c) & kSpace)) {
                ++p;
            } else if (c == '#') {
                ++p;
                if (!keyword("PCDATA")) {
                    return false;
                }
            } else if (!name()) {
                return false;
            }
        }
        // The input ended before the parentheses closed.
        return false;
    }
    if (startsWith(p, m_end, "<!ATTLIST")) {
        p += 9;
        if (!space() || !name()) {
            return false;
        }
        // Each attribute definition is white space, name, white space, type, white space, default.
        // The white space before the closing '>' is optional.
        for (;;) {
            const bool spaced = space();
            if (p < m_end && *p == '>') {
                ++p;
                return true;
            }
            if (!spaced || !name() || !space()) {
                return false;
            }
            // An enumerated type is a parenthesised list of name tokens.
            if (p < m_end && *p == '(') {
                if (!choices(true)) {
                    return false;
                }
            } else if (keyword("NOTATION")) {
                if (!space() || !choices(false)) {
                    return false;
                }
            } else if (!(keyword("CDATA") || keyword("IDREFS") || keyword("IDREF") || keyword("ID") || keyword("ENTITY")
                           || keyword("ENTITIES") || keyword("NMTOKENS") || keyword("NMTOKEN"))) {
                return false;
            }
            if (!space()) {
                return false;
            }
            // #REQUIRED and #IMPLIED stand alone. #FIXED needs white space and a literal, and a
            // plain default is just the literal.
            if (keyword("#REQUIRED") || keyword("#IMPLIED")) {
                continue;
            }
            if (keyword("#FIXED") && !space()) {
                return false;
            }
            if (!literal(true, true)) {
                return false;
            }
        }
    }
    // Any other keyword after "<!" is not a markup declaration.
    return false;
}

bool XmlTokenizer::readName(const char **at, XmlView *name)
{
    // A name with a prefix has one colon, with a name on each side: "a:b", not "a:", "a:1" or "a:b:c".
    const char *p = *at;
    // A name cannot start with a colon.
    if (p >= m_end || !(classOf(*p) & kNameStart) || *p == ':') {
        return false;
    }
    const char *start = p++;
    const char *colon = nullptr;
    while (p < m_end && (classOf(*p) & kNameChar)) {
        if (*p == ':') {
            if (colon) {
                return false;
            }
            colon = p;
        }
        ++p;
    }
    *at = p;
    // *at has already moved, even on failure, so callers can test it against the end to report a
    // premature end. "a:" fails because the colon is last, and "a:1" because '1' cannot start a
    // name. A name that runs to the end of the document also fails.
    if (p >= m_end || (colon && (colon + 1 == p || !(classOf(colon[1]) & kNameStart)))) {
        return false;
    }
    *name = {start, int(p - start)};
    return true;
}

// *at points at the '&'. On success it is left just after the ';'.
bool XmlTokenizer::skipReference(const char **at)
{
    const char *p = *at + 1;
    if (p < m_end && *p == '#') {
        ++p;
        // Only a lower-case 'x' marks a hexadecimal reference.
        const bool hex = p < m_end && *p == 'x';
        p += hex ? 1 : 0;
        const char *digits = p;
        quint32 code = 0;
        for (int digit = 0; p < m_end && (digit = digitValue(*p, hex)) >= 0; ++p) {
            // Leading zeros are allowed: the value stops growing past the last character.
            code = std::min<quint32>(code * (hex ? 16 : 10) + quint32(digit), 0x110000);
        }
        // At least one digit, a ';', and a value that is an XML character. For example, "&#0065;"
        // gives 65 and passes. "&#x110000;" is clamped to 0x110000 and is refused, as is "&#0;".
        if (p == digits || p >= m_end || *p != ';' || !isXmlChar(code)) {
            fail("bad character reference", *at);
            return false;
        }
        *at = p + 1;
        return true;
    }
    XmlView name;
    if (!readName(&p, &name) || *p != ';') {
        fail("bad entity reference", *at);
        return false;
    }
    // Only the five predefined entities are accepted, since declared entities are never expanded.
    if (!(name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos")) {
        fail("reference to an entity other than the predefined ones", *at);
        return false;
    }
    *at = p + 1;
    return true;
}

XmlTokenizer::Token XmlTokenizer::readStartTag()
{
    const char *p = m_pos + 1;
    XmlView name;
    if (!readName(&p, &name)) {
        return p >= m_end ? fail("premature end of document", m_end) : fail("bad element name", m_pos);
    }
    // An element that opens when nothing is open and the root has been seen would be a second
    // root.
    if (m_open.empty() && m_sawRoot) {
        return fail("content after the root element", m_pos);
    }
    if (int(m_open.size()) >= kMaxDepth) {
        return fail("elements nested too deeply", m_pos);
    }
    // The previous tag's attributes are discarded, so pointers returned by attribute() for them no
    // longer hold.
    m_attributes.clear();
    bool empty = false;
    for (;;) {
        const char *before = p;
        while (p < m_end && (classOf(*p) & kSpace)) {
            ++p;
        }
        if (p >= m_end) {
            return fail("premature end of document", m_end);
        }
        if (*p == '>') {
            ++p;
            break;
        }
        if (*p == '/') {
            if (p + 1 >= m_end) {
                return fail("premature end of document", m_end);
            }
            if (p[1] != '>') {
                return fail("bad tag", p);
            }
            p += 2;
            empty = true;
            break;
        }
        // An attribute must be separated by white space from the name or the value before it; `<a
        // x="1"y="2">` fails here.
        if (p == before) {
            return fail("attributes without white space between them", p);
        }
        XmlAttribute attribute;
        if (!readName(&p, &attribute.name)) {
            return p >= m_end ? fail("premature end of document", m_end) : fail("bad attribute name", p);
        }
        while (p < m_end && (classOf(*p) & kSpace)) {
            ++p;
        }
        // At the end of the input the '=' check is skipped; the check below then reports the
        // premature end.
        if (p < m_end && *p == '=') {
            ++p;
        } else if (p < m_end) {
            return fail("attribute without a value", p);
        }
        while (p < m_end && (classOf(*p) & kSpace)) {
            ++p;
        }
        if (p >= m_end) {
            return fail("premature end of document", m_end);
        }
        const char quote = *p;
        if (quote != '"' && quote != '\'') {
            return fail("attribute value without quotes", p);
        }
        const char *start = ++p;
        // The value ends at the first matching quote, so the other kind of quote may appear
        // inside.
        const char *close = static_cast<const char *>(std::memchr(start, quote, size_t(m_end - start)));
        if (!close) {
            return fail("premature end of document", m_end);
        }
        for (const char *v = start; v < close;) {
            const unsigned char kind = classOf(*v);
            if (!(kind & kValueSpecial)) {
                ++v;
            } else if (*v == ' ') {
                ++v;
            } else if (*v == '&') {
                attribute.plain = false;
                if (!skipReference(&v)) {
                    return Invalid;
                }
            } else if (kind & kSpace) {
                attribute.plain = false;
                ++v;
            } else if (*v == '<') {
                return fail("'<' in an attribute value", v);
            } else {
                return fail("character not allowed in XML", v);
            }
        }
        // The raw bytes are kept; references and white space are normalised only when decoded.
        attribute.value = {start, int(close - start)};
        m_attributes.push_back(attribute);
        p = close + 1;
    }
    // An attribute written twice: a handful are compared pairwise, more by sorting their names.
    const size_t count = m_attributes.size();
    bool twice = false;
    // Up to 16 attributes are compared pairwise. Beyond that, sorting the names costs less than
    // comparing every pair.
    if (count <= 16) {
        for (size_t i = 1; i < count && !twice; ++i) {
            for (size_t j = 0; j < i && !twice; ++j) {
                twice = sameBytes(m_attributes[i].name, m_attributes[j].name);
            }
        }
    } else {
        std::vector<XmlView> names;
        names.reserve(count);
        for (const XmlAttribute &attribute : m_attributes) {
            names.push_back(attribute.name);
        }
        // Any strict order works, since only equal neighbours matter. Ordering by size first
        // avoids comparing bytes of names with different lengths.
        auto before = [](XmlView a, XmlView b) {
            if (a.size != b.size) {
                return a.size < b.size;
            }
            return std::memcmp(a.data, b.data, size_t(a.size)) < 0;
        };
        std::sort(names.begin(), names.end(), before);
        twice = std::adjacent_find(names.begin(), names.end(), sameBytes) != names.end();
    }
    if (twice) {
        return fail("attribute written twice", m_pos);
    }
    m_open.push_back(name);
    m_sawRoot = true;
    m_name = name;
    // For "/>", the matching end is reported by the next call to next().
    m_pendingEnd = empty;
    m_pos = p;
    return StartElement;
}

XmlTokenizer::Token XmlTokenizer::readEndTag()
{
    // p starts after "</". White space is allowed between the name and '>'.
    const char *p = m_pos + 2;
    XmlView name;
    if (!readName(&p, &name)) {
        return p >= m_end ? fail("premature end of document", m_end) : fail("bad end tag", m_pos);
    }
    while (p < m_end && (classOf(*p) & kSpace)) {
        ++p;
    }
    if (p >= m_end) {
        return fail("premature end of document", m_end);
    }
    if (*p != '>') {
        return fail("bad end tag", p);
    }
    // The end tag must name the innermost open element, byte for byte.
    if (m_open.empty() || !sameBytes(m_open.back(), name)) {
        return fail("end tag does not match its start tag", m_pos);
    }
    m_open.pop_back();
    m_name = name;
    m_pos = p + 1;
    return EndElement;
}

QString XmlTokenizer::decode(XmlView raw, bool plain, Decoding decoding)
{
    // Plain bytes need no decoding and are converted directly.
    if (plain) {
        return utf8Text(raw.data, raw.size);
    }
    // The reader has checked every reference: each is one of the five entities or a character number, with ';'.
    QByteArray out;
    out.reserve(raw.size);
    const char *p = raw.data;
    const char *end = p + raw.size;
    while (p < end) {
        const char c = *p;
        if (c == '\r') {
            // CR LF or a lone CR becomes one line feed in text and CDATA, or one space in a value;
            // "a\r\nb" becomes "a\nb".
            out.append(decoding == Value ? ' ' : '\n');
            p += (p + 1 < end && p[1] == '\n') ? 2 : 1;
        } else if (decoding == Value && (c == '\t' || c == '\n')) {
            out.append(' ');
            ++p;
        } else if (c == '&' && decoding != CData) {
            // The ';' is certain to exist, because skipReference accepted every reference before a
            // token was returned.
            const char *semicolon = static_cast<const char *>(std::memchr(p, ';', size_t(end - p)));
            const XmlView name{p + 1, int(semicolon - p - 1)};
            if (name.size > 0 && name.data[0] == '#') {
                const bool hex = name.size > 1 && name.data[1] == 'x';
                quint32 code = 0;
                for (int i = hex ? 2 : 1; i < name.size; ++i) {
                    // Digits were checked when the reference was read, so digitValue is never
                    // negative here. For example, "&#x41;" gives 4 * 16 + 1 = 65, which is 'A'.
                    code = std::min<quint32>(code * (hex ? 16 : 10) + quint32(digitValue(name.data[i], hex)), 0x110000);
                }
                appendUtf8(&out, code);
            } else {
                // Only the five predefined names reach here, so the last choice is "apos".
                out.append(name == "amp" ? '&' : name == "lt" ? '<' : name == "gt" ? '>' : name == "quot" ? '"' : '\'');
            }
            p = semicolon + 1;
        } else {
            out.append(c);
            ++p;
        }
    }
    // The built UTF-8 bytes are converted to QString in a single step at the end.
    return utf8Text(out.constData(), out.size());
}

} // namespace brelvox
