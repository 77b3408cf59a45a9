// A link in the title bar's search box, in a real window: the search answers with one result row for the linked
// page or file, and the row's panel parses it into its options at once, the first time (a direct video, a direct
// MP3 and a page that offers the video), without a failure and a Retry first.

#include "RoadProgram.h"
#include "engine/Search.h"
#include "mainwindow/MainWindow.h"
#include "search/SearchListItemQualityWd.h"
#include "search/SearchListItemWd.h"
#include "search/SearchPage.h"
#include "search/SearchPages.h"
#include "support/MediaFixtureSite.h"

#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTest>

#include <memory>

using TestSupport::MediaFixtureSite;

namespace
{
// Generous: on a loaded machine the engine and its parse take their time.
constexpr int kTimeoutMs = 120000;
} // namespace

class TestLinkSearch : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        Road::initMain();
        qputenv("BRELVOX_EXTRACTOR", QByteArray(KORVANE_TEST_DATA_DIR "/../fake-extractor"));
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void linkParsesTheFirstTime_data();
    void linkParsesTheFirstTime();
    void quit();

private:
    MediaFixtureSite m_site;
    std::unique_ptr<Road::Program> m_program;
};

void TestLinkSearch::initTestCase()
{
    QString error;
    if (!m_site.start(&error)) {
        if (qEnvironmentVariableIsSet("CI")) {
            QFAIL(qPrintable(QStringLiteral("media site not available: ") + error));
        }
        QSKIP(qPrintable(QStringLiteral("media site not available: ") + error));
    }
    // A sound file beside the clip.
    QProcess ffmpeg;
    ffmpeg.setWorkingDirectory(m_site.folder());
    ffmpeg.start(QStringLiteral("ffmpeg"),
        {QStringLiteral("-hide_banner"),
            QStringLiteral("-loglevel"),
            QStringLiteral("error"),
            QStringLiteral("-y"),
            QStringLiteral("-f"),
            QStringLiteral("lavfi"),
            QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:duration=2"),
            QStringLiteral("-c:a"),
            QStringLiteral("libmp3lame"),
            QStringLiteral("media/tune.mp3")});
    QVERIFY2(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0, ffmpeg.readAllStandardError().constData());
    qputenv("FAKE_EXTRACTOR_MEDIA", m_site.url(QStringLiteral("/media/")).toUtf8());

    m_program = std::make_unique<Road::Program>();
    QVERIFY2(m_program->start(&error), qPrintable(error));
}

void TestLinkSearch::cleanupTestCase()
{
    m_program.reset();
}

void TestLinkSearch::linkParsesTheFirstTime_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("direct video") << "/media/clip.mp4";
    QTest::newRow("direct mp3") << "/media/tune.mp3";
    QTest::newRow("page") << "/page/tags.html";
}

void TestLinkSearch::linkParsesTheFirstTime()
{
    QFETCH(QString, path);
    MainWindow *window = m_program->window();
    const QString link = m_site.url(path);

    auto *edit = window->findChild<QLineEdit *>(QStringLiteral("title_searchedit"));
    QVERIFY(edit && edit->isVisible());
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, link);
    QTest::keyClick(edit, Qt::Key_Return);

    auto *pages = window->findChild<SearchPages *>(QStringLiteral("mid_search_page"));
    QVERIFY(pages);
    SearchPage *page = pages->page(Search::siteTypeOf(link));
    QVERIFY(page);
    // The single result row for the link, then its panel: parsing, then the options.
    SearchListItemWd *row = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        [&] {
            QListWidget *list = page->isVisible() ? page->currentList() : nullptr;
            row = list && list->count() == 1 ? qobject_cast<SearchListItemWd *>(list->itemWidget(list->item(0)))
                                             : nullptr;
            return row && row->isVisible() && row->uuid() < -1;
        }(),
        "the result row for the link",
        kTimeoutMs);
    QTRY_VERIFY2_WITH_TIMEOUT(row->isDetailShowParseSuccess() || row->isDetailShowParseFailed(),
        "the row's panel to finish parsing",
        kTimeoutMs);
    Road::screenshot(window, QStringLiteral("link-search-") + QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY2(!row->isDetailShowParseFailed(), "the first parse of the link failed");
    QVERIFY(row->isDetailShowParseSuccess());
    QVERIFY(!row->options().isEmpty());
}

void TestLinkSearch::quit()
{
    QVERIFY(m_program->quit());
}

QTEST_MAIN(TestLinkSearch)
#include "TestLinkSearch.moc"
