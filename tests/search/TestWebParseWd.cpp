// The site browser's parse panel on its own: which answers it takes (call ids, a login hand-off and the re-sent
// parse), its states, the options, subtitles and audio tracks an answer turns into, and what its Download hands to
// the download hub.

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "config/LinkTranslatorManage.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "data/LibraryItem.h"
#include "dialogs/DiskFullDialog.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "search/SearchListItemQualityWd.h"
#include "search/SearchListItemWd.h"
#include "search/WebParseWd.h"
#include "support/HttpTestServer.h"
#include "support/OwnNetwork.h"
#include "support/Prerequisites.h"
#include "support/RefusingPort.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefCookiesManage.h"

#include <QComboBox>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTranslator>

#include <algorithm>

namespace
{
// A loopback page that refuses every connection while the test runs; the tests answer in the engine's place under
// an id of their own.
const TestSupport::RefusingPort kRefusing;
// The address answers no connection, so whatever parse the panel starts for it never gets the
// engine's own answer in the way of the ones the tests hand over.
const QString kPage = kRefusing.url(QStringLiteral("/watch?v=panel")).toString();
const QString kYouTubePage = QStringLiteral("https://www.youtube.com/watch?v=panel");
// Each test adopts this id through open() and answers under it; the tests only require that it
// differs from the ids the panel picks itself.
constexpr int kOwnId = 900001;

// Serializes an object as compact JSON, the form in which the panel receives an answer body.
QString text(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// One audio entry: `quality` goes under "formatNote" and the track name under "format_note". The
// URL joins all three, so ("m4a", "129k", "Spanish") gives ".../Spanish-129k.m4a", which
// videoWithSeparateSoundDownloads looks for in the download address.
QJsonObject audio(const QString &ext, const QString &quality, const QString &track)
{
    return QJsonObject{{QStringLiteral("ext"), ext},
        {QStringLiteral("fileSize"), QStringLiteral("3.1 mb")},
        {QStringLiteral("formatNote"), quality},
        {QStringLiteral("url"), QStringLiteral("https://media.example/%1-%2.%3").arg(track, quality, ext)},
        {QStringLiteral("format_note"), track}};
}

// One mp4 video entry whose address lies on the refusing port, e.g. "720p" gives "/720p.mp4".
// `withSound` fills "audio_exist", and with false the panel pairs the video with a separately
// chosen audio track.
QJsonObject video(const QString &quality, bool withSound)
{
    return QJsonObject{{QStringLiteral("ext"), QStringLiteral("mp4")},
        {QStringLiteral("fileSize"), QStringLiteral("20.5 mb")},
        {QStringLiteral("formatNote"), quality},
        {QStringLiteral("url"), kRefusing.url(QStringLiteral("/%1.mp4").arg(quality)).toString()},
        {QStringLiteral("audio_exist"), withSound},
        {QStringLiteral("orgin_audio_url"), kRefusing.url(QStringLiteral("/orig.m4a")).toString()}};
}

// One subtitle entry: the code goes under "abbr" and the shown name under "showname", which is
// what the drop-down lists.
QJsonObject subtitle(const QString &abbr, const QString &name)
{
    return QJsonObject{{QStringLiteral("abbr"), abbr},
        {QStringLiteral("showname"), name},
        {QStringLiteral("url"), QStringLiteral("https://media.example/%1.vtt").arg(abbr)}};
}

// Wraps the lists in the envelope the panel accepts as a parse that worked. The fixed info
// exercises the panel's handling of remote text: the title has extra spaces and markup, and
// answerFillsPageAndOptions checks how it is shown.
QString answer(const QJsonArray &audios,
    const QJsonArray &videos,
    const QJsonArray &subtitles = QJsonArray(),
    const QJsonArray &images = QJsonArray())
{
    return text(QJsonObject{{QStringLiteral("code"), QJsonObject{{QStringLiteral("error"), QStringLiteral("0000")}}},
        {QStringLiteral("data"),
            QJsonObject{{QStringLiteral("audios"), audios},
                {QStringLiteral("videos"), videos},
                {QStringLiteral("images"), images},
                {QStringLiteral("subtitles"), subtitles},
                {QStringLiteral("info"),
                    QJsonObject{{QStringLiteral("title"), QStringLiteral("  A   page <b>title</b> ")},
                        {QStringLiteral("duration"), QStringLiteral("3:25")},
                        {QStringLiteral("view_count"), QStringLiteral("1200")},
                        {QStringLiteral("publishedAt"), QStringLiteral("2024-01-02")}}},
                {QStringLiteral("meta"), QJsonObject{{QStringLiteral("artist"), QStringLiteral("Someone")}}}}}});
}

// A translation that marks every text of one context, so a test sees which texts were translated again.
class MarkingTranslator : public QTranslator
{
public:
    // Stores only the pointer, so `context` must outlive the translator; the one test that uses
    // this passes a string literal.
    explicit MarkingTranslator(const char *context)
        : m_context(context)
    {
    }

    // No file is ever loaded into it, and QTranslator would otherwise count such a translator as
    // empty.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null result makes Qt try the next translator and then fall back to the source text, so
        // texts of other contexts stay untouched.
        if (qstrcmp(context, m_context) != 0 || !sourceText) {
            return QString();
        }
        // For example "Retry" becomes "[Retry]".
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }

private:
    // The context whose texts get marked, compared with qstrcmp.
    const char *m_context;
};

// The item texts in index order; the tests compare that order as well as the contents.
QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) {
        texts << combo->itemText(i);
    }
    return texts;
}
} // namespace

class TestWebParseWd : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it constructs the application object, which is why the network
    // entry is made here.
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        // A page elsewhere stands on the other machine's address in a network of the test's own, entered before
        // any second thread.
        TestSupport::enterOwnNetworkFromInitMain();
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void sameAddressChangesNothing();
    void onlyTheLatestParseFillsThePanel();
    void loginKeepsWaitingAndFollowsTheResentParse();
    void loginOffTheSiteIsRefused();
    void pageElsewhereLeadingHereSaysWhy();
    void failedAnswers_data();
    void failedAnswers();
    void answerFillsPageAndOptions();
    void subtitleChoice_data();
    void subtitleChoice();
    void audioTracks_data();
    void audioTracks();
    void dropDownsInTheInterfaceLanguage();
    void imagesOnlyOffersConversions();
    void videoWithSeparateSoundDownloads();
    void changeFolderAndLanguage();

private:
    // Shows the panel for `url` and takes over the parse it started under kOwnId.
    void open(const QString &url);
    void answerWith(const QString &response, int httpcode = 200);
    // Looks up a drop-down by object name and returns null if the panel has none with that name.
    QComboBox *combo(const char *name) const { return m_panel->findChild<QComboBox *>(QLatin1String(name)); }

    // Holds the application objects for the whole run; cleanupTestCase releases them only after
    // the hub is gone.
    std::unique_ptr<AppObjects> m_objects;
    // Each test gets a new panel in init() and loses it in cleanup(), so no state carries over
    // from one test to the next.
    WebParseWd *m_panel = nullptr;
};

void TestWebParseWd::initTestCase()
{
    // Set before the application objects, and so the engine, are created.
    qputenv("BRELVOX_EXTRACTOR", "");
    m_objects = TestSupport::makeAppObjects();
    // The panel is built with the skin's styles, so the skin must load before any test creates
    // one.
    QVERIFY(InitSkin());
    // A JSON list of [site, login address] pairs. The login tests expect exactly this address in
    // toWebLogin, and they expect a redirect to any other address to be refused.
    CefCookiesManage::Instance()->onSitesLoginUrlInfo(
        QStringLiteral("[[\"youtube.com\",\"https://accounts.google.com/ServiceLogin?service=youtube\"]]"));
    // Every path reports enough free space, so the outcome of the Download clicks does not depend
    // on the free space of the machine running the tests.
    DiskFullDialog::setFreeSpaceTest([](const QString &) { return true; });
}

void TestWebParseWd::cleanupTestCase()
{
    // The hub's batch thread may still work on a quick download; it ends with the hub, before the engine stops.
    DataManage::destroyInstance();
    m_objects.reset();
    // Puts the real free-space check back once the hub and the engine are gone.
    DiskFullDialog::setFreeSpaceTest({});
}

void TestWebParseWd::init()
{
    // Forgets the remembered languages so each test starts with nothing remembered; the
    // data-driven tests then set their own value before the answer arrives.
    Config::Instance()->setSearchSubtitleLanguage(QString());
    Config::Instance()->setSearchAudioTrackLanguage(QString());
    m_panel = new WebParseWd;
    // A fixed size, so the wrapping check in failedAnswers measures against a known width.
    m_panel->resize(537, 474);
}

void TestWebParseWd::cleanup()
{
    delete m_panel;
    m_panel = nullptr;
    // changeFolderAndLanguage installs a chooser that returns the path of a temporary directory
    // which no longer exists after that test.
    SearchListItemWd::setFolderChooser({});
}

void TestWebParseWd::open(const QString &url)
{
    // setUrl starts a real parse with an id chosen by the panel. The reset that follows passes
    // that id as the old one, so the panel moves to kOwnId, just as it does when the engine
    // re-sends a parse.
    m_panel->setUrl(url);
    QVERIFY(m_panel->parseCallId() > 0);
    m_panel->onResetParseCallbackIdChange(kOwnId, m_panel->parseCallId());
    QCOMPARE(m_panel->parseCallId(), kOwnId);
}

void TestWebParseWd::answerWith(const QString &response, int httpcode)
{
    // Delivers the answer under the panel's current id, so it is never dropped as stale.
    m_panel->onParseUtubedlUrl(m_panel->parseCallId(), httpcode, response, 0, 0);
}

void TestWebParseWd::sameAddressChangesNothing()
{
    // A new panel stays hidden until it is given an address.
    QVERIFY(m_panel->isHidden());
    m_panel->setUrl(kPage);
    QVERIFY(m_panel->isVisible());
    QCOMPARE(m_panel->state(), WebParseWd::State::Loading);
    const int first = m_panel->parseCallId();
    QVERIFY(first > 0);
    m_panel->setUrl(kPage);
    // Setting the same address again starts no new parse and keeps the id.
    QCOMPARE(m_panel->parseCallId(), first);
    m_panel->setUrl(kPage + QStringLiteral("&t=1"));
    // Any change of the text, even an added parameter, counts as a new page and gets a higher id.
    QVERIFY(m_panel->parseCallId() > first);
}

void TestWebParseWd::onlyTheLatestParseFillsThePanel()
{
    m_panel->setUrl(kPage);
    // The id of the first parse, kept so that its late answer can be sent in after the second page
    // is opened.
    const int first = m_panel->parseCallId();
    open(kPage + QStringLiteral("&second"));
    // The first page's answer comes late: dropped.
    m_panel->onParseUtubedlUrl(first, 200, answer({}, {video(QStringLiteral("144p"), true)}), 0, 0);
    // A stale id changes nothing: the panel still waits for the second page.
    QCOMPARE(m_panel->state(), WebParseWd::State::Loading);
    answerWith(answer({}, {video(QStringLiteral("720p"), true)}));
    QCOMPARE(m_panel->state(), WebParseWd::State::Details);
    QStringList qualities;
    // Options are read through m_quality, so this proves that the rows came from the second
    // answer.
    for (SearchListItemQualityWd *option : m_panel->options()) {
        qualities << option->m_quality;
    }
    QVERIFY2(qualities.contains(QStringLiteral("720p")) && !qualities.contains(QStringLiteral("144p")),
        qPrintable(qualities.join(QLatin1Char(','))));
}

void TestWebParseWd::loginKeepsWaitingAndFollowsTheResentParse()
{
    // Watches the login hand-off that an answer asking for a login should trigger.
    QSignalSpy login(CefCookiesManage::Instance(), &CefCookiesManage::toWebLogin);
    open(kYouTubePage);
    const QString loginUrl = QStringLiteral("https://accounts.google.com/ServiceLogin?service=youtube");
    // The redirect address equals the one registered for the site in initTestCase, so the hand-off
    // is allowed.
    answerWith(text(QJsonObject{{QStringLiteral("code"),
        QJsonObject{{QStringLiteral("error"), QStringLiteral("100032")},
            {QStringLiteral("redirect_url"), loginUrl},
            {QStringLiteral("source_url"), kYouTubePage}}}}));
    QCOMPARE(login.count(), 1);
    QCOMPARE(login.at(0).at(0).toString(), loginUrl);
    // The panel keeps waiting under the same id instead of failing, ready for the parse that is
    // re-sent after the login.
    QCOMPARE(m_panel->state(), WebParseWd::State::Loading);
    QCOMPARE(m_panel->parseCallId(), kOwnId);

    // A reset naming another old id is not ours; the one naming ours is adopted, and its answer fills the panel.
    m_panel->onResetParseCallbackIdChange(kOwnId + 5, kOwnId + 1);
    QCOMPARE(m_panel->parseCallId(), kOwnId);
    m_panel->onResetParseCallbackIdChange(kOwnId + 7, kOwnId);
    QCOMPARE(m_panel->parseCallId(), kOwnId + 7);
    // The answer to the re-sent parse arrives under kOwnId + 7, which is now current.
    answerWith(answer({audio(QStringLiteral("m4a"), QStringLiteral("129k"), QString())}, {}));
    QCOMPARE(m_panel->state(), WebParseWd::State::Details);
}

void TestWebParseWd::loginOffTheSiteIsRefused()
{
    QSignalSpy login(CefCookiesManage::Instance(), &CefCookiesManage::toWebLogin);
    open(kYouTubePage);
    // The redirect leads to an address not registered for this site.
    answerWith(text(QJsonObject{{QStringLiteral("code"),
        QJsonObject{{QStringLiteral("error"), QStringLiteral("10003")},
            {QStringLiteral("redirect_url"), QStringLiteral("https://evil.example/login")},
            {QStringLiteral("source_url"), kYouTubePage}}}}));
    // No login page is opened, and the panel shows the failed state instead of waiting.
    QCOMPARE(login.count(), 0);
    QCOMPARE(m_panel->state(), WebParseWd::State::Failed);
}

void TestWebParseWd::pageElsewhereLeadingHereSaysWhy()
{
    QString problem;
    // Without a network of the test's own, nothing here can run, so the test depends on that
    // prerequisite first.
    REQUIRE_PREREQUISITE(TestSupport::ownNetworkEntered(&problem),
        QStringLiteral("a network of the test's own (root or user namespaces): %1").arg(problem));
    // The engine parses, for real, a page elsewhere whose only video is on this machine.
    TestSupport::HttpTestServer elsewhere;
    // The server listens on the other machine's address, so the page seen by the engine lies on
    // another host than the refusing loopback port.
    QVERIFY(elsewhere.start(TestSupport::otherMachineAddress()));
    elsewhere.route(QStringLiteral("/watch.html"),
        TestSupport::HttpResponse::text("<html><body><video src=\""
                + kRefusing.url(QStringLiteral("/clip.mp4")).toEncoded() + "\"></video></body></html>",
            "text/html"));
    // No answer is injected: the engine's real parse of the page is what must end in the failed
    // state, hence the long timeout.
    m_panel->setUrl(elsewhere.url(QStringLiteral("/watch.html")).toString());
    QTRY_COMPARE_WITH_TIMEOUT(m_panel->state(), WebParseWd::State::Failed, 60000);
    QCOMPARE(m_panel->failedHintText(),
        QStringLiteral("THIS ADDRESS ON YOUR COMPUTER CANNOT BE REACHED FROM A PAGE ON ANOTHER SITE"));

    // The panel says it in the language switched to while it is shown.
    LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("de"));
    // The guard switches back to English even when a comparison below fails, so later tests keep
    // English texts.
    const auto english = qScopeGuard([] { LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("en")); });
    // Polled, because the new language reaches the panel through an event rather than at once.
    QTRY_COMPARE(m_panel->failedHintText(),
        QStringLiteral("Diese Adresse auf Ihrem Computer kann von einer Seite einer anderen Website aus nicht erreicht "
                       "werden"));
    // The fixed title is translated as well as the hint.
    QCOMPARE(
        m_panel->findChild<QLabel *>(QStringLiteral("failedTitle"))->text(), QStringLiteral("Analyse fehlgeschlagen"));
    m_panel->show();
    // A screenshot needs the window actually exposed, not only shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_panel));
    TestSupport::saveScreenshot(m_panel, QStringLiteral("web_parse_failed_refused_de"));
}

void TestWebParseWd::failedAnswers_data()
{
    QTest::addColumn<int>("httpcode");
    QTest::addColumn<QString>("response");
    // -1 means the id is dropped. 0 stands for "kept", which failedAnswers turns into kOwnId when
    // it compares.
    QTest::addColumn<int>("callIdAfter"); // -1, or 0 for "kept"
    // What the failed state says below "Parsing failed": the code's own text where the download list's table has
    // one, else the general hint.
    QTest::addColumn<QString>("hint");
    // Builds an envelope that carries only an error code and no data.
    const auto failure = [](const char *code) {
        return text(QJsonObject{{QStringLiteral("code"), QJsonObject{{QStringLiteral("error"), QLatin1String(code)}}}});
    };
    const QString later = QStringLiteral("Please try again later.");
    // A status other than 200 fails even when the body would otherwise parse.
    QTest::newRow("server error") << 500 << answer({}, {video(QStringLiteral("720p"), true)}) << -1
                                  << "HTTP INTERNAL SERVER ERROR";
    QTest::newRow("page not found") << 404 << QString() << -1 << "HTTP FILE NOT FOUND";
    // A status with no text of its own gets the general hint.
    QTest::newRow("status without a text") << 299 << QString() << -1 << later;
    // From here on the status is 200 and the body decides, so the id is kept.
    QTest::newRow("not json") << 200 << "<html>" << 0 << later;
    QTest::newRow("json array") << 200 << "[1,2]" << 0 << later;
    QTest::newRow("error code") << 200 << failure("30005") << 0 << later;
    QTest::newRow("engine's own parse code") << 200 << failure("20001") << 0 << later;
    QTest::newRow("refused: leads to this machine")
        << 200 << failure("3009") << 0 << "THIS ADDRESS ON YOUR COMPUTER CANNOT BE REACHED FROM A PAGE ON ANOTHER SITE";
    QTest::newRow("engine's download code") << 200 << failure("3008") << 0 << "PARSE URL ERROR";
    // A valid envelope with no audio and no video also counts as a failed parse.
    QTest::newRow("no media") << 200 << answer({}, {}) << 0 << later;
}

void TestWebParseWd::failedAnswers()
{
    QFETCH(int, httpcode);
    QFETCH(QString, response);
    QFETCH(int, callIdAfter);
    QFETCH(QString, hint);
    open(kPage);
    answerWith(response, httpcode);
    QCOMPARE(m_panel->state(), WebParseWd::State::Failed);
    // Turns the "kept" marker 0 into kOwnId, the id open() gave the panel.
    QCOMPARE(m_panel->parseCallId(), callIdAfter ? callIdAfter : kOwnId);
    QCOMPARE(m_panel->failedHintText(), hint);
    // In the table above, only the refused-address hint is longer than 40 characters, so only that
    // row checks the layout and saves a screenshot.
    if (hint.size() > 40) {
        // A long text wraps inside the panel rather than running past its edges.
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel));
        auto *shown = m_panel->findChild<QLabel *>(QStringLiteral("failedHint"));
        QVERIFY(shown->wordWrap());
        // The right edge of the hint must stay inside the panel's width set in init().
        QVERIFY2(shown->geometry().right() <= m_panel->width(), qPrintable(QString::number(shown->width())));
        TestSupport::saveScreenshot(m_panel, QStringLiteral("web_parse_failed_refused"));
    }
    // A failed parse never takes a re-sent id.
    if (callIdAfter == -1) {
        // The old id given is -1, the panel's own id at this point, and the panel still keeps -1.
        m_panel->onResetParseCallbackIdChange(kOwnId + 3, -1);
        QCOMPARE(m_panel->parseCallId(), -1);
    }
    // Retry parses the same page again.
    m_panel->findChild<QPushButton *>(QStringLiteral("searchItemRetryBtn"))->click();
    QCOMPARE(m_panel->state(), WebParseWd::State::Loading);
    // Retry starts a new parse for the stored address with an id the panel picks itself, not the
    // adopted kOwnId.
    QVERIFY(m_panel->parseCallId() > 0 && m_panel->parseCallId() != kOwnId);
    QCOMPARE(m_panel->url(), kPage);
    // A failure that names no code after it says the general hint again.
    m_panel->onResetParseCallbackIdChange(kOwnId, m_panel->parseCallId());
    answerWith(QStringLiteral("<html>"));
    // The hint of the failure before does not carry over: a body that names no code gives the
    // general hint again.
    QCOMPARE(m_panel->failedHintText(), QStringLiteral("Please try again later."));
}

void TestWebParseWd::answerFillsPageAndOptions()
{
    open(kPage);
    // One audio entry and two videos with their own sound; the first quality is uppercase.
    answerWith(answer({audio(QStringLiteral("m4a"), QStringLiteral("129k"), QString())},
        {video(QStringLiteral("1080P"), true), video(QStringLiteral("720p"), true)}));
    QCOMPARE(m_panel->state(), WebParseWd::State::Details);
    // Remote text stays text: simplified, shown plain.
    QCOMPARE(m_panel->titleText(), QStringLiteral("A page <b>title</b>"));
    auto *title = m_panel->findChild<QLabel *>(QStringLiteral("searchItemTitle"));
    QCOMPARE(title->textFormat(), Qt::PlainText);
    // The tool tip carries the title escaped, never as raw markup that would render.
    QVERIFY(!title->toolTip().contains(QStringLiteral("<b>")));
    // The tool tip shows the title as it reads, escaped once.
    QCOMPARE(QTextDocumentFragment::fromHtml(title->toolTip()).toPlainText(), QStringLiteral("A page <b>title</b>"));
    // The view count and the date joined as "<count> views - <date>", e.g. "1200" and "2024-01-02"
    // give "1200 views - 2024-01-02".
    QCOMPARE(m_panel->viewText(), QStringLiteral("1200 views - 2024-01-02"));
    QCOMPARE(m_panel->findChild<QLabel *>(QStringLiteral("searchItemDuration"))->text(), QStringLiteral("3:25"));
    QVERIFY(m_panel->meta().contains(QStringLiteral("Someone")));
    // The same count is checked again after the second page below, where one video alone also
    // gives three rows.
    QCOMPARE(m_panel->options().size(), 3);
    QCOMPARE(m_panel->videoListFirst(), false);
    // The audio list stands first in this edition, so its row is chosen in advance.
    QCOMPARE(m_panel->checkedOption()->m_optionType, int(SearchListItemQualityWd::OptionAudio));
    // This answer has no subtitles and no named audio track, so both rows stay hidden.
    QVERIFY(m_panel->findChild<QWidget *>(QStringLiteral("subtitleRow"))->isHidden());
    QVERIFY(m_panel->findChild<QWidget *>(QStringLiteral("audioTrackWd"))->isHidden());
    m_panel->show();
    // Widgets added to a shown panel show once the event loop had its turn.
    QTRY_VERIFY(m_panel->options().constFirst()->isVisible());
    QVERIFY(!TestSupport::saveScreenshot(m_panel, QStringLiteral("web_parse_panel_options")).isEmpty());

    // A second page replaces the options instead of adding to them.
    open(kPage + QStringLiteral("&next"));
    answerWith(answer({}, {video(QStringLiteral("480p"), true)}));
    QCOMPARE(m_panel->options().size(), 3); // 480p and the two conversions
}

void TestWebParseWd::subtitleChoice_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<bool>("withEnglish");
    QTest::addColumn<QString>("current");
    // Each row gives the remembered subtitle code and whether an English entry exists, and expects
    // the entry that ends up chosen.
    QTest::newRow("french remembered") << "fr" << true << "French";
    QTest::newRow("none remembered") << "None" << true << "None";
    QTest::newRow("nothing remembered") << "" << true << "English";
    // With nothing remembered and no English entry, French is chosen as the first entry after
    // "None".
    QTest::newRow("nothing remembered, no english") << "" << false << "French";
}

void TestWebParseWd::subtitleChoice()
{
    QFETCH(QString, remembered);
    QFETCH(bool, withEnglish);
    Config::Instance()->setSearchSubtitleLanguage(remembered);
    // The order given is French, then English when present, then German.
    QJsonArray subtitles{subtitle(QStringLiteral("fr"), QStringLiteral("French"))};
    if (withEnglish) {
        subtitles.append(subtitle(QStringLiteral("en"), QStringLiteral("English")));
    }
    subtitles.append(subtitle(QStringLiteral("de"), QStringLiteral("German")));
    open(kPage);
    answerWith(answer({}, {video(QStringLiteral("720p"), true)}, subtitles));
    // "None" always comes first and English is moved up after it; the others keep the answer's
    // order. So fr, en, de becomes None, English, French, German.
    QStringList expected{QStringLiteral("None")};
    if (withEnglish) {
        expected << QStringLiteral("English");
    }
    expected << QStringLiteral("French") << QStringLiteral("German");
    QCOMPARE(comboTexts(combo("subtitlesCombo")), expected);
    // QTEST compares with the "current" column of the row.
    QTEST(combo("subtitlesCombo")->currentText(), "current");
    QVERIFY(!m_panel->findChild<QWidget *>(QStringLiteral("subtitleRow"))->isHidden());

    // The next page has none: no drop-down, and no subtitles in its request.
    open(kPage + QStringLiteral("&bare"));
    answerWith(answer({}, {video(QStringLiteral("720p"), true)}));
    // The drop-down keeps no entries from the page before.
    QCOMPARE(combo("subtitlesCombo")->count(), 0);
    QVERIFY(m_panel->findChild<QWidget *>(QStringLiteral("subtitleRow"))->isHidden());
}

void TestWebParseWd::audioTracks_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QStringList>("tracks");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("current");
    // The same two track names, with the original track first or second.
    const QStringList originalFirst{QStringLiteral("English (original)"), QStringLiteral("Spanish")};
    const QStringList originalSecond{QStringLiteral("Spanish"), QStringLiteral("English (original)")};
    QTest::newRow("original, nothing remembered") << "" << originalFirst << originalFirst << "English (original)";
    QTest::newRow("original first, spanish remembered") << "Spanish" << originalFirst << originalFirst << "Spanish";
    // The remembered track at index 0 once "Original Audio" is gone is still the remembered one.
    QTest::newRow("spanish first and remembered") << "Spanish" << originalSecond << originalSecond << "Spanish";
    // Without an original track, the page's own sound is chosen.
    const QStringList plain{QStringLiteral("French"), QStringLiteral("German")};
    // Here the panel adds "Original Audio" in front of the page's tracks, while audioTrackNames
    // below still lists only the page's own names.
    QTest::newRow("no original") << "" << plain << (QStringList{QStringLiteral("Original Audio")} + plain)
                                 << "Original Audio";
}

void TestWebParseWd::audioTracks()
{
    QFETCH(QString, remembered);
    QFETCH(QStringList, tracks);
    Config::Instance()->setSearchAudioTrackLanguage(remembered);
    QJsonArray audios;
    for (const QString &track : tracks) {
        audios.append(audio(QStringLiteral("m4a"), QStringLiteral("129k"), track));
    }
    // A second audio format with no track name, which appears as its own row.
    audios.append(audio(QStringLiteral("webm"), QStringLiteral("160k"), QString()));
    open(kPage);
    // A video without its own sound, so the audio track row is shown for pairing.
    answerWith(answer(audios, {video(QStringLiteral("720p"), false)}));
    QTEST(comboTexts(combo("audioTrackCom")), "items");
    QTEST(combo("audioTrackCom")->currentText(), "current");
    QVERIFY(!m_panel->findChild<QWidget *>(QStringLiteral("audioTrackWd"))->isHidden());
    // Only the first m4a entry and the webm entry become rows, beside the one video row.
    QCOMPARE(m_panel->options().size(), 3);
    // The track names appear as the answer gave them, without the item the panel may add for the
    // page's own sound.
    QCOMPARE(m_panel->audioTrackNames(), tracks);
}

void TestWebParseWd::dropDownsInTheInterfaceLanguage()
{
    // The panel's own first items read in the interface language; what they stand for stays the stored code.
    LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("de"));
    const auto english = qScopeGuard([] { LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("en")); });
    // "None" is remembered, so the subtitle drop-down starts on its first item, which is shown in
    // German.
    Config::Instance()->setSearchSubtitleLanguage(QStringLiteral("None"));
    open(kPage);
    answerWith(answer({audio(QStringLiteral("m4a"), QStringLiteral("129k"), QStringLiteral("Spanish"))},
        {video(QStringLiteral("720p"), false)},
        {subtitle(QStringLiteral("en"), QStringLiteral("English"))}));
    QCOMPARE(
        comboTexts(combo("audioTrackCom")), QStringList({QStringLiteral("Originalton"), QStringLiteral("Spanish")}));
    // The item's data holds the stored code, whichever language its text is shown in.
    QCOMPARE(combo("audioTrackCom")->itemData(0).toString(), QStringLiteral("Original Audio"));
    QCOMPARE(comboTexts(combo("subtitlesCombo")), QStringList({QStringLiteral("Keine"), QStringLiteral("English")}));
    QCOMPARE(combo("subtitlesCombo")->currentData().toString(), QStringLiteral("None"));

    // Downloading with both remembers the codes, not the words shown.
    combo("audioTrackCom")->setCurrentIndex(0);
    m_panel->findChild<QPushButton *>(QStringLiteral("searchItemQualityDownloadBtn"))->click();
    // Clicking Download stores the item's data, not its translated text.
    QCOMPARE(Config::Instance()->getSearchAudioTrackLanguage(), QStringLiteral("Original Audio"));
    QCOMPARE(Config::Instance()->getSearchSubtitleLanguage(), QStringLiteral("None"));
}

void TestWebParseWd::imagesOnlyOffersConversions()
{
    // The panel should hide itself once a download has been handed over.
    QSignalSpy hidden(m_panel, &WebParseWd::sHideWd);
    QSignalSpy ball(DataManage::Instance(), &DataManage::sShowBallAnimation);
    QSignalSpy inserted(DataManage::Instance(), &DataManage::sInsertLibraryItem);
    open(kPage);
    // An answer with only one image and no audio or video still fills the panel.
    answerWith(
        answer({}, {}, {}, {QJsonObject{{QStringLiteral("url"), QStringLiteral("https://media.example/a.jpg")}}}));
    QCOMPARE(m_panel->state(), WebParseWd::State::Details);
    QStringList qualities;
    for (SearchListItemQualityWd *option : m_panel->options()) {
        qualities << option->m_quality;
        // Chooses the lower of the two conversion rows before Download is clicked.
        if (option->m_quality == QLatin1String("128k")) {
            qobject_cast<QAbstractButton *>(option->getButton())->click();
        }
    }
    // The two conversions only, higher quality first.
    QCOMPARE(qualities, (QStringList{QStringLiteral("320k"), QStringLiteral("128k")}));
    QVERIFY(m_panel->findChild<QWidget *>(QStringLiteral("audioTrackWd"))->isHidden());
    m_panel->findChild<QPushButton *>(QStringLiteral("searchItemQualityDownloadBtn"))->click();
    QCOMPARE(hidden.count(), 1);
    // A conversion goes the batch way, not the direct download.
    QCOMPARE(ball.count(), 1);
    // The conversion shows the ball animation but inserts no library item from here.
    QCOMPARE(inserted.count(), 0);
}

void TestWebParseWd::videoWithSeparateSoundDownloads()
{
    QSignalSpy inserted(DataManage::Instance(), &DataManage::sInsertLibraryItem);
    // Two tracks of the same format and quality, told apart only by their track names.
    QJsonArray audios{audio(QStringLiteral("m4a"), QStringLiteral("129k"), QStringLiteral("Spanish")),
        audio(QStringLiteral("m4a"), QStringLiteral("129k"), QStringLiteral("English (original)"))};
    open(kPage);
    // The quality "1080p60" checks that the trailing frame rate is not misread as part of the
    // height.
    answerWith(answer(audios, {video(QStringLiteral("1080p60"), false)}));
    for (SearchListItemQualityWd *option : m_panel->options()) {
        // Chooses the video row, not an audio row, so Download pairs the video with the chosen
        // track.
        if (option->m_optionType == SearchListItemQualityWd::OptionVideo) {
            qobject_cast<QAbstractButton *>(option->getButton())->click();
        }
    }
    combo("audioTrackCom")->setCurrentText(QStringLiteral("Spanish"));
    m_panel->findChild<QPushButton *>(QStringLiteral("searchItemQualityDownloadBtn"))->click();
    // The conversion of an earlier test may still announce its item from the batch thread: only this one counts.
    LibraryItemPtr item;
    // Polled, because the item may be announced later. any_of stops at the first match, so `item`
    // is left holding this test's item.
    QTRY_VERIFY(std::any_of(inserted.cbegin(), inserted.cend(), [&item](const QList<QVariant> &arguments) {
        item = arguments.at(0).value<LibraryItemPtr>();
        return item->downloadUrl.contains(QLatin1String("1080p60.mp4"));
    }));
    // The video and the chosen track's sound, at the video's real quality (1080, not 0 from "1080p6").
    QVERIFY2(item->downloadUrl.contains(QStringLiteral("1080p60.mp4")), qPrintable(item->downloadUrl));
    QVERIFY2(item->downloadUrl.contains(QStringLiteral("Spanish-129k.m4a")), qPrintable(item->downloadUrl));
    QCOMPARE(item->quality, 1080);
    QCOMPARE(item->sourceUrl, kPage);
    // The chosen track is remembered for the next parse.
    QCOMPARE(Config::Instance()->getSearchAudioTrackLanguage(), QStringLiteral("Spanish"));
}

void TestWebParseWd::changeFolderAndLanguage()
{
    open(kPage);
    QTemporaryDir chosen;
    // Replaces the folder dialog with one that returns the temporary directory at once.
    SearchListItemWd::setFolderChooser(
        [&chosen](QWidget *, const QString &, const QString &) { return chosen.path(); });
    m_panel->findChild<QPushButton *>(QStringLiteral("searchItemChangeBtn"))->click();
    // The stored save location ends with a slash added to the chosen path.
    const QString folder = chosen.path() + QStringLiteral("/");
    QCOMPARE(StoragePath::Instance()->path(false), folder);
    QCOMPARE(m_panel->folderText(), folder);
    // It is the save location now, so the panel keeps no folder of its own.
    QVERIFY(!m_panel->explicitFolderChosen());
    QVERIFY(m_panel->explicitFolder().isEmpty());

    // Not JSON, so the panel fails with the general hint, whose translation is checked below.
    answerWith(QStringLiteral("oops"));
    QCOMPARE(m_panel->state(), WebParseWd::State::Failed);

    // A language switch re-translates the fixed texts at once, the failed state's among them; the folder stays.
    const auto label = [this](const char *name) { return m_panel->findChild<QLabel *>(QLatin1String(name))->text(); };
    // A button here shows its text through child labels, so this takes the first child label that
    // has text, or an empty string if none does.
    const auto buttonText = [this](const char *name) {
        const auto texts = m_panel->findChild<QPushButton *>(QLatin1String(name))->findChildren<QLabel *>();
        const auto shown = std::find_if(texts.cbegin(), texts.cend(), [](QLabel *t) { return !t->text().isEmpty(); });
        return shown == texts.cend() ? QString() : (*shown)->text();
    };
    // Marks only texts of the panel's own context, so any text seen in brackets was translated
    // again by the panel.
    MarkingTranslator translator("WebParseWd");
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Removes the translator even when a comparison fails, before it goes out of scope.
    const auto uninstall = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    // Installing a translator posts a language change, so the first check polls until the panel
    // has handled it.
    QTRY_COMPARE(label("failedTitle"), QStringLiteral("[Parsing failed]"));
    QCOMPARE(label("failedHint"), QStringLiteral("[Please try again later.]"));
    QCOMPARE(label("loadingText"), QStringLiteral("[Loading...]"));
    QCOMPARE(label("subtitleLab"), QStringLiteral("[Subtitles/Lyrics]"));
    QCOMPARE(label("audioTrackLab"), QStringLiteral("[Audio Track]"));
    QCOMPARE(buttonText("searchItemRetryBtn"), QStringLiteral("[Retry]"));
    QCOMPARE(buttonText("searchItemQualityDownloadBtn"), QStringLiteral("[Download]"));
    QCOMPARE(
        m_panel->findChild<QPushButton *>(QStringLiteral("searchItemChangeBtn"))->text(), QStringLiteral("[Change]"));
    // The folder shown is a path, not a translatable text, so it stays the same.
    QCOMPARE(m_panel->folderText(), folder);
    TestSupport::saveScreenshot(m_panel, QStringLiteral("web_parse_failed_translated"));

    // Back to the built-in texts when the translation goes.
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(label("failedTitle"), QStringLiteral("Parsing failed"));
    QCOMPARE(buttonText("searchItemRetryBtn"), QStringLiteral("Retry"));
}

// Creates the application, calls initMain first, then runs each slot with init() and cleanup()
// around it.
QTEST_MAIN(TestWebParseWd)
#include "TestWebParseWd.moc"
