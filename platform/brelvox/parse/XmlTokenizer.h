#pragma once

// A pull reader of XML over a document in memory, for the manifest readers: elements, attributes, text and CDATA,
// with comments, processing instructions and a document type declaration skipped. Names and values are views into
// the document (no copy per token); a value is decoded only when it is asked for. Prefixes are kept as part of the
// name, as a reader without namespace processing gives them.
//
// It is strict where a document could mean something else than it seems: tags must nest and match, attributes be
// quoted and unique, references be one of the five predefined entities or a character number, the bytes be UTF-8
// (a document in UTF-16, or declaring another encoding, is converted first). Entities declared in a document type
// declaration are never expanded: a reference to one is an error. Nesting deeper than kMaxDepth is refused, so a
// hostile document costs time and memory in proportion to its size only.

#include <QByteArray>
#include <QString>

#include <cstring>
#include <vector>

namespace brelvox
{

// A run of bytes of the document being read.
struct XmlView {
    const char *data = nullptr;
    int size = 0;

    template <int N>
    bool operator==(const char (&literal)[N]) const
    {
        return size == N - 1 && std::memcmp(data, literal, size_t(N - 1)) == 0;
    }
};

struct XmlAttribute {
    XmlView name;
    XmlView value; // as written between the quotes
    bool plain = true; // no reference, and no white space other than spaces: the value is its bytes
};

class XmlTokenizer
{
public:
    enum Token : int {
        StartElement,
        EndElement, // also after an empty element (<a/>)
        Characters, // text or CDATA inside the root element
        EndDocument,
        Invalid,
    };

    static constexpr int kMaxDepth = 1024;

    explicit XmlTokenizer(const QByteArray &document);

    Token next();

    // The element's name (StartElement, EndElement).
    XmlView name() const { return m_name; }
    // The element's attributes (StartElement); valid until the next call of next().
    const std::vector<XmlAttribute> &attributes() const { return m_attributes; }
    const XmlAttribute *attribute(const char *name) const;
    // The text (Characters), decoded.
    QString text() const;
    XmlView rawText() const { return m_text; }

    QString errorString() const { return m_error; }

    // An attribute's value, decoded: references replaced, white space normalized.
    static QString value(const XmlAttribute &attribute) { return decode(attribute.value, attribute.plain, Value); }
    static QString value(XmlView raw, bool plain) { return decode(raw, plain, Value); }

private:
    enum Decoding {
        Value, // attribute: references, and tab, line feed and carriage return as spaces
        Text, // references, and line ends as line feeds
        CData, // line ends only
    };

    static QString decode(XmlView raw, bool plain, Decoding decoding);
    bool prepare(const QByteArray &document);
    Token fail(const char *message);
    Token fail(const char *message, const char *at);
    bool skipReference(const char **at);
    bool readName(const char **at, XmlView *name);
    Token readStartTag();
    Token readEndTag();
    Token readMarkup();
    bool skipDoctype();
    bool checkDeclaration(XmlView body) const;
    bool checkMarkupDeclaration(const char **at);

    QByteArray m_document; // the document, or its conversion to UTF-8
    const char *m_begin = nullptr;
    const char *m_pos = nullptr;
    const char *m_end = nullptr;
    const char *m_contentStart = nullptr; // after a byte order mark: where an XML declaration may stand
    std::vector<XmlView> m_open;
    std::vector<XmlAttribute> m_attributes;
    XmlView m_name;
    XmlView m_text;
    Decoding m_textDecoding = Text;
    bool m_textPlain = true;
    bool m_pendingEnd = false;
    bool m_sawRoot = false;
    bool m_sawDoctype = false;
    bool m_failed = false;
    bool m_done = false;
    QString m_error;
};

} // namespace brelvox
