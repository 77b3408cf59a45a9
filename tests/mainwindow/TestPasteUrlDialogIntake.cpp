// The paste dialog's download button: what each pasted link becomes (a library item and a parse request carrying
// the dialog's choices and the item's file id), playlists and the question about a video inside a playlist, the
// low-disk warning, the save folder, text without links, and the engine's answer finding its item again.
//
// Every engine transfer goes through a loopback server that also stands in as the engine's proxy, so the
// site links of the tables never leave the machine.

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "config/StoragePath.h"
#include "data/AudioTrackCode.h"
#include "data/Config.h"
#include "data/SecretStore.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/DiskFullDialog.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/PlaylistLoadMananger.h"
#include "mainwindow/PasteUrlDialog.h"
#include "mainwindow/PlaylistBox.h"
#include "mainwindow/RemoteParseReplies.h"
#include "support/BrelvoxCallLog.h"
#include "support/HttpTestServer.h"
#include "support/LogCapture.h"
#include "support/MediaFixtureSite.h"
#include "support/MemorySecretBackend.h"
#include "support/Prerequisites.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/StdLabel.h"

#include <QComboBox>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLoggingCategory>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using TestSupport::BrelvoxCallLog;
using TestSupport::EngineCall;
using TestSupport::HttpResponse;

namespace
{
// The engine's link tests know these as a playlist and as a video inside a playlist.
const QString kPlaylist1 = QStringLiteral("https://www.youtube.com/playlist?list=PLone");
const QString kPlaylist2 = QStringLiteral("https://www.youtube.com/playlist?list=PLtwo");
// kMixed1 and kMixed2 put a video inside the lists of kPlaylist1 and kPlaylist2 respectively;
// playlistQuestion mixes them with the plain lists.
const QString kMixed1 = QStringLiteral("https://www.youtube.com/watch?v=abc&list=PLone");
const QString kMixed2 = QStringLiteral("https://www.youtube.com/watch?v=def&list=PLtwo");

// Collects the first argument of each sInsertLibraryItem emission, in first-seen order, and drops
// repeats of the same pointer: emissions A, B, A give [A, B]. Two separate items made for the same
// link are different pointers, so both are kept.
QList<LibraryItemPtr> insertedItems(const QSignalSpy &spy)
{
    QList<LibraryItemPtr> items;
    for (const QList<QVariant> &arguments : spy) {
        const LibraryItemPtr item = arguments.at(0).value<LibraryItemPtr>();
        if (!items.contains(item)) {
            items << item;
        }
    }
    return items;
}

// Takes the argument at index from each call, in call order; QStringList::value gives an empty
// string for a call with fewer arguments.
QStringList argument(const QList<EngineCall> &calls, int index)
{
    QStringList values;
    for (const EngineCall &call : calls) {
        values << call.args.value(index);
    }
    return values;
}

// The last parse answer the engine gave for a call id, as the wrapper emitted it.
QJsonObject answerOf(const QSignalSpy &answers, int callId)
{
    // Scans backwards so the latest answer for the call id wins. Argument 0 is the call id and
    // argument 2 is the body. An empty object comes back when no answer matches or the body is not
    // a JSON object.
    for (int i = answers.size() - 1; i >= 0; --i) {
        if (answers.at(i).at(0).toInt() == callId) {
            return QJsonDocument::fromJson(answers.at(i).at(2).toString().toUtf8()).object();
        }
    }
    return QJsonObject();
}
} // namespace

// Loopback fixture: every engine call is logged by BrelvoxCallLog, and every page and proxy
// request is answered by m_server.
class TestPasteUrlDialogIntake : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        // Site links must not reach an extractor program installed on the machine.
        qputenv("BRELVOX_EXTRACTOR", "");
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void requestsCarryTheChoices_data();
    void requestsCarryTheChoices();
    void linksAreRewrittenAndDownloadedOnce();
    void playlistsOnly();
    void playlistQuestion_data();
    void playlistQuestion();
    void lowDisk_data();
    void lowDisk();
    void nothingToDownloadKeepsTheDialogOpen_data();
    void nothingToDownloadKeepsTheDialogOpen();
    void missingSaveFolderIsCreated();
    void answerFindsItsItemByFileId();
    void failedAnswerMarksThePastedItem();

private:
    // Opens a dialog on `text`, presses its download button and returns the items it showed.
    QList<LibraryItemPtr> paste(PasteUrlDialog &dialog, const QString &text);
    // Builds a URL on the loopback server for path.
    QString page(const QString &path) const { return m_server.url(path).toString(); }
    // The save folder with a trailing slash, which is the form the dialog passes as argument 5 of
    // parseUrl and the form getLocation returns.
    QString saveFolder() const { return StoragePath::Instance()->locationDir() + QLatin1Char('/'); }

    std::unique_ptr<AppObjects> m_objects;
    TestSupport::HttpTestServer m_server;
    QTemporaryDir m_media;
    // Parented to the test object, so Qt deletes it together with the fixture.
    RemoteParseReplies *m_replies = nullptr;
    // Not owned; it points at the DataManage singleton.
    DataManage *m_hub = nullptr;
    // True only if ffmpeg produced the clip; answerFindsItsItemByFileId requires it.
    bool m_haveClip = false;
};

void TestPasteUrlDialogIntake::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    // The log is installed before any engine call, so every parseUrl and downloadFile from here on
    // is recorded.
    BrelvoxCallLog::instance().install();
    Brelvox::Instance()->CheckUpdateYoutbueDl(TestSupport::testRoot() + QStringLiteral("/data/\"/nowhere/python3.zip"));
    m_hub = DataManage::Instance();

    // One second of real video, for the answer that starts a download.
    if (TestSupport::MediaFixtureSite::ffmpegAvailable()) {
        // Generates a one-second 160x120 test pattern at 10 frames per second. The test waits at
        // most 60 s and requires exit code 0.
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
            {QStringLiteral("-hide_banner"),
                QStringLiteral("-loglevel"),
                QStringLiteral("error"),
                QStringLiteral("-f"),
                QStringLiteral("lavfi"),
                QStringLiteral("-i"),
                QStringLiteral("testsrc=duration=1:size=160x120:rate=10"),
                QStringLiteral("-pix_fmt"),
                QStringLiteral("yuv420p"),
                m_media.filePath(QStringLiteral("clip.mp4"))});
        m_haveClip = ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
    }
    if (m_haveClip) {
        QFile clip(m_media.filePath(QStringLiteral("clip.mp4")));
        QVERIFY(clip.open(QIODevice::ReadOnly));
        HttpResponse video = HttpResponse::text(clip.readAll(), "video/mp4");
        // With ranges accepted, the server answers partial requests for the clip as well as whole
        // ones.
        video.acceptRanges = true;
        m_server.route(QStringLiteral("/media/clip.mp4"), video);
    }
    // The page's title and video tag are what answerFindsItsItemByFileId expects to come back as
    // the item's title and media link.
    m_server.route(QStringLiteral("/page/video.html"),
        HttpResponse::text("<html><head><title>Pasted clip</title></head><body>"
                           "<video src=\"/media/clip.mp4\" type=\"video/mp4\"></video></body></html>",
            "text/html"));
    // Everything else, site pages and proxy tunnels alike, is not found.
    m_server.setFallback([](const TestSupport::HttpRequest &) { return HttpResponse::notFound(); });
    // The server must be started before the proxy is set, because its port is known only after
    // start.
    QVERIFY(m_server.start());
    Brelvox::Instance()->SetProxyServer(QStringLiteral("127.0.0.1:%1").arg(m_server.port()), QString());

    // Lists are loaded page by page through searches that are never answered here.
    BrelvoxCallLog::instance().setSearchFake(
        [](const QString &, const QString &) { return BrelvoxCallLog::unusedCallId(); });

    // As the middle area does: the engine's answers to parses for a download.
    m_replies = new RemoteParseReplies(this);
    // The cookie check says no for every site.
    m_replies->setCookieCheck([](const QString &) { return false; });
    // Engine answers reach the replies object through this connection, just as they do in the
    // application.
    connect(Brelvox::Instance(),
        &Brelvox::sRequestFromRemoteWwebServer,
        m_replies,
        &RemoteParseReplies::onRequestFromRemoteWwebServer);
}

void TestPasteUrlDialogIntake::cleanupTestCase()
{
    // Order matters: lists are cleared first, then the test waits for archiving to end (QTRY's
    // default timeout is 5 s), then engine tasks are terminated, and only then are the objects
    // released.
    PlaylistLoadMananger::instance()->clearAll();
    QTRY_VERIFY(!m_hub->isArchiving());
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

// Before each test the choices are reset to MP4, no stored quality, English subtitles and the
// original audio. The low-disk warning is switched back on and the call log is cleared, so counts
// are per test.
void TestPasteUrlDialogIntake::init()
{
    Config *config = Config::Instance();
    config->setPasteUrlFormat(QStringLiteral("MP4"));
    config->setPasteUrlQuality(QString());
    config->setPasteUrlLang(QStringLiteral("en"));
    config->setPasteUrlAudioTrackLanguage(QStringLiteral("Original Audio"));
    config->setDiskFullNeverShow(false);
    // The free-space test always reports enough space, so only lowDisk ever sees a warning.
    DiskFullDialog::setFreeSpaceTest([](const QString &) { return true; });
    BrelvoxCallLog::instance().clear();
}

// Clears queued dialog answers, removes the free-space test, resets the static open flag that
// lowDisk may set and clears the queued lists.
void TestPasteUrlDialogIntake::cleanup()
{
    DialogRunner::clearAnswers();
    DiskFullDialog::setFreeSpaceTest({});
    DiskFullDialog::m_bOpened = false;
    PlaylistLoadMananger::instance()->clearAll();
}

// The spy is created before setUrls, so every insertion caused by the click is recorded.
QList<LibraryItemPtr> TestPasteUrlDialogIntake::paste(PasteUrlDialog &dialog, const QString &text)
{
    QSignalSpy inserted(m_hub, &DataManage::sInsertLibraryItem);
    dialog.setUrls(text);
    dialog.show();
    if (QTest::qWaitForWindowExposed(&dialog)) {
        auto *button = dialog.findChild<QPushButton *>(QStringLiteral("parseDownloadBtn"));
        // The click is handled before mouseClick returns, so callers can check finished and the
        // engine calls right after paste.
        QTest::mouseClick(button, Qt::LeftButton);
    }
    return insertedItems(inserted);
}

void TestPasteUrlDialogIntake::requestsCarryTheChoices_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("track");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("subtitleExt");
    QTest::addColumn<QString>("subtitleLang");
    QTest::addColumn<QString>("trackSuffix");
    QTest::addColumn<QString>("event");

    // MP4 gives kind 2 and the 8640 "Best" quality; MP3 gives kind 1 and 320. Video subtitles use
    // vtt and music lyrics use lrc. "none" leaves both subtitle fields empty. A track other than
    // the original appends "#audiotrack:" and its display name to the file id argument.
    QTest::newRow("video with English subtitles and the original audio") << "MP4"
                                                                         << "en"
                                                                         << "Original Audio" << 2 << 8640 << "vtt"
                                                                         << "en" << QString() << "dl_original_audio";
    QTest::newRow("music with French lyrics") << "MP3"
                                              << "fr"
                                              << "Original Audio" << 1 << 320 << "lrc"
                                              << "fr" << QString() << "dl_original_audio";
    QTest::newRow("music without lyrics in German")
        << "MP3"
        << "none"
        << "de" << 1 << 320 << QString() << QString()
        << QStringLiteral("#audiotrack:") + AudioTrackCode.displayNameOfCode(QStringLiteral("de")) << "dl_other_audio";
}

void TestPasteUrlDialogIntake::requestsCarryTheChoices()
{
    QFETCH(QString, format);
    QFETCH(QString, lang);
    QFETCH(QString, track);
    QFETCH(int, kind);
    QFETCH(int, quality);
    QFETCH(QString, subtitleExt);
    QFETCH(QString, subtitleLang);
    QFETCH(QString, trackSuffix);
    QFETCH(QString, event);

    Config::Instance()->setPasteUrlFormat(format);
    Config::Instance()->setPasteUrlLang(lang);
    Config::Instance()->setPasteUrlAudioTrackLanguage(track);
    // Debug output of app.services is switched on so that LogCapture sees the event line, and it
    // is switched off again right after the paste.
    QLoggingCategory::setFilterRules(QStringLiteral("app.services.debug=true"));
    TestSupport::LogCapture log;
    const QString link = page(QStringLiteral("/page/gone.html"));

    PasteUrlDialog dialog(nullptr);
    QSignalSpy finished(&dialog, &QDialog::finished);
    // The link is padded with blanks and a newline, yet the item's sourceUrl equals the bare link.
    const QList<LibraryItemPtr> items = paste(dialog, QStringLiteral("  ") + link + QStringLiteral("\n"));
    QLoggingCategory::setFilterRules(QString());

    QCOMPARE(items.size(), 1);
    const LibraryItemPtr item = items.first();
    QCOMPARE(item->sourceUrl, link);
    // The title is the link itself until an answer names the page.
    QCOMPARE(item->title, link);
    QCOMPARE(item->format, kind == 1 ? QStringLiteral("mp3") : QStringLiteral("mp4"));
    QCOMPARE(item->medialocation, kind == 1 ? int(FILE_DOWNLOADING_MUSIC) : int(FILE_DOWNLOADING_VIDEO));
    QCOMPARE(item->quality, quality);
    QCOMPARE(item->is_batch, 1);
    QCOMPARE(StoragePath::Instance()->getLocation(item->locationId), saveFolder());
    QVERIFY(item->fileId > 0);

    const QList<EngineCall> parses = BrelvoxCallLog::instance().calls(QStringLiteral("parseUrl"));
    QCOMPARE(parses.size(), 1);
    // Argument 6 is copied from the call itself, so it is not checked; argument 7 must be "false".
    const QStringList expected{QString::number(kind),
        link,
        QString::number(quality),
        subtitleExt,
        subtitleLang,
        saveFolder(),
        parses.first().args.value(6),
        QStringLiteral("false"),
        QString::number(item->fileId) + trackSuffix};
    QCOMPARE(parses.first().args, expected);
    // The call id is kept with the item until its answer comes.
    QCOMPARE(m_hub->getLibraryItemPtrByCallbackId(parses.first().result), item);
    // The event name is counted in quotes, so the test requires exactly one log line with it.
    QCOMPARE(log.count(QStringLiteral("\"") + event + QStringLiteral("\"")), 1);

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toInt(), int(QDialog::Accepted));
    // The page is not found: the answer marks the item failed, by its call id.
    QTRY_VERIFY_WITH_TIMEOUT(item->getProgressState() & PROGRESS_FAILED, 30000);
}

void TestPasteUrlDialogIntake::linksAreRewrittenAndDownloadedOnce()
{
    const QString link = page(QStringLiteral("/page/gone.html"));
    PasteUrlDialog dialog(nullptr);
    // The short link becomes the long form that is pasted beside it; separators and words are no links.
    const QList<LibraryItemPtr> items = paste(dialog,
        link + QStringLiteral(", words ") + link
            + QStringLiteral("\nhttps://youtu.be/abc\thttps://youtube.com/watch?v=abc"));
    const QStringList sources{link, QStringLiteral("https://youtube.com/watch?v=abc")};
    QCOMPARE(items.size(), 2);
    QCOMPARE(QStringList({items.at(0)->sourceUrl, items.at(1)->sourceUrl}), sources);
    const QList<EngineCall> parses = BrelvoxCallLog::instance().calls(QStringLiteral("parseUrl"));
    // Argument 1 of each parseUrl is the item's source and argument 8 is its file id, in the same
    // order as the items.
    QCOMPARE(argument(parses, 1), sources);
    QCOMPARE(
        argument(parses, 8), QStringList({QString::number(items.at(0)->fileId), QString::number(items.at(1)->fileId)}));
    QVERIFY(items.at(0)->fileId != items.at(1)->fileId);
    for (const LibraryItemPtr &item : items) {
        // The test waits for each failure so that no late answer arrives during the next test.
        QTRY_VERIFY_WITH_TIMEOUT(item->getProgressState() & PROGRESS_FAILED, 30000);
    }
}

void TestPasteUrlDialogIntake::playlistsOnly()
{
    PasteUrlDialog dialog(nullptr);
    const QPoint start(321, 123);
    // The ball animation starts from this point; only one ball is emitted for the whole paste.
    dialog.setAnimationStartPos(start);
    QSignalSpy balls(m_hub, &DataManage::sShowBallAnimation);
    QSignalSpy finished(&dialog, &QDialog::finished);
    const QList<LibraryItemPtr> items =
        paste(dialog, kPlaylist1 + QLatin1Char('\n') + kPlaylist2 + QLatin1Char('\n') + kPlaylist1);

    // One placeholder per pasted list link, a link pasted twice queued twice; no item of the dialog's own.
    QCOMPARE(items.size(), 3);
    QStringList titles;
    for (const LibraryItemPtr &item : items) {
        // Each list placeholder carries these three location flags together.
        QCOMPARE(item->medialocation, int(FILE_DOWNLOADING | FILE_M3U8 | FILE_MPD));
        titles << item->title;
    }
    QCOMPARE(titles, QStringList({kPlaylist1, kPlaylist2, kPlaylist1}));
    // Lists do not go through parseUrl. They are loaded through searches, which the fake answers
    // with an unused call id.
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("parseUrl")), 0);
    // The first list flies its ball from where the opener said.
    QCOMPARE(balls.count(), 1);
    QCOMPARE(balls.first().at(0).toPoint(), start);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toInt(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void TestPasteUrlDialogIntake::playlistQuestion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wholePlaylist");
    QTest::addColumn<QString>("shownLink");
    QTest::addColumn<QStringList>("lists");
    QTest::addColumn<QStringList>("parsed");

    const QString marker = QStringLiteral("&VellumcrestList=1");
    // The columns are: the pasted text, which answer is given, the link the question shows (empty
    // when there are several), the titles of the list placeholders and the parsed sources. The
    // whole-playlist answer appends the marker to each video-in-a-playlist link and queues it as a
    // list, with plain list links first. The clip answer parses each distinct link once, so
    // kMixed1 pasted twice gives one question showing one link.
    QTest::newRow("one video in a playlist, the whole playlist")
        << kMixed1 << true << kMixed1 << QStringList{kMixed1 + marker} << QStringList();
    QTest::newRow("one video in a playlist, the clip")
        << kMixed1 + QLatin1Char(' ') + kMixed1 << false << kMixed1 << QStringList() << QStringList{kMixed1};
    QTest::newRow("several, with a playlist beside them: one question for all")
        << kMixed2 + QLatin1Char('\n') + kPlaylist1 + QLatin1Char('\n') + kMixed1 << true << QString()
        << QStringList{kPlaylist1, kMixed2 + marker, kMixed1 + marker} << QStringList();
    QTest::newRow("several, the clips") << kMixed2 + QLatin1Char('\n') + kMixed1 << false << QString() << QStringList()
                                        << QStringList{kMixed2, kMixed1};
}

void TestPasteUrlDialogIntake::playlistQuestion()
{
    QFETCH(QString, text);
    QFETCH(bool, wholePlaylist);
    QFETCH(QString, shownLink);
    QFETCH(QStringList, lists);
    QFETCH(QStringList, parsed);

    PasteUrlDialog dialog(nullptr);
    QSignalSpy finished(&dialog, &QDialog::finished);
    int asked = 0;
    // The callback runs when DialogRunner shows the next dialog. It checks that the paste dialog
    // has already finished and hidden, then clicks the chosen answer.
    DialogRunner::setNextAnswer([&](QDialog *shown) {
        ++asked;
        auto *question = qobject_cast<PlaylistBox *>(shown);
        QVERIFY(question);
        // The paste window has gone before the question shows.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(question->url(), shownLink);
        // The link line is shown only when the question is about a single link.
        QCOMPARE(question->urlText()->isVisibleTo(question), !shownLink.isEmpty());
        if (shownLink.isEmpty()) {
            QVERIFY(question->msgText()->text().startsWith(QStringLiteral("Some links are individual videos")));
        }
        TestSupport::saveScreenshot(question, QStringLiteral("mainwindow-paste-playlist-question"));
        (wholePlaylist ? question->showPlaylistBtn() : question->showClipBtn())->click();
    });
    const QList<LibraryItemPtr> items = paste(dialog, text);

    QCOMPARE(asked, 1);
    QStringList listTitles;
    QStringList itemSources;
    for (const LibraryItemPtr &item : items) {
        // Items are split by their flags: placeholders give list titles and the other items give
        // parsed sources.
        if (item->medialocation == (FILE_DOWNLOADING | FILE_M3U8 | FILE_MPD)) {
            listTitles << item->title;
        } else {
            itemSources << item->sourceUrl;
        }
    }
    QCOMPARE(listTitles, lists);
    QCOMPARE(itemSources, parsed);
    QCOMPARE(argument(BrelvoxCallLog::instance().calls(QStringLiteral("parseUrl")), 1), parsed);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toInt(), int(QDialog::Accepted));
}

void TestPasteUrlDialogIntake::lowDisk_data()
{
    QTest::addColumn<bool>("space");
    QTest::addColumn<bool>("neverShow");
    QTest::addColumn<bool>("otherWarningOpen");
    // "" no warning expected; "ok" or "no" the answer to the warning.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("downloads");

    // "ok" in the warning means changing the folder: the dialog is rejected and sShowSettingPage
    // is emitted. "no" goes on with the download. With the warning switched off, or with another
    // one already up, nothing is asked and the download goes ahead.
    QTest::newRow("enough space") << true << false << false << QString() << true;
    QTest::newRow("low, go on anyway") << false << false << false << "no" << true;
    QTest::newRow("low, change the folder") << false << false << false << "ok" << false;
    QTest::newRow("low, warning switched off") << false << true << false << QString() << true;
    QTest::newRow("low, another warning is up") << false << false << true << QString() << true;
}

void TestPasteUrlDialogIntake::lowDisk()
{
    QFETCH(bool, space);
    QFETCH(bool, neverShow);
    QFETCH(bool, otherWarningOpen);
    QFETCH(QString, answer);
    QFETCH(bool, downloads);

    QStringList checked;
    DiskFullDialog::setFreeSpaceTest([&checked, space](const QString &folder) {
        checked << folder;
        return space;
    });
    Config::Instance()->setDiskFullNeverShow(neverShow);
    // Setting m_bOpened acts as if another warning were already open.
    DiskFullDialog::m_bOpened = otherWarningOpen;
    int warnings = 0;
    if (!answer.isEmpty()) {
        DialogRunner::setNextAnswer([&warnings, answer](QDialog *shown) {
            ++warnings;
            QVERIFY(qobject_cast<DiskFullDialog *>(shown));
            TestSupport::saveScreenshot(shown, QStringLiteral("mainwindow-paste-low-disk"));
            shown
                ->findChild<QPushButton *>(
                    answer == QLatin1String("ok") ? QStringLiteral("okBtn") : QStringLiteral("noBtn"))
                ->click();
        });
    }

    PasteUrlDialog dialog(nullptr);
    QSignalSpy settings(&dialog, &PasteUrlDialog::sShowSettingPage);
    QSignalSpy finished(&dialog, &QDialog::finished);
    const QList<LibraryItemPtr> items = paste(dialog, page(QStringLiteral("/page/gone.html")));

    QCOMPARE(warnings, answer.isEmpty() ? 0 : 1);
    // The queued answer, if there was one, must have been used up.
    QCOMPARE(DialogRunner::pendingAnswers(), 0);
    // When another warning is open, the free-space test may not run at all, so the folder is
    // checked only otherwise.
    if (!otherWarningOpen) {
        QCOMPARE(checked, QStringList{saveFolder()});
    }
    QCOMPARE(items.size(), downloads ? 1 : 0);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("parseUrl")), downloads ? 1 : 0);
    QCOMPARE(settings.count(), downloads ? 0 : 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toInt(), int(downloads ? QDialog::Accepted : QDialog::Rejected));
    for (const LibraryItemPtr &item : items) {
        QTRY_VERIFY_WITH_TIMEOUT(item->getProgressState() & PROGRESS_FAILED, 30000);
    }
}

void TestPasteUrlDialogIntake::nothingToDownloadKeepsTheDialogOpen_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("blanks") << QStringLiteral(" \n\t ");
    QTest::newRow("words and separators") << QStringLiteral("no links, here; at all");
}

void TestPasteUrlDialogIntake::nothingToDownloadKeepsTheDialogOpen()
{
    QFETCH(QString, text);
    PasteUrlDialog dialog(nullptr);
    QSignalSpy finished(&dialog, &QDialog::finished);
    const QList<LibraryItemPtr> items = paste(dialog, text);
    // The button is disabled for such text; pressed all the same, it starts nothing.
    dialog.onDownloadClicked();
    QVERIFY(items.isEmpty());
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("parseUrl")), 0);
    // Nothing was started: finished was never emitted and the dialog stays visible.
    QCOMPARE(finished.count(), 0);
    QVERIFY(dialog.isVisible());
}

void TestPasteUrlDialogIntake::missingSaveFolderIsCreated()
{
    QTemporaryDir root;
    const QString chosen = root.filePath(QStringLiteral("Paste folder"));
    QVERIFY(QDir().mkpath(chosen));
    const QString before = StoragePath::Instance()->locationDir();
    // The folder is picked through the chooser and then removed while the dialog is still open.
    PasteUrlDialog::setFolderChooser([&chosen](QWidget *, const QString &, const QString &) { return chosen; });
    PasteUrlDialog dialog(nullptr);
    dialog.findChild<QPushButton *>(QStringLiteral("parseLocationBtn"))->click();
    // The chooser is reset right after it is used, so no later click returns this folder.
    PasteUrlDialog::setFolderChooser([](QWidget *, const QString &, const QString &) { return QString(); });
    // The folder goes away while the dialog is open.
    QVERIFY(QDir(chosen).removeRecursively());

    const QList<LibraryItemPtr> items = paste(dialog, page(QStringLiteral("/page/gone.html")));
    QCOMPARE(items.size(), 1);
    QVERIFY(QFileInfo(chosen).isDir());
    // Pressing download recreates the folder and passes it with a trailing slash as argument 5 of
    // parseUrl.
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("parseUrl")).args.value(5), chosen + QLatin1Char('/'));
    QCOMPARE(StoragePath::Instance()->getLocation(items.first()->locationId), chosen + QLatin1Char('/'));
    QTRY_VERIFY_WITH_TIMEOUT(items.first()->getProgressState() & PROGRESS_FAILED, 30000);
    // The previous save location is restored for later tests.
    StoragePath::Instance()->useLocationAndGetId(before);
}

void TestPasteUrlDialogIntake::answerFindsItsItemByFileId()
{
    // The test is skipped when ffmpeg or ffprobe is missing.
    REQUIRE_PREREQUISITE(TestSupport::MediaFixtureSite::ffmpegAvailable(), QStringLiteral("ffmpeg and ffprobe"));
    QVERIFY2(m_haveClip, "ffmpeg made no clip");
    // A track other than the original audio rides along in the request; the answer names the file id alone.
    Config::Instance()->setPasteUrlAudioTrackLanguage(QStringLiteral("de"));
    QSignalSpy answers(Brelvox::Instance(), &Brelvox::sRequestFromRemoteWwebServer);
    PasteUrlDialog dialog(nullptr);
    const QString link = page(QStringLiteral("/page/video.html"));
    const QList<LibraryItemPtr> items = paste(dialog, link);
    QCOMPARE(items.size(), 1);
    const LibraryItemPtr item = items.first();
    const EngineCall parse = BrelvoxCallLog::instance().last(QStringLiteral("parseUrl"));
    QVERIFY(parse.args.value(8).startsWith(QString::number(item->fileId) + QStringLiteral("#audiotrack:")));

    // The answer finds the same item: its media link is set and its transfer starts into the item's own file.
    const QString clip = page(QStringLiteral("/media/clip.mp4"));
    // The engine fetches the page through the proxy and answers; the test waits up to 30 s for the
    // resulting downloadFile call.
    QTRY_VERIFY_WITH_TIMEOUT(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")) == 1, 30000);
    QCOMPARE(answerOf(answers, parse.result).value(QStringLiteral("param")).toString(), QString::number(item->fileId));
    const EngineCall transfer = BrelvoxCallLog::instance().last(QStringLiteral("downloadFile"));
    QCOMPARE(transfer.args.value(0), clip);
    QCOMPARE(item->downloadUrl, clip);
    QCOMPARE(item->title, QStringLiteral("Pasted clip"));
    // The item can be found by its file id, and the call id no longer maps to it after the answer.
    QCOMPARE(m_hub->getLibraryItemPtr(item->fileId, true), item);
    QCOMPARE(m_hub->getLibraryItemPtrByCallbackId(parse.result), LibraryItemPtr());
    // Nothing else was made of the answer.
    QCOMPARE(m_hub->getPrepareItemSize(), 0);

    // The test waits up to 60 s until the transfer stops or fails, then requires no failure, using
    // the item's error string as the message.
    QTRY_VERIFY_WITH_TIMEOUT(!item->isDownloading() || (item->getProgressState() & PROGRESS_FAILED), 60000);
    QVERIFY2(!(item->getProgressState() & PROGRESS_FAILED), qPrintable(item->getDownloadErrorString()));
    // The relative path is built from the page title under the video folder.
    QCOMPARE(item->relativepath, QStringLiteral("video/Pasted clip.mp4"));
    QVERIFY(QFileInfo(item->path).size() > 0);
}

void TestPasteUrlDialogIntake::failedAnswerMarksThePastedItem()
{
    // An answer that fails as a whole names no file id: the call id finds the pasted item.
    PasteUrlDialog dialog(nullptr);
    const QList<LibraryItemPtr> items = paste(dialog, page(QStringLiteral("/page/gone.html")));
    QCOMPARE(items.size(), 1);
    const LibraryItemPtr item = items.first();
    const int callId = BrelvoxCallLog::instance().last(QStringLiteral("parseUrl")).result;
    QTRY_VERIFY_WITH_TIMEOUT(item->getProgressState() & PROGRESS_FAILED, 30000);
    // The 404 comes from the loopback server's fallback route.
    QCOMPARE(item->getHttpCode(), 404);
    QCOMPARE(m_hub->getLibraryItemPtrByCallbackId(callId), LibraryItemPtr());

    // An answer that is no JSON object does the same.
    PasteUrlDialog second(nullptr);
    // "?2" makes the link differ from the first paste.
    const QList<LibraryItemPtr> more = paste(second, page(QStringLiteral("/page/gone.html")) + QStringLiteral("?2"));
    QCOMPARE(more.size(), 1);
    const int secondCall = BrelvoxCallLog::instance().last(QStringLiteral("parseUrl")).result;
    // The array body is handed straight to the handler for this call id. The failed flag is
    // checked without waiting, while the removal of the call id mapping is awaited for up to 30 s.
    m_replies->onRequestFromRemoteWwebServer(secondCall, 200, QStringLiteral("[1,2]"));
    QVERIFY(more.first()->getProgressState() & PROGRESS_FAILED);
    QTRY_VERIFY_WITH_TIMEOUT(m_hub->getLibraryItemPtrByCallbackId(secondCall).isNull(), 30000);
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPasteUrlDialogIntake)
#include "TestPasteUrlDialogIntake.moc"
