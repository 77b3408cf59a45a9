// Which bundled file a URL path of the program's own scheme reaches, and the origins the context trusts with it.

#include "config/InitSkin.h"
#include "qcef/QCefContext.h"
#include "qcef/QCefSchemeHandler.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/WebAppScheme.h"

#include <QApplication>
#include <QFile>
#include <QTest>

class TestQCefSchemeHandler : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it creates the QApplication, so the test environment is set
    // up before any Qt object exists.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    // Releases the application objects once, after the last test function has run.
    void cleanupTestCase() { m_objects.reset(); }
    void initTestCase()
    {
        // The application objects are built before InitSkin is called, and the member keeps them
        // alive until cleanupTestCase.
        m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Edition);
        QVERIFY(InitSkin());
    }
    void pathsReachTheirFiles_data();
    void pathsReachTheirFiles();
    void mimeTypes();
    void schemeOriginsAreTrustedExactly_data();
    void schemeOriginsAreTrustedExactly();

private:
    std::unique_ptr<AppObjects> m_objects;
};

// Each row pairs a URL path with the resource file it must reach; an empty QString means the
// handler must find no file at all.
void TestQCefSchemeHandler::pathsReachTheirFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("file");

    const QString app = QStringLiteral(":/web/app");
    // The leading client-and-version part of the path is dropped, and a folder path resolves to
    // its index.html, e.g. ".../download2/" gives ":/web/app/download2/index.html".
    QTest::newRow("folder serves its index") << "/client-korvane/11.0.0/download2/" << app + "/download2/index.html";
    // A folder named without a trailing slash still resolves to its index.html.
    QTest::newRow("folder without slash") << "/client-korvane/11.0.0/user2" << app + "/user2/index.html";
    QTest::newRow("file under the directory") << "/client-korvane/11.0.0/common/app.js" << app + "/common/app.js";
    // A path without the client-and-version part reaches the same app folder.
    QTest::newRow("file at the root") << "/common/app.css" << app + "/common/app.css";
    QTest::newRow("player") << "/player/play.html"
                            << ":/web/player/play.html";
    // The font files are embedded when the build found them.
    const QString font = QStringLiteral(":/font/Poppins-Regular.ttf");
    // When the font is not embedded, the expected file is empty, so this row holds either way.
    QTest::newRow("font") << "/fonts/Poppins-Regular.ttf" << (QFile::exists(font) ? font : QString());
    QTest::newRow("missing file") << "/client-korvane/11.0.0/nothing.html" << QString();
    // A folder that has no index.html reaches nothing rather than some other file.
    QTest::newRow("missing folder index") << "/client-korvane/11.0.0/common/" << QString();
    // ".." is resolved before a mount is chosen and never leaves the mounted folders.
    QTest::newRow("dot-dot to other resources") << "/../config/url_korv.json" << QString();
    // "/player/../common/app.css" is resolved to "/common/app.css" first, so it lands in the app
    // folder and not the player folder.
    QTest::newRow("dot-dot inside a mount") << "/player/../common/app.css" << app + "/common/app.css";
    QTest::newRow("dot-dot out of the player") << "/player/../../qss/vellumcrest_korv.qss" << QString();
    // fromPercentEncoding turns "%2E%2E" into ".." before the handler sees it, so this row checks
    // the decoded path.
    QTest::newRow("encoded dot-dot") << QUrl::fromPercentEncoding("/fonts/%2E%2E/qss/vellumcrest_korv.qss")
                                     << QString();
}

void TestQCefSchemeHandler::pathsReachTheirFiles()
{
    QFETCH(QString, path);
    QFETCH(QString, file);
    // Each row gets its own handler, owned by the unique_ptr.
    std::unique_ptr<QCefSchemeHandler> handler(WebAppScheme::newHandler());
    QCOMPARE(handler->resourceFor(path), file);
}

void TestQCefSchemeHandler::mimeTypes()
{
    // The upper-case extension still gives text/html, so extensions are matched without regard to
    // case.
    QCOMPARE(QCefSchemeHandler::mimeTypeFor(QStringLiteral("a/index.HTML")), QByteArray("text/html"));
    QCOMPARE(QCefSchemeHandler::mimeTypeFor(QStringLiteral("app.js")), QByteArray("text/javascript"));
    QCOMPARE(QCefSchemeHandler::mimeTypeFor(QStringLiteral("app.css")), QByteArray("text/css"));
    QCOMPARE(QCefSchemeHandler::mimeTypeFor(QStringLiteral("Poppins.ttf")), QByteArray("font/ttf"));
    // A name without an extension falls back to application/octet-stream.
    QCOMPARE(QCefSchemeHandler::mimeTypeFor(QStringLiteral("blob")), QByteArray("application/octet-stream"));
}

void TestQCefSchemeHandler::schemeOriginsAreTrustedExactly_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("trusted");

    // Path, fragment and query play no part in the decision; only scheme, host and port do.
    QTest::newRow("a page") << "korvane://app/client-korvane/11.0.0/user2/#/help-exe?language=de" << true;
    QTest::newRow("upper-case host") << "korvane://APP/download2/" << true;
    QTest::newRow("another host") << "korvane://apps/download2/" << false;
    QTest::newRow("with a port") << "korvane://app:8080/download2/" << false;
    QTest::newRow("http with the same host") << "http://app/download2/" << false;
    // A blob URL is not taken as the origin of the scheme it wraps.
    QTest::newRow("blob of the scheme") << "blob:korvane://app/4a7c" << false;
    QTest::newRow("data") << "data:text/html,app" << false;
    QTest::newRow("about blank") << "about:blank" << false;
}

void TestQCefSchemeHandler::schemeOriginsAreTrustedExactly()
{
    QFETCH(QString, url);
    QFETCH(bool, trusted);
    // The context is built with no arguments and no config; this test only needs its trust list.
    QCefContext context(qobject_cast<QApplication *>(qApp), 0, nullptr, nullptr);
    context.addTrustedOrigin(QUrl(QStringLiteral("korvane://app")));
    QCOMPARE(context.isTrustedOrigin(QUrl(url)), trusted);
    // The context and WebAppScheme must give the same answer for every row.
    QCOMPARE(WebAppScheme::isOnOrigin(QUrl(url), QStringLiteral("korvane://app")), trusted);
}

QTEST_MAIN(TestQCefSchemeHandler)
#include "TestQCefSchemeHandler.moc"
