// Segment addresses resolved in bulk against one base give what a full resolution gives, for plain paths (the
// quick way), for other references below the base's folder (the folder shared) and for everything else (the full
// way).

#include "parse/WebAddress.h"

#include <QTest>

using brelvox::resolveWebAddress;
using brelvox::WebAddressResolver;

class TestWebAddress : public QObject
{
    Q_OBJECT

private slots:
    void resolverMatchesFullResolution_data();
    void resolverMatchesFullResolution();
};

void TestWebAddress::resolverMatchesFullResolution_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("expected");

    const QString base = QStringLiteral("https://cdn.example/a/b/list.m3u8?token=x#f");
    QTest::newRow("plain name") << base << "seg-1.ts"
                                << "https://cdn.example/a/b/seg-1.ts";
    QTest::newRow("plain path") << base << "v1/720p/00012.m4s"
                                << "https://cdn.example/a/b/v1/720p/00012.m4s";
    // Dots inside a name are not dot segments, so "a..b", ".c" and "d." stay as they are.
    QTest::newRow("dots inside names") << base << "a..b/.c/d."
                                       << "https://cdn.example/a/b/a..b/.c/d.";
    QTest::newRow("parent folder") << base << "../x.ts"
                                   << "https://cdn.example/a/x.ts";
    QTest::newRow("this folder") << base << "./x.ts"
                                 << "https://cdn.example/a/b/x.ts";
    QTest::newRow("dot segment inside") << base << "c/../x.ts"
                                        << "https://cdn.example/a/b/x.ts";
    // A trailing ".." still leaves the result ending in a slash, which is the folder /a/b/ itself.
    QTest::newRow("trailing dot segment") << base << "c/.."
                                          << "https://cdn.example/a/b/";
    QTest::newRow("from the root") << base << "/x.ts"
                                   << "https://cdn.example/x.ts";
    QTest::newRow("another host") << base << "//other.example/x.ts"
                                  << "https://other.example/x.ts";
    QTest::newRow("absolute") << base << "http://other.example/x.ts"
                              << "http://other.example/x.ts";
    QTest::newRow("with a query") << base << "x.ts?a=1&b=2"
                                  << "https://cdn.example/a/b/x.ts?a=1&b=2";
    // The space becomes %20 and "é" becomes its UTF-8 bytes in percent form, %C3%A9.
    QTest::newRow("space and non-ASCII") << base << "x y/é.ts"
                                         << "https://cdn.example/a/b/x%20y/%C3%A9.ts";
    // Only the space is encoded here. The commas and brackets in the path and the query are kept.
    QTest::newRow("comma and brackets") << base << "s,1 [a].ts?x=1,2"
                                        << "https://cdn.example/a/b/s,1%20[a].ts?x=1,2";
    // "%y" is not a valid escape, so the reference is read as literal text. Every '%' becomes %25,
    // even the valid-looking %41 and %2F, giving x%25y%2541%252F.ts.
    QTest::newRow("percent sign alone and encoded") << base << "x%y%41%2F.ts"
                                                    << "https://cdn.example/a/b/x%25y%2541%252F.ts";
    // With every escape valid, %41 and %2e decode to "A" and ".", while %2F stays encoded so it
    // never acts as a slash.
    QTest::newRow("encoded characters") << base << "x%41%2F%2e.ts"
                                        << "https://cdn.example/a/b/xA%2F..ts";
    // %2E%2E decodes to "..", which is then removed as a dot segment together with "c", leaving
    // /a/b/x.ts.
    QTest::newRow("encoded dot segment") << base << "c/%2E%2E/x.ts"
                                         << "https://cdn.example/a/b/x.ts";
    // A query-only reference keeps the base's path, including list.m3u8. It replaces the query and
    // drops the base's fragment.
    QTest::newRow("only a query") << base << "?a=1"
                                  << "https://cdn.example/a/b/list.m3u8?a=1";
    QTest::newRow("fragment") << base << "x.ts#t=1"
                              << "https://cdn.example/a/b/x.ts#t=1";
    // A reference with a non-web scheme resolves to an empty string.
    QTest::newRow("colon: a scheme") << base << "file:x.ts"
                                     << "";
    // The leading space and the trailing carriage return are trimmed before resolving.
    QTest::newRow("surrounding blanks") << base << " x.ts\r"
                                        << "https://cdn.example/a/b/x.ts";
    QTest::newRow("base without a path") << "https://cdn.example"
                                         << "x.ts"
                                         << "https://cdn.example/x.ts";
    // The base's own dot segments are removed first: /a/./b/../c/ becomes /a/c/.
    QTest::newRow("base with dot segments") << "https://cdn.example/a/./b/../c/m.mpd"
                                            << "x.ts"
                                            << "https://cdn.example/a/c/x.ts";
    QTest::newRow("base with an encoded folder") << "https://cdn.example/a%20b/m.mpd"
                                                 << "x.ts"
                                                 << "https://cdn.example/a%20b/x.ts";
    // A base outside http and https gives an empty result for any reference.
    QTest::newRow("base outside the web") << "file:///tmp/list.m3u8"
                                          << "x.ts"
                                          << "";
}

void TestWebAddress::resolverMatchesFullResolution()
{
    QFETCH(QString, base);
    QFETCH(QString, reference);
    QFETCH(QString, expected);
    // One resolver is built from the base and reused. Each row checks its bulk answer against a
    // fresh full resolution.
    const WebAddressResolver resolver{QUrl(base)};
    QCOMPARE(resolveWebAddress(QUrl(base), reference), expected);
    QCOMPARE(resolver.resolve(reference), expected);
    // What follows the folder, where the reference resolves below it.
    const QString tail = resolver.tailAfterFolder(reference);
    if (!tail.isNull()) {
        QCOMPARE(resolver.folder() + tail, expected);
    }
}

QTEST_GUILESS_MAIN(TestWebAddress)
#include "TestWebAddress.moc"
