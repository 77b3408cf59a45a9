// The manifest readers' XML reader: the tokens of documents as servers write them, and hostile or broken documents
// refused with an error, in time and memory in proportion to their size.

#include "parse/XmlTokenizer.h"
#include "support/TestEnvironment.h"

#include <QTest>
#include <QTextCodec>

using brelvox::XmlAttribute;
using brelvox::XmlTokenizer;

namespace
{

QString nameOf(brelvox::XmlView view)
{
    // An XmlView is given as a data pointer and a byte count and is decoded as UTF-8 only for
    // display.
    return QString::fromUtf8(view.data, view.size);
}

// The document's tokens in one line: "<a x=1>", "'text'", "</a>"; "error" ends it when the document is refused.
QString tokens(const QByteArray &document, QString *error = nullptr)
{
    XmlTokenizer xml(document);
    QStringList out;
    for (;;) {
        const XmlTokenizer::Token token = xml.next();
        // End of document stops the loop without adding anything, so an accepted document's line
        // never ends in "error".
        if (token == XmlTokenizer::EndDocument) {
            break;
        }
        // On Invalid, "error" is appended and reading stops, so nothing can follow it. The refused
        // rows rely on this when they check that the line ends in "error".
        if (token == XmlTokenizer::Invalid) {
            out << QStringLiteral("error");
            if (error) {
                *error = xml.errorString();
            }
            break;
        }
        if (token == XmlTokenizer::StartElement) {
            // Attributes are printed in the order the tokenizer gives them. value() supplies the
            // decoded value, with entities expanded and white space turned into spaces.
            QString start = QLatin1Char('<') + nameOf(xml.name());
            for (const XmlAttribute &attribute : xml.attributes()) {
                start += QLatin1Char(' ') + nameOf(attribute.name) + QLatin1Char('=') + XmlTokenizer::value(attribute);
            }
            out << start + QLatin1Char('>');
        } else if (token == XmlTokenizer::EndElement) {
            out << QStringLiteral("</") + nameOf(xml.name()) + QLatin1Char('>');
        } else if (!xml.text().trimmed().isEmpty()) {
            out << QLatin1Char('\'') + xml.text() + QLatin1Char('\'');
        }
    }
    // Tokens are joined with single spaces. A self-closing <b/> shows as "<b> </b>", because it
    // yields a start token and an end token.
    return out.join(QLatin1Char(' '));
}

} // namespace

class TestXmlTokenizer : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void wellFormed_data();
    void wellFormed();
    void refused_data();
    void refused();
    void everyTruncationRefused();
    void largeDocuments();
};

void TestXmlTokenizer::wellFormed_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("expected");

    // The XML declaration yields no token. Both quote styles are accepted for attribute values.
    QTest::newRow("elements and attributes")
        << QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?><a x="1" y='two'><b/>text</a>)")
        << "<a x=1 y=two> <b> </b> 'text' </a>";
    // Entities and character numbers are decoded the same way in values and in text. Decimal and
    // hexadecimal forms are both accepted, as are leading zeros and numbers above U+FFFF.
    QTest::newRow("predefined entities and character numbers")
        << QByteArray(R"(<a t="&lt;&gt;&amp;&quot;&apos;&#65;&#x42;&#x00e9;&#x1F600;">&amp;&#10;x</a>)")
        << QString::fromUtf8("<a t=<>&\"'AB\xc3\xa9\xf0\x9f\x98\x80> '&\nx' </a>");
    // In a value, a tab, a line feed and a CR LF pair each become one space. CR LF counts as a
    // single line end, so "3\r\n4" gives "3 4" with one space.
    QTest::newRow("white space in values becomes spaces")
        << QByteArray("<a t=\"1\t2\n3\r\n4\"/>") << "<a t=1 2 3 4> </a>";
    // In text, CR LF and a lone CR both become one line feed.
    QTest::newRow("line ends in text") << QByteArray("<a>1\r\n2\r3</a>") << "<a> '1\n2\n3' </a>";
    // Comments and instructions give no output, whether before, inside or after the root. CDATA
    // content is kept literally: "&amp;" is not decoded and "<b>" is not markup.
    QTest::newRow("comments, instructions and CDATA")
        << QByteArray("<!-- head --><?style x?><a><!-- <b> --><?pi <b>?><![CDATA[<b>&amp;]]></a><!-- tail -->")
        << "<a> '<b>&amp;' </a>";
    // Inside the internal subset, "]>" within a comment or a quoted default value must not end the
    // declaration. The whole declaration is passed over without output.
    QTest::newRow("document type declaration passed over") << QByteArray(
        R"(<!DOCTYPE MPD PUBLIC "-//x//EN" "mpd.dtd" [<!ELEMENT MPD ANY><!-- ]> --><!ATTLIST MPD t CDATA "]>">]><MPD/>)")
                                                           << "<MPD> </MPD>";
    // No namespace processing is done, so prefixed names and xmlns attributes are reported with
    // the prefix and colon included.
    QTest::newRow("prefixes kept in names")
        << QByteArray(R"(<mpd:MPD xmlns:mpd="urn:x" cenc:kid="1"><cenc:pssh>AA</cenc:pssh></mpd:MPD>)")
        << "<mpd:MPD xmlns:mpd=urn:x cenc:kid=1> <cenc:pssh> 'AA' </cenc:pssh> </mpd:MPD>";
    // The declaration may span lines, with white space on both sides of '=' and before "?>".
    QTest::newRow("declaration over several lines")
        << QByteArray("<?xml version=\"1.0\"\n  encoding\n=\n'UTF-8' standalone='yes' ?>\n<a/>") << "<a> </a>";
    // A leading UTF-8 byte order mark is dropped and yields no text.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF<a>x</a>") << "<a> 'x' </a>";
    // Only the document's first bytes may be a byte order mark: U+FEFF anywhere else is a character, kept where it
    // opens a value or a text as where it stands in the middle, whether written as bytes or as a reference.
    QTest::newRow("U+FEFF opening values and text, as references")
        << QByteArray(R"(<a t="&#xFEFF;x" u="&#65279;&#xfeff;&amp;">&#xFEFF;y</a>)")
        << QString::fromUtf8("<a t=\xEF\xBB\xBFx u=\xEF\xBB\xBF\xEF\xBB\xBF&> '\xEF\xBB\xBFy' </a>");
    // As bytes too, only the document's first U+FEFF is dropped. The later ones are kept in
    // values, in text and inside CDATA.
    QTest::newRow("U+FEFF opening values, text and CDATA, as bytes")
        << QByteArray("\xEF\xBB\xBF<a t=\"\xEF\xBB\xBFx\" u=\"\xEF\xBB\xBF&amp;\">\xEF\xBB\xBFy<b/>"
                      "<![CDATA[\xEF\xBB\xBFz]]></a>")
        << QString::fromUtf8("<a t=\xEF\xBB\xBFx u=\xEF\xBB\xBF&> '\xEF\xBB\xBFy' <b> </b> '\xEF\xBB\xBFz' </a>");
    // White space is allowed between attribute parts, before '>' of a start tag and before '>' of
    // an end tag.
    QTest::newRow("white space in tags") << QByteArray("<a \n x = \"1\"\n></a >") << "<a x=1> </a>";
    QTest::newRow("UTF-8 names and text")
        << QByteArray("<\xc3\xa9t\xc3\xa9 l=\"\xe2\x82\xac\">\xc3\xa9</\xc3\xa9t\xc3\xa9>")
        << QString::fromUtf8("<\xc3\xa9t\xc3\xa9 l=\xe2\x82\xac> '\xc3\xa9' </\xc3\xa9t\xc3\xa9>");

    // The same short document is encoded three ways below. The expected tokens are identical each
    // time, so decoding happens before tokenizing.
    const QString text = QString::fromUtf8("<?xml version=\"1.0\"?><a t=\"\xc3\xa9\">\xe2\x82\xac</a>");
    QTest::newRow("UTF-16 with a byte order mark")
        << QTextCodec::codecForName("UTF-16LE")->fromUnicode(QChar(0xFEFF) + text)
        << QString::fromUtf8("<a t=\xc3\xa9> '\xe2\x82\xac' </a>");
    // In UTF-16 as in UTF-8, only the leading U+FEFF is a mark, and a second one inside the value
    // is kept.
    QTest::newRow("UTF-16 with a byte order mark and U+FEFF in a value")
        << QTextCodec::codecForName("UTF-16LE")
               ->fromUnicode(QChar(0xFEFF) + QStringLiteral("<a t=\"") + QChar(0xFEFF) + QStringLiteral("x\"/>"))
        << QString::fromUtf8("<a t=\xEF\xBB\xBFx> </a>");
    // Big-endian UTF-16 without a mark must still be recognised from the document's first bytes.
    QTest::newRow("UTF-16 without one") << QTextCodec::codecForName("UTF-16BE")->fromUnicode(text)
                                        << QString::fromUtf8("<a t=\xc3\xa9> '\xe2\x82\xac' </a>");
    // With ISO-8859-1 declared, the single byte in the value is read as Latin-1 and reported in
    // UTF-8.
    QTest::newRow("declared Latin-1") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a t=\"\xe9\"/>")
                                      << QString::fromUtf8("<a t=\xc3\xa9> </a>");
    // Only the XML declaration names an encoding: an instruction whose target starts with "xml" does not.
    QTest::newRow("instruction named like the declaration")
        << QByteArray("<?xml-stylesheet encoding=\"ISO-8859-1\"?><a t=\"\xc3\xa9\"/>")
        << QString::fromUtf8("<a t=\xc3\xa9> </a>");
    // Every declaration kind, with nested content models, enumerations, defaults, external
    // identifiers and a parameter entity reference, is checked and then ignored. Only the root
    // element is reported.
    QTest::newRow("every kind of markup declaration") << QByteArray(
        R"(<!DOCTYPE a [<!ELEMENT a (#PCDATA|b)*><!ELEMENT b (c,(d|e)?)+><!ELEMENT c EMPTY>)"
        R"(<!ATTLIST a x CDATA #IMPLIED y (p|q) "p" z NOTATION (n|m) #REQUIRED w ID #FIXED '&#65;&amp;'>)"
        R"(<!ENTITY e "&#65;&amp;&e2;"><!ENTITY % pe SYSTEM "x.dtd"><!ENTITY u PUBLIC "-//x" "u.bin" NDATA n>)"
        R"(<!NOTATION n PUBLIC "-//n"><!NOTATION m SYSTEM "m"><?pi x?><!-- - -->%pe;]><a/>)")
                                                      << "<a> </a>";
}

void TestXmlTokenizer::wellFormed()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, expected);
    QString error;
    // The tokens must match and errorString must stay empty. The message is printed if a
    // well-formed row is refused.
    QCOMPARE(tokens(document, &error), expected);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestXmlTokenizer::refused_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("error");

    // An empty document and one with only a declaration both fail for lack of a root element. They
    // are not accepted as empty documents.
    QTest::newRow("empty") << QByteArray() << "no root element";
    QTest::newRow("only a declaration") << QByteArray("<?xml version=\"1.0\"?>") << "no root element";
    // Input that ends with an element still open is a premature end, even though every inner
    // element was closed.
    QTest::newRow("unclosed element") << QByteArray("<a><b></b>") << "premature end";
    // End tags are matched by name against the innermost open element. An end tag with nothing
    // open, as in the next row, fails the same way.
    QTest::newRow("end tag of another element") << QByteArray("<a><b></a></b>") << "does not match";
    QTest::newRow("end tag without a start") << QByteArray("<a></a></b>") << "does not match";
    // After the root has closed, a second element and non-blank text are refused with different
    // messages.
    QTest::newRow("two roots") << QByteArray("<a/><b/>") << "after the root element";
    QTest::newRow("text outside the root") << QByteArray("<a/>x") << "outside the root";
    // Attribute values must be quoted and present, each name may appear once, and white space must
    // separate attributes.
    QTest::newRow("unquoted attribute") << QByteArray("<a x=1/>") << "without quotes";
    QTest::newRow("attribute without value") << QByteArray("<a x/>") << "without a value";
    QTest::newRow("attribute written twice") << QByteArray(R"(<a x="1" y="2" x="3"/>)") << "written twice";
    QTest::newRow("attributes run together") << QByteArray(R"(<a x="1"y="2"/>)") << "white space";
    QTest::newRow("'<' in a value") << QByteArray(R"(<a x="<"/>)") << "'<'";
    // A name may hold at most one colon, so "a:b:c" is refused while "mpd:MPD" above is accepted.
    // A leading digit is refused too.
    QTest::newRow("name with two prefixes") << QByteArray("<a:b:c/>") << "bad element name";
    QTest::newRow("name starting with a digit") << QByteArray("<1a/>") << "bad element name";
    QTest::newRow("control character") << QByteArray("<a>\x01</a>") << "not allowed";
    QTest::newRow("control character in an instruction") << QByteArray("<?pi \x01?><a/>") << "not allowed";
    QTest::newRow("control character in a comment") << QByteArray("<a><!-- \x02 --></a>") << "not allowed";
    // The explicit size of 10 keeps the NUL and the three bytes after it: six bytes of '<a x="',
    // the NUL, then '"/>'. Without the size the literal would end at the NUL.
    QTest::newRow("NUL in a value") << QByteArray("<a x=\"\0\"/>", 10) << "not allowed";
    QTest::newRow("not UTF-8") << QByteArray("<a>\xff\xfe\xfd</a>") << "not UTF-8";
    // An overlong two-byte encoding is refused as not UTF-8, like plainly invalid bytes.
    QTest::newRow("overlong UTF-8") << QByteArray("<a>\xc0\xaf</a>") << "not UTF-8";
    QTest::newRow("unknown encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"x-none\"?><a/>") << "encoding";
    // The declaration is only recognised as the very first bytes, so a single space before it is
    // refused. A declaration without a version is refused as broken.
    QTest::newRow("declaration not first") << QByteArray(" <?xml version=\"1.0\"?><a/>") << "declaration";
    QTest::newRow("broken declaration") << QByteArray("<?xml encoding=\"UTF-8\"?><a/>") << "declaration";
    // Only the five predefined entities are known, so an undeclared name and a missing semicolon
    // are both refused.
    QTest::newRow("undeclared entity") << QByteArray("<a>&nbsp;</a>") << "predefined";
    QTest::newRow("entity without semicolon") << QByteArray("<a>&amp</a>") << "entity reference";
    // A raw '&' in a value, common in unescaped URLs, is refused and not passed through.
    QTest::newRow("bare ampersand in a value") << QByteArray(R"(<a href="?a=1&b=2"/>)") << "entity reference";
    // Character numbers must name a valid character. Zero, a surrogate, anything past 0x10FFFF, an
    // over-long run of digits and an empty number are all refused.
    QTest::newRow("character number zero") << QByteArray("<a>&#0;</a>") << "character reference";
    QTest::newRow("character number of a surrogate") << QByteArray("<a>&#xD800;</a>") << "character reference";
    QTest::newRow("character number past Unicode") << QByteArray("<a>&#x110000;</a>") << "character reference";
    QTest::newRow("character number with many digits")
        << QByteArray("<a>&#99999999999999999999999999999;</a>") << "character reference";
    QTest::newRow("character number without digits") << QByteArray("<a>&#x;</a>") << "character reference";
    // "]]>" is not allowed in plain text, and CDATA is only allowed inside the root.
    QTest::newRow("']]>' in text") << QByteArray("<a>]]></a>") << "]]>";
    QTest::newRow("CDATA outside the root") << QByteArray("<![CDATA[x]]><a/>") << "CDATA";
    // A comment, a CDATA section or a document type left open at the end of input is a premature
    // end. This includes a "]>" that stands inside a quoted entity value.
    QTest::newRow("unclosed comment") << QByteArray("<a><!-- </a>") << "premature end";
    QTest::newRow("unclosed CDATA") << QByteArray("<a><![CDATA[ </a>") << "premature end";
    QTest::newRow("unclosed document type") << QByteArray("<!DOCTYPE a [<!ENTITY x \"]>\"") << "premature end";
    // A document type declaration is accepted only before the root element.
    QTest::newRow("document type after the root") << QByteArray("<a><!DOCTYPE a></a>") << "document type";
    // Entities are never expanded: the first reference to a declared one ends the reading.
    QTest::newRow("billion laughs") << QByteArray(
        R"(<?xml version="1.0"?><!DOCTYPE lolz [<!ENTITY lol "lol">)"
        R"(<!ENTITY lol1 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">)"
        R"(<!ENTITY lol2 "&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;">)"
        R"(<!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;">)"
        R"(<!ENTITY lol9 "&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;">)"
        R"(]><lolz a="&lol9;">&lol9;</lolz>)")
                                    << "predefined";
    // An external entity is refused with the same error as an undeclared one.
    QTest::newRow("external entity") << QByteArray(
        R"(<!DOCTYPE a [<!ENTITY secret SYSTEM "file:///etc/passwd">]><a>&secret;</a>)")
                                     << "predefined";
    // The parameter entity reference in the subset is passed over, as in the wellFormed row, and
    // the document then fails at &x;.
    QTest::newRow("parameter entity in the subset")
        << QByteArray(R"(<!DOCTYPE a [<!ENTITY % p SYSTEM "http://127.0.0.1:1/x.dtd"> %p;]><a>&x;</a>)")
        << "predefined";
    // "xmlfoo" is not the declaration, so its encoding is ignored, and the Latin-1 byte then fails
    // as UTF-8.
    QTest::newRow("instruction named like the declaration over Latin-1")
        << QByteArray("<?xmlfoo encoding=\"ISO-8859-1\"?><a t=\"\xe9\"/>") << "not UTF-8";
    // The noncharacters U+FFFE and U+FFFF are refused in text and in values alike.
    QTest::newRow("U+FFFE in text") << QByteArray("<a>\xef\xbf\xbe</a>") << "not allowed";
    QTest::newRow("U+FFFF in a value") << QByteArray("<a x=\"\xef\xbf\xbf\"/>") << "not allowed";
    // The internal subset follows the grammar of its declarations, though nothing declared is used.
    const QList<QPair<const char *, const char *>> subsets{
        {"<!ENTITY>", "markup declaration"},
        {"<!ENTITYx \"y\">", "markup declaration"},
        {"<!ENTITY x>", "markup declaration"},
        {"<!ENTITY x \"a%b\">", "markup declaration"},
        {"<!ENTITY x \"a&b\">", "markup declaration"},
        {"<!ENTITY x SYSTEM>", "markup declaration"},
        {"<!ENTITY x PUBLIC \"p\">", "markup declaration"},
        {"<!ENTITY % x \"y\" NDATA n>", "markup declaration"},
        {"<!ENTITY x \"y\" junk>", "markup declaration"},
        {"<!ELEMENT a>", "markup declaration"},
        {"<!ELEMENT a SOME>", "markup declaration"},
        {"<!ELEMENT a (b>", "markup declaration"},
        {"<!ELEMENT a (#CDATA)>", "markup declaration"},
        {"<!ATTLIST>", "markup declaration"},
        {"<!ATTLIST a x>", "markup declaration"},
        {"<!ATTLIST a x BOGUS #IMPLIED>", "markup declaration"},
        {"<!ATTLIST a x CDATA>", "markup declaration"},
        {"<!ATTLIST a x CDATA \"<\">", "markup declaration"},
        {"<!ATTLIST a x (p|) #IMPLIED>", "markup declaration"},
        {"<!NOTATION n>", "markup declaration"},
        {"<!NOTATION n \"x\">", "markup declaration"},
        {"<!-- a -- b -->", "\"--\" in a comment"},
        {"<?xml version=\"1.0\"?>", "processing instruction"},
        {"<?XmL x?>", "processing instruction"},
    };
    // Each snippet is wrapped as the whole internal subset of an otherwise valid document, so any
    // error comes from the snippet. The row name repeats the snippet.
    for (const auto &subset : subsets) {
        QTest::newRow(qPrintable(QStringLiteral("internal subset: ") + QLatin1String(subset.first)))
            << "<!DOCTYPE a [" + QByteArray(subset.first) + "]><a/>" << subset.second;
    }

    QByteArray deep;
    // The loop runs kMaxDepth + 1 times because i goes from 0 up to kMaxDepth inclusive. With a
    // limit of 3 it would write four "<a>", one more than allowed.
    for (int i = 0; i <= XmlTokenizer::kMaxDepth; ++i) {
        deep += "<a>";
    }
    QTest::newRow("nesting past the limit") << deep << "nested too deeply";
}

void TestXmlTokenizer::refused()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, error);
    QString found;
    // "error" must be the last token, and the message only has to contain the expected fragment.
    QVERIFY(tokens(document, &found).endsWith(QLatin1String("error")));
    QVERIFY2(found.contains(error), qPrintable(found));
}

void TestXmlTokenizer::everyTruncationRefused()
{
    // A download cut short anywhere: every part short of the whole is refused, never read as a smaller document.
    const QByteArray document =
        R"(<?xml version="1.0"?><!DOCTYPE MPD [<!ENTITY x "y">]><!-- c --><MPD a="1" b='&amp;&#65;'>)"
        R"(<Period><?pi x?><BaseURL><![CDATA[u/]]></BaseURL><S t="0"/>text &lt;</Period></MPD>)";
    // The whole document must first be accepted. Otherwise the refusals of its prefixes would
    // prove nothing.
    QCOMPARE(tokens(document).count(QLatin1String("error")), 0);
    // Every prefix from the empty document up to one byte short is tried, so cuts fall inside the
    // declaration, the subset, references, the comment, CDATA and tags. A failure prints the size
    // and the tokens read.
    for (int size = 0; size < document.size(); ++size) {
        QString error;
        const QString read = tokens(document.left(size), &error);
        QVERIFY2(read.endsWith(QLatin1String("error")), qPrintable(QString::number(size) + QLatin1Char(' ') + read));
    }
}

void TestXmlTokenizer::largeDocuments()
{
    // A 16 MiB attribute value, 100,000 attributes on one element and nesting at the limit are read as they are.
    const QByteArray value(16 * 1024 * 1024, 'v');
    // 16 * 1024 * 1024 is 16,777,216 bytes in one value.
    XmlTokenizer huge("<a x=\"" + value + "\"/>");
    QCOMPARE(huge.next(), XmlTokenizer::StartElement);
    QCOMPARE(huge.attributes().size(), size_t(1));
    // The attribute's value view spans all 16,777,216 bytes of the value.
    QCOMPARE(huge.attributes().front().value.size, value.size());

    QByteArray many = "<a";
    // The names x0 to x99999 are all distinct, so all 100,000 attributes are accepted.
    for (int i = 0; i < 100000; ++i) {
        many += " x" + QByteArray::number(i) + "=\"\"";
    }
    XmlTokenizer wide(many + "/>");
    QCOMPARE(wide.next(), XmlTokenizer::StartElement);
    QCOMPARE(wide.attributes().size(), size_t(100000));
    QString error;
    // Repeating x99999 as the final attribute makes a duplicate, and the line is just "error". The
    // start element is never reported once any duplicate is found.
    QCOMPARE(tokens(many + " x99999=\"\"/>", &error), QStringLiteral("error"));
    QVERIFY2(error.contains(QLatin1String("written twice")), qPrintable(error));

    // Exactly kMaxDepth levels are read in full, one level fewer than the refused row "nesting
    // past the limit".
    const QByteArray open = QByteArray("<a>").repeated(XmlTokenizer::kMaxDepth);
    const QByteArray close = QByteArray("</a>").repeated(XmlTokenizer::kMaxDepth);
    XmlTokenizer deep(open + close);
    int starts = 0;
    int ends = 0;
    for (XmlTokenizer::Token token = deep.next(); token != XmlTokenizer::EndDocument; token = deep.next()) {
        // Any Invalid token fails the test with the tokenizer's own message.
        QVERIFY2(token != XmlTokenizer::Invalid, qPrintable(deep.errorString()));
        starts += token == XmlTokenizer::StartElement ? 1 : 0;
        ends += token == XmlTokenizer::EndElement ? 1 : 0;
    }
    QCOMPARE(starts, XmlTokenizer::kMaxDepth);
    QCOMPARE(ends, XmlTokenizer::kMaxDepth);
}

QTEST_GUILESS_MAIN(TestXmlTokenizer)
#include "TestXmlTokenizer.moc"
