// The ordinary result row on its own, in a list: its option entries, the options a parse answer turns into (the
// choice rules for options, subtitles and audio tracks), the requests its downloads build, the detail panel's
// states with the row heights of each, the site-login path and the preview hand-over between rows.

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/DiskFullDialog.h"
#include "engine/Brelvox.h"
#include "engine/Search.h"
#include "search/BaseSearchItemObject.h"
#include "search/ListItemPrivateData.h"
#include "search/SearchListItemQualityWd.h"
#include "search/SearchListItemWd.h"
#include "services/Ad.h"
#include "support/LogCapture.h"
#include "support/RefusingPort.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefCookiesManage.h"
#include "widgets/Pages.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// A loopback page that refuses every connection while the test runs: the engine's own answer for it is a failure
// that comes after the test's answer.
const TestSupport::RefusingPort kRefusing;
// The page every row points at by default; because the port refuses connections, anything the row
// tries to load or parse fails, and the answer the test injects is the one that counts.
const QString kPage = kRefusing.url(QStringLiteral("/watch?v=row")).toString();

// Serialises a JSON object compactly to text, the form in which parse answers reach
// onParseUtubedlUrl.
QString text(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonObject audio(const QString &ext, const QString &quality, const QString &track, bool hd = false)
{
    return QJsonObject{{QStringLiteral("ext"), ext},
        {QStringLiteral("fileSize"), QStringLiteral("3.1 mb")},
        {QStringLiteral("formatNote"), quality},
        {QStringLiteral("url"), QStringLiteral("https://media.example/%1-%2.%3").arg(track, quality, ext)},
        {QStringLiteral("hd"), hd},
        {QStringLiteral("format_note"), track}};
}

// Builds one mp4 video entry. withSound sets "audio_exist", and each entry carries the same
// "orgin_audio_url", the address that is paired with a soundless video when no track is chosen.
QJsonObject video(const QString &quality, bool withSound, bool hd = false)
{
    return QJsonObject{{QStringLiteral("ext"), QStringLiteral("mp4")},
        {QStringLiteral("fileSize"), QStringLiteral("20.5 mb")},
        {QStringLiteral("formatNote"), quality},
        {QStringLiteral("url"), QStringLiteral("https://media.example/%1.mp4").arg(quality)},
        {QStringLiteral("hd"), hd},
        {QStringLiteral("audio_exist"), withSound},
        {QStringLiteral("orgin_audio_url"), QStringLiteral("https://media.example/orig.m4a")}};
}

// Builds one subtitle entry: the language code, the display name and a .vtt address derived from
// the code.
QJsonObject subtitle(const QString &abbr, const QString &name)
{
    return QJsonObject{{QStringLiteral("abbr"), abbr},
        {QStringLiteral("showname"), name},
        {QStringLiteral("url"), QStringLiteral("https://media.example/%1.vtt").arg(abbr)}};
}

// Wraps media arrays in a successful answer: error "0000" under "code", and the arrays plus a meta
// object under "data". Images default to empty, so only the arrays the caller gives decide the
// media kind.
QString goodAnswer(const QJsonArray &audios,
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
                {QStringLiteral("meta"), QJsonObject{{QStringLiteral("artist"), QStringLiteral("Someone")}}}}}});
}

// Builds a failed answer that carries only the "code" object. The redirect is where the row's
// retry button may send the user to log in, and source_url is the row's page.
QString errorAnswer(const QString &code, const QString &redirect = QString())
{
    return text(QJsonObject{{QStringLiteral("code"),
        QJsonObject{{QStringLiteral("error"), code},
            {QStringLiteral("redirect_url"), redirect},
            {QStringLiteral("source_url"), kPage}}}});
}

// Returns a combo box's item texts in order, so one comparison checks both content and order.
QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) {
        texts << combo->itemText(i);
    }
    return texts;
}

// Returns the SHA-256 of a file's bytes, which proves that a file was not rewritten. An unreadable
// file gives an empty array, which never equals a real digest.
QByteArray fileDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}
} // namespace

// Widget tests for SearchListItemWd and its option entries. Each test gets a fresh list and player
// from init, builds rows with addRow and drives them with injected parse answers, since the
// engine's own answers fail against the refusing port.
class TestSearchListItemWd : public QObject
{
    Q_OBJECT

public:
    // Runs before QTEST_MAIN constructs the application object, so the environment it sets is in
    // place when Qt starts.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Each *_data slot supplies the rows for the slot of the same name without the suffix.
    void optionEntries_data();
    void optionEntries();
    void exclusiveEntries();
    void qualityNumbers_data();
    void qualityNumbers();
    void downloadRequests_data();
    void downloadRequests();
    void quickDownloadEntries_data();
    void quickDownloadEntries();
    void optionsFromAnswers_data();
    void optionsFromAnswers();
    void subtitleChoice_data();
    void subtitleChoice();
    void mediaKindFromAnswer_data();
    void mediaKindFromAnswer();
    void panelStatesAndHeights();
    void failedAnswers_data();
    void failedAnswers();
    void cancelledParseStillBuildsOptions();
    void storedAnswerOpensWithoutParse();
    void loginOpensOnlyTheResultsSite();
    void previewMovesBetweenRows();
    void batchModeLayoutAndClicks();
    void quickDownloadRefusalsAndDiskFull();
    void changeFolderBecomesTheSaveLocation();
    void bannerOnlyOnTheFirstRow();
    void thumbnailsLeaveTheSharedFileAlone();

private:
    // Adds a fully populated row of the given site type to the list and returns it; the list owns
    // the widget and m_records owns its record.
    SearchListItemWd *addRow(int type = Search::SiteYouTube, const QString &url = kPage);
    // Presses Download and answers the parse it started.
    void openWithAnswer(SearchListItemWd *row, const QString &answer, int httpcode = 200);
    // Finds a combo box inside the row by object name and returns null if the row has no such
    // child.
    QComboBox *combo(SearchListItemWd *row, const char *name) const;

    std::unique_ptr<AppObjects> m_objects;
    QListWidget *m_list = nullptr;
    // Shared by every row of a test. It holds the preview player and the row that hosts it, so
    // rows can hand the player to one another.
    QSharedPointer<BaseSearchItemObject::BaseItemParam> m_param;
    // Holds the records that addRow creates. Rows only point at them, so cleanup frees them after
    // the list.
    QList<ListItemPrivateData *> m_records;
};

void TestSearchListItemWd::initTestCase()
{
    // The empty extractor setting is put in place before the app objects are created.
    qputenv("BRELVOX_EXTRACTOR", "");
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    // Registers the login page for youtube.com as a JSON list of [site, login url] pairs;
    // loginOpensOnlyTheResultsSite depends on this entry.
    CefCookiesManage::Instance()->onSitesLoginUrlInfo(
        QStringLiteral("[[\"youtube.com\",\"https://accounts.google.com/ServiceLogin?service=youtube\"]]"));
    // Reports enough free space for every path, so quick downloads raise the disk-full dialog only
    // where a test swaps this check.
    DiskFullDialog::setFreeSpaceTest([](const QString &) { return true; });
}

void TestSearchListItemWd::init()
{
    // The saved subtitle and audio-track choices feed the option-building tests; clearing them
    // keeps one data row's setting from leaking into the next.
    Config::Instance()->setSearchSubtitleLanguage(QString());
    Config::Instance()->setSearchAudioTrackLanguage(QString());
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("rows"));
    // Rows get their sizes from the real stylesheet, so the height checks depend on it being set
    // on the list.
    m_list->setStyleSheet(SearchListItemWd::styleSheetText());
    m_list->resize(900, 700);
    m_param = QSharedPointer<BaseSearchItemObject::BaseItemParam>::create();
    // The preview player is a single widget parented to the list. Its fixed 688x284 size feeds the
    // preview heights, and it stays hidden until a row takes it.
    auto *player = new QWidget(m_list);
    player->setObjectName(QStringLiteral("previewPlayer"));
    player->setFixedSize(688, 284);
    player->setStyleSheet(QStringLiteral("background:#101417;"));
    player->hide();
    m_param->playerWidget = player;
    // The player returns here when the row that hosts it is destroyed.
    m_param->playerHome = m_list;
    m_list->show();
    // Rows must be on screen for the isVisible checks and the screenshots, so the test waits until
    // the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_list));
}

void TestSearchListItemWd::cleanup()
{
    // Deleting the list deletes the row widgets, which still point at their records, so the
    // records are freed only afterwards.
    delete m_list;
    m_list = nullptr;
    qDeleteAll(m_records);
    m_records.clear();
    m_param.reset();
}

SearchListItemWd *TestSearchListItemWd::addRow(int type, const QString &url)
{
    // The record carries the url. A row built again for the same record sees the parse answer
    // already stored there, which storedAnswerOpensWithoutParse uses.
    auto *record = new ListItemPrivateData(QJsonObject{{QStringLiteral("url"), url}}, nullptr);
    m_records << record;
    auto *item = new QListWidgetItem;
    // 117 is the closed row's 114 plus 3, the spacing the size hint keeps over the widget's own
    // height.
    item->setSizeHint(QSize(0, 117));
    m_list->addItem(item);
    auto *row = new SearchListItemWd(type, item, record, m_list);
    // The uuid and the row number are the 1-based position, since count already includes the item
    // just added; thumbnailsLeaveTheSharedFileAlone overrides the uuid.
    row->setUuid(m_list->count());
    row->setWebview(m_param);
    row->setRow(m_list->count());
    row->setUrl(url);
    row->setTitle(QStringLiteral("A result with a fairly long title, number %1").arg(m_list->count()));
    row->setViewLabel(QStringLiteral("Someone - 1200 views - 2024-01-02"));
    row->setDuration(QStringLiteral("3:25"), false);
    // The preview source also points at the refusing port, so opening a preview loads nothing.
    row->setPlayer(
        QStringLiteral("<video src=\"%1\"></video>").arg(kRefusing.url(QStringLiteral("/clip.mp4")).toString()));
    m_list->setItemWidget(item, row);
    return row;
}

void TestSearchListItemWd::openWithAnswer(SearchListItemWd *row, const QString &answer, int httpcode)
{
    // Download on a closed, unparsed row starts a parse; the checks prove that a call id was
    // issued before the answer is delivered under it.
    row->findChild<QPushButton *>(QStringLiteral("searchItemDownloadBtn"))->click();
    QVERIFY(row->isDetailShowParsing());
    QVERIFY(row->parseCallId() > 0);
    // Delivers the answer as if it came from the engine, under the row's own call id; every test
    // passes zeros for the last two arguments.
    row->itemData()->onParseUtubedlUrl(row->parseCallId(), httpcode, answer, 0, 0);
}

QComboBox *TestSearchListItemWd::combo(SearchListItemWd *row, const char *name) const
{
    return row->findChild<QComboBox *>(QLatin1String(name));
}

// ---- Option entries -------------------------------------------------------------------------------------------

void TestSearchListItemWd::optionEntries_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("hd");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("badge");
    QTest::addColumn<QString>("shownQuality");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("downloadFormat");

    // The quality's case is folded ("2160P" shows as "2160p"), and a 2160 video gets the 4K badge
    // even with hd false.
    QTest::newRow("4K video without hd") << 2 << false << "2160P"
                                         << "mp4"
                                         << ":/image/quality_4K@2x.png"
                                         << "2160p"
                                         << "MP4"
                                         << "mp4";
    // A 1440 video gets the 2K badge.
    QTest::newRow("2K video") << 2 << true << "1440p"
                              << "webm"
                              << ":/image/quality_2K@2x.png"
                              << "1440p"
                              << "WEBM"
                              << "webm";
    // An hd 1080 video gets the HD badge.
    QTest::newRow("hd video") << 2 << true << "1080p"
                              << "mp4"
                              << ":/image/quality_HD@2x.png"
                              << "1080p"
                              << "MP4"
                              << "mp4";
    // Stream formats are labelled MP4, but the download keeps their own format, so dash stays mpd
    // and hls stays m3u8.
    QTest::newRow("dash video") << 2 << false << "720p"
                                << "mpd"
                                << ""
                                << "720p"
                                << "MP4"
                                << "mpd";
    QTest::newRow("hls video") << 2 << false << "480p"
                               << "m3u8"
                               << ""
                               << "480p"
                               << "MP4"
                               << "m3u8";
    // A webm audio is labelled WEBM but downloads as mp3, the one row here where a conversion
    // changes the download format.
    QTest::newRow("webm audio converts") << 1 << false << "160k"
                                         << "webm"
                                         << ""
                                         << "160k"
                                         << "WEBM"
                                         << "mp3";
    // An hd audio gets the HQ badge, and "129K" is shown as "129k".
    QTest::newRow("m4a audio") << 1 << true << "129K"
                               << "m4a"
                               << ":/image/quality_HQ@2x.png"
                               << "129k"
                               << "M4A"
                               << "m4a";
    // An hls audio is labelled MP3 yet still downloads as m3u8.
    QTest::newRow("hls audio") << 1 << false << "128k"
                               << "m3u8"
                               << ""
                               << "128k"
                               << "MP3"
                               << "m3u8";
    // A picture keeps its own format in both the label and the download.
    QTest::newRow("picture") << 4 << false << "1080p"
                             << "jpg"
                             << ""
                             << "1080p"
                             << "JPG"
                             << "jpg";
}

void TestSearchListItemWd::optionEntries()
{
    QFETCH(int, type);
    QFETCH(bool, hd);
    QFETCH(QString, quality);
    QFETCH(QString, format);

    SearchListItemQualityWd entry(m_list);
    entry.setFormat(format);
    entry.setTypeAndQuality(type, hd, quality);
    // The size suffix is upper-cased for display, so "720.43m" shows as "720.43M".
    entry.setFileSize(QStringLiteral("720.43m"));
    QTEST(entry.badge(), "badge");
    QTEST(entry.qualityText(), "shownQuality");
    QTEST(entry.formatText(), "label");
    QTEST(entry.getFormat(), "downloadFormat");
    QCOMPARE(entry.sizeText(), QStringLiteral("720.43M"));
    // The option type must be stored exactly as it was given.
    QCOMPARE(entry.m_optionType, type);
}

void TestSearchListItemWd::exclusiveEntries()
{
    QWidget holder;
    QButtonGroup group;
    // In an exclusive group, clicking the third entry must uncheck the first, and each entry's
    // check mark must follow its button's state.
    group.setExclusive(true);
    QList<SearchListItemQualityWd *> entries;
    for (int i = 0; i < 3; ++i) {
        entries << new SearchListItemQualityWd(&holder);
        group.addButton(qobject_cast<QAbstractButton *>(entries.last()->getButton()));
    }
    qobject_cast<QAbstractButton *>(entries.at(0)->getButton())->click();
    qobject_cast<QAbstractButton *>(entries.at(2)->getButton())->click();
    QVERIFY(!qobject_cast<QAbstractButton *>(entries.at(0)->getButton())->isChecked());
    QVERIFY(qobject_cast<QAbstractButton *>(entries.at(2)->getButton())->isChecked());
    auto *mark0 = entries.at(0)->findChild<QLabel *>(QStringLiteral("checkLabel"));
    auto *mark2 = entries.at(2)->findChild<QLabel *>(QStringLiteral("checkLabel"));
    // Pixels are compared rather than pixmap keys, so the check passes only if the unchecked and
    // checked images are actually drawn.
    QCOMPARE(mark0->pixmap(Qt::ReturnByValue).toImage(), QPixmap(QStringLiteral(":/image/checkable@2x.png")).toImage());
    QCOMPARE(
        mark2->pixmap(Qt::ReturnByValue).toImage(), QPixmap(QStringLiteral(":/image/checked@2x_korv.png")).toImage());
}

// ---- Requests -------------------------------------------------------------------------------------------------

void TestSearchListItemWd::qualityNumbers_data()
{
    QTest::addColumn<QString>("quality");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    // When the suffix fits the type, the leading digits give the number: "128k" on an audio is
    // 128.
    QTest::newRow("audio kbit") << "128k" << 1 << 128;
    // "1080p60" stops at the p and gives 1080, so the frame rate is ignored.
    QTest::newRow("video with frame rate") << "1080p60" << 2 << 1080;
    // "720P" is read regardless of case.
    QTest::newRow("upper case") << "720P" << 2 << 720;
    QTest::newRow("plain number") << "320" << 1 << 320;
    // A quality with no leading number gives 0.
    QTest::newRow("no number") << "best" << 2 << 0;
    // The k suffix belongs to audio, so "128k" on a video gives 0 instead of 128.
    QTest::newRow("audio letter on a video") << "128k" << 2 << 0;
}

void TestSearchListItemWd::qualityNumbers()
{
    QFETCH(QString, quality);
    QFETCH(int, type);
    QTEST(SearchListItemWd::qualityNumber(quality, type), "number");
}

void TestSearchListItemWd::downloadRequests_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("orginAudio");
    QTest::addColumn<QString>("trackUrl");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expectedInfo");

    // An audio download puts the link and its number under "audio", and bit is 1.
    QTest::newRow("audio") << 1 << "128k"
                           << "https://m/a.m4a"
                           << ""
                           << ""
                           << "m4a"
                           << R"({"audio":{"link":"https://m/a.m4a","quality":128},"bit":1})";
    // A chosen track replaces the audio's own link, so es.m4a is requested while the number 160
    // still comes from the quality.
    QTest::newRow("audio with a track of its own") << 1 << "160k"
                                                   << "https://m/a.webm"
                                                   << ""
                                                   << "https://m/es.m4a"
                                                   << "mp3"
                                                   << R"({"audio":{"link":"https://m/es.m4a","quality":160},"bit":1})";
    // A video that has sound ignores the track: only "video" is sent, and bit is 2.
    QTest::newRow("video with sound") << 2 << "720p"
                                      << "https://m/720.mp4"
                                      << ""
                                      << "https://m/es.m4a"
                                      << "mp4"
                                      << R"({"video":{"link":"https://m/720.mp4","quality":720},"bit":2})";
    // A soundless video is paired with audio. The chosen track wins over the original audio, the
    // audio number is 0 and bit is 3, that is 2 for the video plus 1 for the audio.
    QTest::newRow("video without sound, chosen track")
        << 2 << "1080p60"
        << "https://m/1080.mp4"
        << "https://m/orig.m4a"
        << "https://m/es.m4a"
        << "mp4"
        << R"({"video":{"link":"https://m/1080.mp4","quality":1080},"audio":{"link":"https://m/es.m4a","quality":0},"bit":3})";
    // With no chosen track, the original audio address is paired instead.
    QTest::newRow("video without sound, original audio")
        << 2 << "1080p"
        << "https://m/1080.mp4"
        << "https://m/orig.m4a"
        << ""
        << "mp4"
        << R"({"video":{"link":"https://m/1080.mp4","quality":1080},"audio":{"link":"https://m/orig.m4a","quality":0},"bit":3})";
}

void TestSearchListItemWd::downloadRequests()
{
    QFETCH(int, type);
    QFETCH(QString, quality);
    QFETCH(QString, url);
    QFETCH(QString, orginAudio);
    QFETCH(QString, trackUrl);
    QFETCH(QString, format);
    QFETCH(QString, expectedInfo);

    SearchListItemWd::ResultInfo result;
    result.title = QStringLiteral("A song");
    // The seconds field is unpadded; the request must pass it through unchanged as "3:5", unlike
    // quickDownloadEntry.
    result.duration = QStringLiteral("3:5");
    result.url = QStringLiteral("https://www.youtube.com/watch?v=abc");
    result.thumbnail = QStringLiteral("https://i.example/abc.jpg");
    // Five billion is above the 32-bit signed maximum of 2147483647, so the size must pass through
    // without overflow.
    result.fileSize = QStringLiteral("5000000000");
    // Meta arrives as JSON text and must come back in the request as a parsed object.
    result.meta = QStringLiteral("{\n  \"artist\": \"Someone\"\n}");
    result.playlistTitle = QStringLiteral("List");
    result.searchType = QStringLiteral("playlist");
    SearchListItemWd::DownloadChoice choice;
    choice.optionType = type;
    choice.quality = quality;
    choice.url = url;
    choice.orginAudioUrl = orginAudio;
    choice.trackUrl = trackUrl;
    choice.format = format;
    choice.subtitleUrl = QStringLiteral("https://m/en.vtt");

    // The trailing slash of the save location must be kept exactly as given.
    const QJsonObject request = SearchListItemWd::downloadRequest(result, choice, QStringLiteral("/music/here/"));
    QJsonObject info = request.value(QStringLiteral("downloadInfo")).toObject();
    // Meta is taken out first because it is checked separately; the keys left must match the
    // expected object one for one.
    QCOMPARE(info.take(QStringLiteral("meta")).toObject(),
        QJsonObject({{QStringLiteral("artist"), QStringLiteral("Someone")}}));
    QCOMPARE(info, QJsonDocument::fromJson(expectedInfo.toUtf8()).object());
    // bit must be a JSON number, not a string.
    QVERIFY(info.value(QStringLiteral("bit")).isDouble());
    QCOMPARE(request.value(QStringLiteral("name")).toString(), result.title);
    QCOMPARE(request.value(QStringLiteral("duration")).toString(), QStringLiteral("3:5"));
    QCOMPARE(request.value(QStringLiteral("saveLocation")).toString(), QStringLiteral("/music/here/"));
    // Five gigabytes stay five gigabytes.
    QCOMPARE(qint64(request.value(QStringLiteral("totalSize")).toDouble()), Q_INT64_C(5000000000));
    QCOMPARE(request.value(QStringLiteral("subtitles")).toString(), QStringLiteral("https://m/en.vtt"));
    QCOMPARE(request.value(QStringLiteral("downloadUrl")).toString(), result.url);
    QCOMPARE(request.value(QStringLiteral("thumbnail")).toString(), result.thumbnail);
    QCOMPARE(request.value(QStringLiteral("playlistTitle")).toString(), QStringLiteral("List"));
    QCOMPARE(request.value(QStringLiteral("searchType")).toString(), QStringLiteral("playlist"));
    QCOMPARE(request.value(QStringLiteral("ext")).toString(), format);
}

void TestSearchListItemWd::quickDownloadEntries_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<bool>("subtitles");
    QTest::addColumn<QString>("track");
    QTest::addColumn<QString>("favicon");
    QTest::addColumn<QString>("paddedDuration");
    // The entry's "audioTrackLanguage", when it has one: the display name of the stored code.
    QTest::addColumn<bool>("trackSent");
    QTest::addColumn<QString>("sentTrack");

    // "3:5" pads to "03:05", and the favicon is the scheme and host plus /favicon.ico. With
    // subtitles on, a subtitleLanguage key is added, and the stored code "es" is sent as its
    // display name.
    QTest::newRow("padded, subtitles and a track") << "https://www.youtube.com/watch?v=a"
                                                   << "3:5" << true << "es"
                                                   << "https://www.youtube.com/favicon.ico"
                                                   << "03:05" << true << "Spanish";
    // Each of the three fields is padded, so "1:2:03" becomes "01:02:03"; a stored "Original
    // Audio" is not sent at all.
    QTest::newRow("hours") << "https://m.example/x"
                           << "1:2:03" << false << "Original Audio"
                           << "https://m.example/favicon.ico"
                           << "01:02:03" << false << "";
    // A code the table does not know has no display name: the empty text is sent.
    QTest::newRow("unknown code") << "https://m.example/y"
                                  << "" << false << "xx-unknown"
                                  << "https://m.example/favicon.ico"
                                  << "" << true << "";
    // Without a slash after the host no favicon address is built, so the favicon is empty.
    QTest::newRow("no slash after the scheme") << "https://example.com"
                                               << "" << false << ""
                                               << ""
                                               << "" << false << "";
}

void TestSearchListItemWd::quickDownloadEntries()
{
    QFETCH(QString, url);
    QFETCH(QString, duration);
    QFETCH(bool, subtitles);
    QFETCH(QString, track);

    // Quick download reads the global settings rather than the row's own choices, so each data row
    // sets both.
    Config::Instance()->setSettingsDownloadSubtitles(subtitles);
    Config::Instance()->setSettingAudioTrackLanguage(track);
    SearchListItemWd::ResultInfo result;
    result.title = QStringLiteral("T");
    result.url = url;
    result.duration = duration;
    // Asks for a 720 video; the quality comes back in the entry as text.
    const QJsonObject entry = SearchListItemWd::quickDownloadEntry(result, 2, 720, QString());
    QCOMPARE(entry.value(QStringLiteral("checkedType")).toString(), QStringLiteral("video"));
    QCOMPARE(entry.value(QStringLiteral("checkedQuality")).toString(), QStringLiteral("720"));
    QTEST(entry.value(QStringLiteral("checkedFavicon")).toString(), "favicon");
    QTEST(entry.value(QStringLiteral("duration")).toString(), "paddedDuration");
    QCOMPARE(entry.contains(QStringLiteral("subtitleLanguage")), subtitles);
    QTEST(entry.contains(QStringLiteral("audioTrackLanguage")), "trackSent");
    QTEST(entry.value(QStringLiteral("audioTrackLanguage")).toString(), "sentTrack");
    // Type 1 is sent as "music".
    QCOMPARE(SearchListItemWd::quickDownloadEntry(result, 1, 128, QString()).value(QStringLiteral("checkedType")),
        QJsonValue(QStringLiteral("music")));
}

// ---- Options from parse answers -------------------------------------------------------------------------------

void TestSearchListItemWd::optionsFromAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("savedTrack");
    QTest::addColumn<QStringList>("qualities");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QStringList>("tracks");
    QTest::addColumn<QString>("currentTrack");

    const QJsonArray noVideos;
    // Audios keep the answer's order, and the first one is checked.
    QTest::newRow("audios only") << goodAnswer(
        {audio("m4a", "129k", QString()), audio("webm", "160k", QString())}, noVideos)
                                 << "" << QStringList{"129k", "160k"} << "129k" << QStringList() << "";
    // With no audios, two mp3 conversions at 320k and 128k come first, then the videos in answer
    // order, and the first conversion is checked.
    QTest::newRow("no audios: two mp3 conversions")
        << goodAnswer(QJsonArray(), {video("720p", true, true), video("360p", true)}) << ""
        << QStringList{"320k", "128k", "720p", "360p"} << "320k" << QStringList() << "";
    // The three m4a entries with the same quality collapse into one option, while each named entry
    // becomes a track listed after "Original Audio".
    QTest::newRow("first m4a only, every named entry a track")
        << goodAnswer({audio("m4a", "129k", "English"),
                          audio("m4a", "129k", "Deutsch"),
                          audio("m4a", "129k", "Espanol"),
                          audio("webm", "160k", QString())},
               noVideos)
        << "" << QStringList{"129k", "160k"} << "129k" << QStringList{"Original Audio", "English", "Deutsch", "Espanol"}
        << "Original Audio";
    // When a track's name contains "original", no "Original Audio" entry is added and that track
    // becomes current.
    QTest::newRow("a track marked original replaces Original Audio")
        << goodAnswer({audio("m4a", "129k", "Deutsch"), audio("m4a", "129k", "English original")}, noVideos) << ""
        << QStringList{"129k"} << "129k" << QStringList{"Deutsch", "English original"} << "English original";
    // A saved "esp" selects "Espanol" even though another track is marked original.
    QTest::newRow("saved choice wins over the original")
        << goodAnswer({audio("m4a", "129k", "English original"), audio("m4a", "129k", "Espanol")}, noVideos) << "esp"
        << QStringList{"129k"} << "129k" << QStringList{"English original", "Espanol"} << "Espanol";
    // The remembered track is the first one once "Original Audio" is gone: it is still chosen.
    QTest::newRow("saved choice is the first track")
        << goodAnswer({audio("m4a", "129k", "Espanol"), audio("m4a", "129k", "English original")}, noVideos) << "esp"
        << QStringList{"129k"} << "129k" << QStringList{"Espanol", "English original"} << "Espanol";
    // A saved "Original Audio" selects the added entry when no track is marked.
    QTest::newRow("saved Original Audio, nothing marked")
        << goodAnswer({audio("m4a", "129k", "English"), audio("m4a", "129k", "Deutsch")}, noVideos) << "Original Audio"
        << QStringList{"129k"} << "129k" << QStringList{"Original Audio", "English", "Deutsch"} << "Original Audio";
    // An answer with only an image still offers the two conversions and nothing else.
    QTest::newRow("images only") << goodAnswer(QJsonArray(), noVideos, QJsonArray(), {QJsonObject()}) << ""
                                 << QStringList{"320k", "128k"} << "320k" << QStringList() << "";
}

void TestSearchListItemWd::optionsFromAnswers()
{
    QFETCH(QString, answer);
    QFETCH(QString, savedTrack);
    QFETCH(QStringList, qualities);
    QFETCH(QStringList, tracks);

    // Set before the parse so that the saved track takes part in choosing the current one.
    Config::Instance()->setSearchAudioTrackLanguage(savedTrack);
    SearchListItemWd *row = addRow();
    openWithAnswer(row, answer);
    QVERIFY(row->isDetailShowParseSuccess());
    QStringList shown;
    for (const SearchListItemQualityWd *option : row->options()) {
        shown << option->m_quality;
    }
    QCOMPARE(shown, qualities);
    QVERIFY(row->checkedOption());
    QTEST(row->checkedOption()->m_quality, "checked");
    QComboBox *tracksCombo = combo(row, "audioTrackCombo");
    auto *trackRow = row->findChild<QWidget *>(QStringLiteral("audioTrackWd"));
    // The track row is hidden exactly when no tracks are expected.
    QCOMPARE(trackRow->isHidden(), tracks.isEmpty());
    if (!tracks.isEmpty()) {
        QCOMPARE(comboTexts(tracksCombo), tracks);
        QTEST(tracksCombo->currentText(), "currentTrack");
    }
    // The conversions have no address of their own.
    for (const SearchListItemQualityWd *option : row->options()) {
        // Conversions are recognised by an mp3 format together with a "--" size; an mp3 entry that
        // has a real size is not checked here.
        if (option->getFormat() == QLatin1String("mp3") && option->sizeText() == QLatin1String("--")) {
            QVERIFY(option->getUrl().isEmpty());
        }
    }
}

void TestSearchListItemWd::subtitleChoice_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QJsonArray>("subtitles");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("order");

    const QJsonArray three{subtitle(QStringLiteral("fr"), QStringLiteral("French")),
        subtitle(QStringLiteral("en"), QStringLiteral("ENGLISH")),
        subtitle(QStringLiteral("de"), QStringLiteral("German"))};
    // None always comes first and English is moved ahead of the others, which keep the answer's
    // order.
    const QStringList listed{"None", "ENGLISH", "French", "German"};
    // The saved "FR" matches the code "fr" regardless of case.
    QTest::newRow("saved language found") << "FR" << three << "French" << listed;
    // A saved language missing from the answer falls back to English when English is present.
    QTest::newRow("saved language missing: English") << "it" << three << "ENGLISH" << listed;
    // Without English, the first subtitle in answer order is chosen, and the list keeps that
    // order.
    QTest::newRow("no English: the first subtitle")
        << "it"
        << QJsonArray{subtitle(QStringLiteral("de"), QStringLiteral("German")),
               subtitle(QStringLiteral("fr"), QStringLiteral("French"))}
        << "German" << QStringList{"None", "German", "French"};
    // A saved "None" and an empty setting both leave no subtitle chosen.
    QTest::newRow("None") << "None" << three << "None" << listed;
    QTest::newRow("nothing saved") << "" << three << "None" << listed;
}

void TestSearchListItemWd::subtitleChoice()
{
    QFETCH(QString, saved);
    QFETCH(QJsonArray, subtitles);
    QFETCH(QStringList, order);

    Config::Instance()->setSearchSubtitleLanguage(saved);
    SearchListItemWd *row = addRow();
    openWithAnswer(row, goodAnswer({audio("m4a", "129k", QString())}, {video("720p", true)}, subtitles));
    QComboBox *subtitlesCombo = combo(row, "subtitlesCombo");
    QCOMPARE(comboTexts(subtitlesCombo), order);
    QTEST(subtitlesCombo->currentText(), "current");
    // The first entry's data is also "None", the value the combo holds when the user picks no
    // subtitle.
    QCOMPARE(subtitlesCombo->itemData(0).toString(), QStringLiteral("None"));
}

void TestSearchListItemWd::mediaKindFromAnswer_data()
{
    QTest::addColumn<int>("bitBefore");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("bitAfter");
    // A bit of -1 means the kind is unset, so it is taken from the answer: videos give 3, audios
    // alone give 1 and images give 4.
    QTest::newRow("videos") << -1 << goodAnswer(QJsonArray(), {video("720p", true)}) << 3;
    QTest::newRow("audios") << -1 << goodAnswer({audio("m4a", "129k", QString())}, QJsonArray()) << 1;
    QTest::newRow("images") << -1 << goodAnswer(QJsonArray(), QJsonArray(), QJsonArray(), {QJsonObject()}) << 4;
    // A bit already set by the search is kept as it is.
    QTest::newRow("set by the search") << 2 << goodAnswer(QJsonArray(), {video("720p", true)}) << 2;
}

void TestSearchListItemWd::mediaKindFromAnswer()
{
    QFETCH(int, bitBefore);
    QFETCH(QString, answer);
    SearchListItemWd *row = addRow();
    row->setBit(bitBefore);
    openWithAnswer(row, answer);
    QTEST(row->bit(), "bitAfter");
}

// ---- The panel's states ---------------------------------------------------------------------------------------

void TestSearchListItemWd::panelStatesAndHeights()
{
    // Jamendo is the type whose preview adds 100 px, and the later height checks depend on it.
    SearchListItemWd *row = addRow(Search::SiteJamendo);
    QListWidgetItem *item = m_list->item(0);
    auto *download = row->findChild<QPushButton *>(QStringLiteral("searchItemDownloadBtn"));
    // The closed widget is 114 tall, and the item's size hint is 3 more.
    QCOMPARE(row->height(), 114);
    QCOMPARE(item->sizeHint().height(), 117);
    QCOMPARE(row->downloadButtonText(), QStringLiteral("Download"));
    TestSupport::saveScreenshot(m_list, QStringLiteral("search_row_closed"));

    download->click();
    QVERIFY(row->isDetailShowParsing());
    QCOMPARE(row->downloadButtonText(), QStringLiteral("Cancel"));
    // Parsing adds the 85 px loading block.
    QCOMPARE(row->height(), 114 + 85);
    QVERIFY(row->findChild<QWidget *>(QStringLiteral("loadingBlock"))->isVisible());
    TestSupport::saveScreenshot(m_list, QStringLiteral("search_row_parsing"));

    const QJsonArray subtitles{subtitle(QStringLiteral("en"), QStringLiteral("English"))};
    // The answer has two named m4a tracks, three videos (one without sound) and one subtitle, so
    // both the subtitle row and the track row are shown.
    row->itemData()->onParseUtubedlUrl(row->parseCallId(),
        200,
        goodAnswer({audio("m4a", "129k", "English original"), audio("m4a", "129k", "Deutsch")},
            {video("1080p", false, true), video("720p", true, true), video("360p", true)},
            subtitles),
        0,
        0);
    QVERIFY(row->isDetailShowParseSuccess());
    auto *qualityWd = row->findChild<QWidget *>(QStringLiteral("qualityWd"));
    // 90, subtitles 22 + 30, audio tracks 22 + 30, and the options.
    QCOMPARE(row->detailHeight(), 90 + 22 + 30 + 22 + 30 + qualityWd->height());
    QCOMPARE(row->height(), 114 + row->detailHeight());
    QCOMPARE(item->sizeHint().height(), 114 + row->detailHeight() + 3);
    // The detail block is 10 px shorter than the detail height it sits in.
    QCOMPARE(row->findChild<QWidget *>(QStringLiteral("detailBlock"))->height(), row->detailHeight() - 10);
    QVERIFY(row->findChild<QWidget *>(QStringLiteral("subtitleConWd"))->isVisible());
    QVERIFY(row->findChild<QWidget *>(QStringLiteral("audioTrackWd"))->isVisible());
    // Grows the list so that the whole open row fits in the screenshot.
    m_list->resize(900, qMax(700, row->height() + 40));
    TestSupport::saveScreenshot(m_list, QStringLiteral("search_row_options"));

    // The preview of a type 5 row adds 100 px.
    row->findChild<QPushButton *>(QStringLiteral("searchItemPlayBtn"))->click();
    QCOMPARE(row->height(), 114 + row->detailHeight() + 100);

    // Download closes the options; the preview stays.
    download->click();
    QVERIFY(!row->isDetailShowParseSuccess());
    QCOMPARE(row->downloadButtonText(), QStringLiteral("Download"));
    // 214 is 114 plus the preview's 100 px, which remain after the options close; 217 adds the
    // size hint's 3 px.
    QCOMPARE(row->height(), 214);
    QCOMPARE(item->sizeHint().height(), 217);
    // And opens them again at once, without a parse.
    download->click();
    QVERIFY(row->isDetailShowParseSuccess());
    // Four options: the two 129k m4a entries collapse into one, plus the three videos.
    QCOMPARE(row->options().size(), 4);
}

void TestSearchListItemWd::failedAnswers_data()
{
    QTest::addColumn<int>("httpcode");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("retryIcon");
    QTest::addColumn<QString>("screenshot");

    // An HTTP 500 fails even with a well-formed good answer.
    QTest::newRow("http 500") << 500 << goodAnswer({audio("m4a", "129k", QString())}, QJsonArray()) << "Retry" << true
                              << "search_row_failed_retry";
    QTest::newRow("engine error") << 200 << errorAnswer(QStringLiteral("20001")) << "Retry" << true << "";
    // In this set, only this code switches the button to Login and hides the retry icon.
    QTest::newRow("login needed") << 200 << errorAnswer(QStringLiteral("100032")) << "Login" << false
                                  << "search_row_failed_login";
    // A body that is not JSON fails like the other errors.
    QTest::newRow("not json") << 200 << "<html>"
                              << "Retry" << true << "";
    // A good answer that carries no media at all counts as a failure too.
    QTest::newRow("no media") << 200 << goodAnswer(QJsonArray(), QJsonArray()) << "Retry" << true << "";
}

void TestSearchListItemWd::failedAnswers()
{
    QFETCH(int, httpcode);
    QFETCH(QString, answer);
    QFETCH(QString, screenshot);

    SearchListItemWd *row = addRow(Search::SiteOther);
    openWithAnswer(row, answer, httpcode);
    QVERIFY(row->isDetailShowParseFailed());
    // A failed parse clears the call id, so the next Download starts a new parse.
    QCOMPARE(row->parseCallId(), 0);
    // The failure panel adds 248 px to the closed 114.
    QCOMPARE(row->height(), 114 + 248);
    QTEST(row->findChild<QLabel *>(QStringLiteral("mp3BtnIcon_3"))->text(), "button");
    QTEST(row->findChild<QLabel *>(QStringLiteral("mp3BtnTitle_3"))->isVisibleTo(row), "retryIcon");
    if (!screenshot.isEmpty()) {
        TestSupport::saveScreenshot(m_list, screenshot);
    }
    // Download closes the failure view.
    row->findChild<QPushButton *>(QStringLiteral("searchItemDownloadBtn"))->click();
    QVERIFY(!row->isDetailShowParseFailed());
    QCOMPARE(row->height(), 114);
    QCOMPARE(row->parseCallId(), 0);

    // The preview on a failed row of a type-2 site: 114 + 248 + 152.
    SearchListItemWd *other = addRow(Search::Site4shared);
    openWithAnswer(other, answer, httpcode);
    other->findChild<QPushButton *>(QStringLiteral("searchItemPlayBtn"))->click();
    // 514 is 114 + 248 + 152.
    QCOMPARE(other->height(), 514);
}

void TestSearchListItemWd::cancelledParseStillBuildsOptions()
{
    SearchListItemWd *row = addRow();
    auto *download = row->findChild<QPushButton *>(QStringLiteral("searchItemDownloadBtn"));
    download->click();
    const int callId = row->parseCallId();
    // The second click cancels. The panel closes but the call id is kept, so the late answer is
    // still recognised as this row's.
    download->click();
    QVERIFY(!row->isDetailShowParsing());
    QCOMPARE(row->downloadButtonText(), QStringLiteral("Download"));
    QCOMPARE(row->parseCallId(), callId);
    // The answer of the cancelled parse builds the options without opening anything.
    row->itemData()->onParseUtubedlUrl(callId, 200, goodAnswer({audio("m4a", "129k", QString())}, QJsonArray()), 0, 0);
    QVERIFY(row->isParsed());
    // The low three bits of detailBits are the panel states; all three clear means the answer
    // opened nothing.
    QCOMPARE(row->detailBits() & 7, quint64(0));
    // The next Download shows them from the answer the record kept: no new parse goes out.
    download->click();
    QVERIFY(row->isDetailShowParseSuccess());
    // The id is still the cancelled parse's 1, so showing the options started no new call.
    QCOMPARE(row->parseCallId(), 1);
    // A second good answer is not taken in again.
    row->itemData()->onParseUtubedlUrl(callId,
        200,
        goodAnswer({audio("m4a", "129k", QString()), audio("webm", "160k", QString())}, QJsonArray()),
        0,
        0);
    // The same call id arrives again with two options; a count still at 1 shows that the first
    // answer's options were kept.
    QCOMPARE(row->options().size(), 1);
}

void TestSearchListItemWd::storedAnswerOpensWithoutParse()
{
    SearchListItemWd *first = addRow();
    openWithAnswer(first, goodAnswer({audio("m4a", "129k", QString())}, {video("720p", true)}));
    ListItemPrivateData *record = first->itemData();
    // The first row's good answer is stored on the shared record.
    QVERIFY(record->isParse());

    // The row is built again for the same record (scrolled out and back): its Download opens the options at once.
    auto *item = new QListWidgetItem;
    m_list->addItem(item);
    // A new widget for the same record, which has not started a parse of its own.
    auto *again = new SearchListItemWd(Search::SiteYouTube, item, record, m_list);
    again->setWebview(m_param);
    again->setUrl(kPage);
    m_list->setItemWidget(item, again);
    again->findChild<QPushButton *>(QStringLiteral("searchItemDownloadBtn"))->click();
    QVERIFY(again->isDetailShowParseSuccess());
    // The id is still 1, so opening the second widget started no new parse.
    QCOMPARE(again->parseCallId(), 1);
    // Two options: the m4a audio and the 720p video.
    QCOMPARE(again->options().size(), 2);
    // Only one row parses at a time: the first row's panel is closed.
    QCOMPARE(first->detailBits() & 7, quint64(0));
}

void TestSearchListItemWd::loginOpensOnlyTheResultsSite()
{
    // Records each request to open a login page; the signal's first argument is the address.
    QSignalSpy logins(CefCookiesManage::Instance(), &CefCookiesManage::toWebLogin);
    const QString page = QStringLiteral("https://www.youtube.com/watch?v=private");
    const struct {
        QString redirect;
        bool opened;
    } cases[] = {
        {QStringLiteral("https://accounts.google.com/ServiceLogin?service=youtube"), true},
        {QStringLiteral("https://www.youtube.com/signin"), true},
        {QStringLiteral("https://youtube.com.evil.example/login"), false},
        {QStringLiteral("javascript:alert(1)"), false},
    };
    for (const auto &entry : cases) {
        logins.clear();
        SearchListItemWd *row = addRow(Search::SiteYouTube, page);
        row->findChild<QPushButton *>(QStringLiteral("searchItemDownloadBtn"))->click();
        // The retry button acts on the redirect this error carries. In the cases, the registered
        // login page and a page on the site itself open, while a host that only begins with the
        // site's name and an address with another scheme open nothing.
        row->itemData()->onParseUtubedlUrl(
            row->parseCallId(), 200, errorAnswer(QStringLiteral("10003"), entry.redirect), 0, 0);
        QVERIFY(row->isDetailShowParseFailed());
        // With this error, the retry button serves as the login button.
        row->findChild<QPushButton *>(QStringLiteral("searchItemRetryBtn"))->click();
        QCOMPARE(logins.count(), entry.opened ? 1 : 0);
        if (entry.opened) {
            QCOMPARE(logins.first().at(0).toString(), entry.redirect);
        }
        // The panel closes either way and the stored answer is forgotten, so Download parses anew.
        QCOMPARE(row->detailBits() & 7, quint64(0));
        QCOMPARE(row->parseCallId(), 0);
        // parseResponse on the record is emptied, so a row rebuilt for the same record cannot
        // reuse the answer.
        QVERIFY(row->itemData()->parseResponse.isEmpty());
        QCOMPARE(row->downloadButtonText(), QStringLiteral("Download"));
    }
}

void TestSearchListItemWd::previewMovesBetweenRows()
{
    SearchListItemWd *a = addRow(Search::SiteYouTube);
    SearchListItemWd *b = addRow(Search::SiteYouTube);
    a->findChild<QPushButton *>(QStringLiteral("searchItemPlayBtn"))->click();
    // Play moves the shared player into the row and makes that row the host.
    QVERIFY(a->isDetailShowPlayer());
    QCOMPARE(m_param->playerHost, a);
    QVERIFY(a->isAncestorOf(m_param->playerWidget));
    // A YouTube preview adds 296 px, 12 more than the player's fixed 284.
    QCOMPARE(a->height(), 114 + 296);
    TestSupport::saveScreenshot(m_list, QStringLiteral("search_row_preview"));

    // Only one row hosts the player: playing b closes a's preview and shrinks a back to 114.
    b->findChild<QPushButton *>(QStringLiteral("searchItemPlayBtn"))->click();
    QVERIFY(!a->isDetailShowPlayer());
    QCOMPARE(a->height(), 114);
    QVERIFY(b->isDetailShowPlayer());
    QCOMPARE(m_param->playerHost, b);
    QVERIFY(b->isAncestorOf(m_param->playerWidget));

    // The row that holds the preview goes: the container returns home, hidden.
    QWidget *player = m_param->playerWidget;
    // Destroying the host row must hand the player back to playerHome; a player left as the row's
    // child would be deleted with it.
    delete b;
    QCOMPARE(player->parentWidget(), m_list);
    QVERIFY(player->isHidden());
}

void TestSearchListItemWd::batchModeLayoutAndClicks()
{
    SearchListItemWd *row = addRow();
    // Both panels are opened first, so the test can see batch mode close them.
    row->findChild<QPushButton *>(QStringLiteral("searchItemPlayBtn"))->click();
    row->findChild<QPushButton *>(QStringLiteral("searchItemDownloadBtn"))->click();
    QSignalSpy changed(row, &BaseSearchItemObject::checkStateChanged);
    row->setBatchState(true);
    QVERIFY(!row->isDetailShowPlayer());
    QVERIFY(!row->isDetailShowParsing());
    // Batch rows are 96 tall with no extra size-hint spacing, and their thumbnail shrinks to
    // 128x72.
    QCOMPARE(row->height(), 96);
    QCOMPARE(m_list->item(0)->sizeHint().height(), 96);
    QCOMPARE(row->findChild<QLabel *>(QStringLiteral("searchItemSnapshot"))->size(), QSize(128, 72));
    QVERIFY(row->findChild<QWidget *>(QStringLiteral("downloadedData"))->isHidden());
    QVERIFY(row->findChild<QWidget *>(QStringLiteral("searchItemPlayBtn"))->isHidden());
    auto *check = row->findChild<QPushButton *>(QStringLiteral("batchItemCheckbox"));
    QVERIFY(check->isVisible());
    TestSupport::saveScreenshot(m_list, QStringLiteral("search_row_batch"));

    // A left click anywhere on the row body toggles the check box once and stores the state on the
    // record; the right click that follows changes nothing.
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(300, 40));
    QCOMPARE(changed.count(), 1);
    QVERIFY(check->isChecked());
    QVERIFY(row->itemData()->checked);
    QTest::mouseClick(row, Qt::RightButton, Qt::NoModifier, QPoint(300, 40));
    QCOMPARE(changed.count(), 1);

    row->setBatchState(false);
    QCOMPARE(row->height(), 114);
    QVERIFY(check->isHidden());
    // Outside batch mode, a click no longer toggles the check or emits the signal.
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(300, 40));
    QCOMPARE(changed.count(), 1);
}

void TestSearchListItemWd::quickDownloadRefusalsAndDiskFull()
{
    SearchListItemWd *row = addRow();
    // A bit of 4 marks a picture result, which quick download refuses.
    row->setBit(4);
    QSignalSpy settings(Pages::Instance(), &Pages::sShowSettingPage);

    // A picture result cannot go the quick way.
    QString notice;
    // The next dialog shown is passed to this callback, which gathers its label texts so the
    // message can be checked.
    DialogRunner::setNextAnswer([&notice](QDialog *shown) {
        for (const QLabel *label : shown->findChildren<QLabel *>()) {
            notice += label->text();
        }
    });
    row->quickDownload(2, 720);
    // No pending answers means a dialog was shown and used the callback.
    QCOMPARE(DialogRunner::pendingAnswers(), 0);
    QVERIFY2(notice.contains(QStringLiteral("Failed to add.")), qPrintable(notice));
    QCOMPARE(settings.count(), 0);

    // A nearly full disk, and the user chooses to change the folder: the settings open, nothing else happens.
    DiskFullDialog::setFreeSpaceTest([](const QString &) { return false; });
    DialogRunner::setNextAnswer([](QDialog *shown) {
        QVERIFY(qobject_cast<DiskFullDialog *>(shown));
        shown->accept();
    });
    row->quickDownload(2, 720);
    // Restored at once so that later tests see free space again.
    DiskFullDialog::setFreeSpaceTest([](const QString &) { return true; });
    QCOMPARE(DialogRunner::pendingAnswers(), 0);
    QCOMPARE(settings.count(), 1);
}

void TestSearchListItemWd::changeFolderBecomesTheSaveLocation()
{
    SearchListItemWd *row = addRow();
    // The change button is part of the detail UI, which is built here without a parse.
    row->initUiDetail();
    QTemporaryDir folder;
    QString offered;
    // Stands in for the folder dialog; an empty return means the user cancelled.
    SearchListItemWd::setFolderChooser([&](QWidget *, const QString &caption, const QString &start) {
        offered = caption + QLatin1Char('|') + start;
        return QString();
    });
    auto *change = row->findChild<QPushButton *>(QStringLiteral("searchItemChangeBtn"));
    const QString before = StoragePath::Instance()->path(false);
    change->click();
    // The dialog gets the caption and the current save path, and cancelling leaves the path as it
    // was.
    QCOMPARE(offered, QStringLiteral("Change saved Folder|") + before);
    QCOMPARE(StoragePath::Instance()->path(false), before);

    SearchListItemWd::setFolderChooser([&](QWidget *, const QString &, const QString &) { return folder.path(); });
    change->click();
    // Cleared so that later tests use the real dialog.
    SearchListItemWd::setFolderChooser({});
    // The row's choice is the save location of every download from now on, so the row keeps no folder of its own.
    QCOMPARE(StoragePath::Instance()->path(false), folder.path() + QLatin1Char('/'));
    QCOMPARE(row->saveLocation(), folder.path() + QLatin1Char('/'));
    QVERIFY(!row->customLocationChosen());
    QVERIFY(row->customLocation().isEmpty());
    // Restores the original save location for later tests.
    StoragePath::Instance()->useLocationAndGetId(before);
}

void TestSearchListItemWd::bannerOnlyOnTheFirstRow()
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("banner.png"));
    // Saved to a real file, because the banner is loaded from a file path.
    QImage image(600, 60, QImage::Format_RGB32);
    image.fill(QColor(0x1C, 0x8D, 0xFC));
    QVERIFY(image.save(picture));
    // The slot places the banner on the result list at x 48 and y 6, 60 px high;
    // newProductBannerUrl is what makes it show.
    auto slot = QSharedPointer<AdItem>::create();
    slot->bar = QStringLiteral("SearchResultList");
    slot->x = 48;
    slot->y = 6;
    slot->height = 60;
    slot->newProductBannerUrl = picture;
    Ad::Instance()->setReadyItem(slot);

    // Captures log output from here on, so the banner view events can be counted.
    TestSupport::LogCapture log;
    SearchListItemWd *first = addRow();
    SearchListItemWd *second = addRow();
    QVERIFY(first->isDetailShowAd());
    // Only the first row shows the banner, which adds its 60 px height and its 6 px y offset.
    QCOMPARE(first->height(), 114 + 60 + 6);
    QVERIFY(!second->isDetailShowAd());
    QCOMPARE(second->height(), 114);
    // A banner without a width of its own spans the row from its x.
    auto *banner = first->findChild<QLabel *>(QStringLiteral("adPic"));
    // QTRY waits, because the banner's width is set only after layout.
    QTRY_COMPARE(banner->width(), first->width() - 48);
    TestSupport::saveScreenshot(m_list, QStringLiteral("search_row_banner"));
    // The feed announcing itself again and the title set again count no second view of the same banner.
    Ad::Instance()->setReadyItem(slot);
    first->setTitle(QStringLiteral("A new title"));
    QCOMPARE(log.count(QStringLiteral("event: \"ad_view_search_result_banner\"")), 1);
    // Exactly one of the two search-kind view events is logged.
    QCOMPARE(log.count(QStringLiteral("event: \"ad_view_search_url_result_banner\""))
            + log.count(QStringLiteral("event: \"ad_view_search_keywords_result_banner\"")),
        1);

    // A slot without a new-product banner shows none.
    auto plain = QSharedPointer<AdItem>::create();
    plain->bar = QStringLiteral("SearchResultList");
    // plain has no newProductBannerUrl, so announcing it removes the banner from the first row.
    Ad::Instance()->setReadyItem(plain);
    QVERIFY(!first->isDetailShowAd());
    QCOMPARE(first->height(), 114);
}

void TestSearchListItemWd::thumbnailsLeaveTheSharedFileAlone()
{
    QTemporaryDir dir;
    // A result picture taller than the thumbnail's shape: red bands of 139 rows above and below the part kept.
    QImage tall(1280, 1000, QImage::Format_RGB32);
    // There are 139 red rows at the top and the bottom. A 16:9 crop of a 1280-wide picture keeps
    // 720 rows centred, rows 140 to 859, which are all blue, so any red in the thumbnail would
    // mean the picture was not cropped.
    tall.fill(Qt::red);
    for (int y = 139; y < 861; ++y) {
        for (int x = 0; x < tall.width(); ++x) {
            tall.setPixelColor(x, y, Qt::blue);
        }
    }
    // Already 16:9, so it is only scaled down.
    QImage wide(1280, 720, QImage::Format_RGB32);
    wide.fill(Qt::green);
    QImage portrait(100, 200, QImage::Format_RGB32);
    portrait.fill(Qt::blue);
    // The portrait is scaled to the canvas height of 90, which makes it 45 wide at x (160 - 45) /
    // 2 = 57.5, so it covers about x 57 to 101. The probe at 79 falls on the picture, and those at
    // 52 and 107 fall on the canvas.
    const struct {
        const char *name;
        int type;
        QImage picture;
        QPoint probe;
        QColor colour;
    } cases[] = {
        // Cut to the shape: the red bands are gone.
        {"tall.png", Search::SiteYouTube, tall, QPoint(80, 4), QColor(Qt::blue)},
        {"wide.png", Search::SiteYouTube, wide, QPoint(80, 45), QColor(Qt::green)},
        // A short-video picture stands 45 px wide at x 57 on the grey 160x90 canvas.
        {"portrait.png", Search::SiteTikTok, portrait, QPoint(79, 45), QColor(Qt::blue)},
        {"portrait.png", Search::SiteTikTok, portrait, QPoint(52, 45), QColor(247, 247, 247)},
        {"portrait.png", Search::SiteTikTok, portrait, QPoint(107, 45), QColor(247, 247, 247)},
    };
    // Uuids start at 9001, well above the small ones addRow assigns, so each case's row and its
    // rebuilt twin share a uuid that no other row has.
    int uuid = 9000;
    for (const auto &entry : cases) {
        const QString path = dir.filePath(QLatin1String(entry.name));
        // Three cases share the portrait file; it is written only once, so its digest stays
        // comparable.
        if (!QFile::exists(path)) {
            QVERIFY(entry.picture.save(path));
        }
        const QByteArray before = fileDigest(path);
        SearchListItemWd *row = addRow(entry.type);
        row->setUuid(++uuid);
        // Nothing asked for yet: the thread's first picture (id 0) is not this row's.
        QCOMPARE(row->thumbnailCallId(), -1);
        // An update for id 0 must be ignored by a row that has asked for nothing.
        emit Search::Instance()->sUpdateImageV2(0, path);
        QVERIFY(!row->hasThumbnail());

        // Asking for a thumbnail issues an id, and the local file is then delivered under that id.
        row->setThumbnail(kRefusing.url(QStringLiteral("/thumb.png")).toString());
        QVERIFY(row->thumbnailCallId() >= 0);
        emit Search::Instance()->sUpdateImageV2(row->thumbnailCallId(), path);
        QVERIFY(row->hasThumbnail());
        const QImage shown =
            row->findChild<QLabel *>(QStringLiteral("searchItemSnapshot"))->pixmap(Qt::ReturnByValue).toImage();
        // Each source is fitted to 160x90.
        QCOMPARE(shown.size(), QSize(160, 90));
        QCOMPARE(shown.pixelColor(entry.probe).rgb(), entry.colour.rgb());
        // Other views read the same file: it is never rewritten.
        QCOMPARE(fileDigest(path), before);

        // The row made again for the same result shows the picture without asking for it again.
        SearchListItemWd *again = addRow(entry.type);
        // The same uuid as the row above, so it counts as the same result.
        again->setUuid(uuid);
        again->setThumbnail(kRefusing.url(QStringLiteral("/thumb.png")).toString());
        QCOMPARE(again->thumbnailCallId(), -1);
        QVERIFY(again->hasThumbnail());
    }
}

// Expands to main(). Because initMain is declared, it runs first, then the application is created
// and the slots run in declaration order, with init and cleanup around each one.
QTEST_MAIN(TestSearchListItemWd)
#include "TestSearchListItemWd.moc"
