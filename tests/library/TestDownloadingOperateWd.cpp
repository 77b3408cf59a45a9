// The active-download row on its own: what each progress state shows and which state its button asks for, the
// status and error texts with their Retry, Report and Login actions, the live display, the letterboxed
// thumbnail and the picture cache, the context menu and the live-stream stop question with its setting.

#include "config/EditionSettings.h"
#include "config/InitSkin.h"
#include "config/LinkTranslatorManage.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/ReportAnIssue.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "library/DownloadingMenu.h"
#include "library/DownloadingOperateWd.h"
#include "library/RowPictureFetcher.h"
#include "library/StopDownloadMessageBox.h"
#include "support/BrelvoxCallLog.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/StdLabel.h"
#include "widgets/StdWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <memory>

using TestSupport::BrelvoxCallLog;

// Tests one download row, DownloadingOperateWd, on its own, driving it through its public setters
// and slots and reading its child widgets by object name. Each test gets a fresh library record
// and row from makeRow, and cleanup deletes the row and cancels that record before the next test.
// Engine calls are counted by name through BrelvoxCallLog, which init clears, so counts are per
// test. Dialogs never block: DialogRunner hands each dialog to a queued answer callback, and
// pendingAnswers shows whether a dialog came up at all. The metatype declaration and registration
// let QSignalSpy hold the PROGRESS_STATE argument of oprateBtnClicked.
Q_DECLARE_METATYPE(PROGRESS_STATE)

class TestDownloadingOperateWd : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it creates the application object, so the test environment
    // is set up before any widget or singleton exists.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void stateDisplay_data();
    void stateDisplay();
    void errorTexts_data();
    void errorTexts();
    void loginMarkerShowsWaitingOnce();
    void languageSwitch_data();
    void languageSwitch();
    void longFailureElided_data();
    void longFailureElided();
    void statusClick_data();
    void statusClick();
    void reportNamesTheChosenQuality_data();
    void reportNamesTheChosenQuality();
    void liveDisplay_data();
    void liveDisplay();
    void indexAndDuration();
    void titleElided();
    void letterbox_data();
    void letterbox();
    void cachedPictureStartsNoDownload();
    void pictureDownloadOncePerPendingUrl();
    void contextMenu_data();
    void contextMenu();
    void stopQuestion_data();
    void stopQuestion();
    void endDownloadWithoutQuestion();
    void rowRemovedWhileItsMenuAsks();

private:
    // Inserts a new record on each call and keeps it in m_record. The row is built from that
    // record's fileId with the given initial state, and is parented to owner when one is given.
    DownloadingOperateWd *makeRow(int state = 0, QWidget *owner = nullptr);
    // Returns nullptr when no child has this object name, so every status check depends on the row
    // keeping the name downloadingStatus.
    QLabel *status() const { return m_row->findChild<QLabel *>(QStringLiteral("downloadingStatus")); }
    QPushButton *button(const char *name) const { return m_row->findChild<QPushButton *>(QLatin1String(name)); }

    // Application objects live for the whole test case and are released last in cleanupTestCase.
    std::unique_ptr<AppObjects> m_objects;
    // Record behind the current row; cleanup cancels its download and drops it.
    LibraryItemPtr m_record;
    // Owned by the test: deleted in cleanup, or earlier by a scope guard when the row has an owner
    // widget that would otherwise delete it too.
    DownloadingOperateWd *m_row = nullptr;
};

void TestDownloadingOperateWd::initTestCase()
{
    // QSignalSpy can only keep the PROGRESS_STATE argument if the type is registered, and
    // value<PROGRESS_STATE>() in stateDisplay reads it back from that stored QVariant.
    qRegisterMetaType<PROGRESS_STATE>("PROGRESS_STATE");
    m_objects = TestSupport::makeAppObjects();
    // The skin and the edition's style sheet are applied so that the widths measured in
    // longFailureElided and the saved screenshots use the product's own styling.
    QVERIFY(InitSkin());
    QFile sheet(QStringLiteral(":/qss/vellumcrest_%1.qss").arg(EditionSettings::productKey()));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    BrelvoxCallLog::instance().install();
    // Creates the DataManage singleton once, before any makeRow inserts a record through it.
    DataManage::Instance();
}

void TestDownloadingOperateWd::cleanupTestCase()
{
    // Drops any answer still queued so none outlives the test case, then stops the engine before
    // the application objects are released.
    DialogRunner::clearAnswers();
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

void TestDownloadingOperateWd::init()
{
    BrelvoxCallLog::instance().clear();
    // Every test starts from stored value 0, which stopQuestion's rows show as the value under
    // which the stop question is asked.
    Config::Instance()->setStopDownloadM3u8DontRemindMeAgain(0);
}

void TestDownloadingOperateWd::cleanup()
{
    // Deleting nullptr is harmless, so this also covers tests whose scope guard already deleted
    // the row.
    delete m_row;
    m_row = nullptr;
    if (m_record) {
        DataManage::Instance()->cancelDownload(m_record);
        m_record.reset();
    }
    // A test in which no dialog opened leaves its answer queued (statusClick's non-report rows
    // leave one); clearing it keeps that answer from answering a dialog in the next test.
    DialogRunner::clearAnswers();
}

DownloadingOperateWd *TestDownloadingOperateWd::makeRow(int state, QWidget *owner)
{
    // Of these arguments the tests rely on the title, the source URL, the format mp4 and the video
    // file type: the report tests look for this exact URL and format in the report text.
    m_record = DataManage::Instance()->insertLibraryWithSnapshot(QString(),
        QString(),
        720,
        0,
        0,
        QStringLiteral("A clip"),
        0,
        QString(),
        QString(),
        QStringLiteral("http://127.0.0.1:1/watch/clip"),
        QStringLiteral("mp4"),
        QString(),
        FILE_DOWNLOADING_VIDEO,
        0,
        QString(),
        false,
        QString());
    m_row = new DownloadingOperateWd(m_record->fileId, state, nullptr, m_record, owner);
    // 978 is the width longFailureElided calls the row's designed width; 96 is the row height kept
    // by every test.
    m_row->resize(978, 96);
    m_row->setTitle(m_record->title);
    m_row->setSourceUrl(m_record->sourceUrl);
    return m_row;
}

void TestDownloadingOperateWd::stateDisplay_data()
{
    // Each row gives the state set, whether the operate button is enabled, a text its tooltip
    // contains, and the state a click asks for, with 0 meaning no request at all.
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("buttonEnabled");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<int>("requested");

    QTest::newRow("downloading") << 0x1 << true << "Pause" << 0x2;
    QTest::newRow("waiting: nothing to ask") << 0x8 << false << "Waiting in queue" << 0;
    // 0x1008 has the 0x8 bit set (0x1008 & 0x8 = 0x8), so this row is also checked for the Waiting
    // in queue status text.
    QTest::newRow("parsing before the download") << 0x1008 << false << "Download" << 0;
    QTest::newRow("paused") << 0x2 << true << "Download" << 0x1;
    QTest::newRow("failed") << 0x40 << true << "Download" << 0x1;
    QTest::newRow("stopped at start-up") << 0x2000 << true << "Download" << 0x1;
    QTest::newRow("music paused by the engine") << 0x102 << true << "Download" << 0x10;
    QTest::newRow("video paused by the engine") << 0x202 << true << "Download" << 0x20;
    // Here the button is disabled yet a request is still expected: the test calls the click slot
    // directly, which does not go through the button's enabled check.
    QTest::newRow("converting") << 0x10 << false << "Converting music" << 0x100;
    QTest::newRow("conversion paused") << 0x110 << false << "Download" << 0x10;
    QTest::newRow("conversion waiting") << 0x410 << false << "Download" << 0x100;
    QTest::newRow("merging") << 0x20 << false << "Mergeing video" << 0x200;
    QTest::newRow("merge paused") << 0x220 << false << "Download" << 0x20;
}

void TestDownloadingOperateWd::stateDisplay()
{
    QFETCH(int, state);
    QFETCH(bool, buttonEnabled);
    QFETCH(QString, tooltip);
    QFETCH(int, requested);
    // The row starts paused at 57 percent before the new state is set, so the progress check shows
    // whether setState restarted the bar.
    makeRow(0x2);
    m_row->setProgress(57);
    m_row->setState(state);
    QCOMPARE(button("downloading_op_btn")->isEnabled(), buttonEnabled);
    QVERIFY2(
        button("downloading_op_btn")->toolTip().contains(tooltip), qPrintable(button("downloading_op_btn")->toolTip()));
    // The erase button stays enabled whatever the state.
    QVERIFY(button("download_erase_btn")->isEnabled());
    // Entering a conversion or merge starts its own progress from 0.
    const bool conversion = state & 0x30;
    QCOMPARE(m_row->findChild<QProgressBar *>()->value(), conversion ? 0 : 57);
    if (state & 0x8) {
        QCOMPARE(status()->text(), QStringLiteral("Waiting in queue"));
    }

    QSignalSpy asked(m_row, &DownloadingOperateWd::oprateBtnClicked);
    // Called directly rather than by clicking, so even disabled states run the slot.
    m_row->onOperateBtnClicked();
    if (requested == 0) {
        QCOMPARE(asked.count(), 0);
        // With nothing to ask, no signal is sent and the row keeps the state it was given.
        QCOMPARE(m_row->state(), state);
    } else {
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().at(0).toInt(), m_record->fileId);
        QCOMPARE(int(asked.first().at(1).value<PROGRESS_STATE>()), requested);
        // The row switches to the requested state itself, at the same moment it emits the request,
        // without waiting for an answer.
        QCOMPARE(m_row->state(), requested);
    }
}

void TestDownloadingOperateWd::errorTexts_data()
{
    // given is the text handed to the row, shown the plain text expected on screen, login whether
    // the Login button must be visible.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("login");

    // For the disk-full code the given text is replaced by a fixed message with a Retry link; the
    // ssl row shows the code's own text even though the given text is only x.
    QTest::newRow("disk full: retry") << 23 << "Error Code(23): WRITE ERROR"
                                      << "The disk is full. Retry >" << false;
    QTest::newRow("ssl: retry") << 35 << "x"
                                << "Error: 35 Retry >" << false;
    // Login and no-access codes drop the given text and show a message with no link; 30005 shows
    // the same text as 10005.
    QTest::newRow("login needed") << 10003 << "x"
                                  << "Download requires login to the source site." << true;
    QTest::newRow("no access") << 10005 << "x"
                               << "No access to this content." << false;
    QTest::newRow("no access, other code") << 30005 << "x"
                                           << "No access to this content." << false;
    QTest::newRow("private") << 100032 << "x"
                             << "This is a private video." << true;
    // Other codes keep the given text as it is and add a Report link.
    QTest::newRow("not found: report") << 404 << "Error Code(404): NOT FOUND"
                                       << "Error Code(404): NOT FOUND Report >" << false;
    QTest::newRow("refused connection: report") << 7 << "Error Code(7): COULDNT CONNECT"
                                                << "Error Code(7): COULDNT CONNECT Report >" << false;
    // The error text goes into a label that reads markup for its link: markup in it stays text.
    QTest::newRow("markup in the text") << 500 << "<b>bold</b>"
                                        << "<b>bold</b> Report >" << false;
}

void TestDownloadingOperateWd::errorTexts()
{
    QFETCH(int, code);
    QFETCH(QString, given);
    QFETCH(QString, shown);
    QFETCH(bool, login);
    makeRow(0x40);
    // The error code is set before the text, so setStatusText can choose the message and link from
    // the code.
    m_row->setErrorCode(code);
    m_row->setStatusText(given, true);
    m_row->showStatusText(true);
    // The label may be rich text, to carry its link, or plain text; rich text is reduced to its
    // plain text, so link markup never counts in the comparison and escaped markup shows up as
    // literal tags.
    QTextDocument document;
    document.setHtml(status()->text());
    const QString text = status()->textFormat() == Qt::RichText ? document.toPlainText() : status()->text();
    QCOMPARE(text, shown);
    // Every error row must be styled red, whatever its code.
    QVERIFY(status()->styleSheet().contains(QLatin1String("#ff0000")));
    // On screen, as in the list: the Login button shows exactly for the codes that ask for a login.
    m_row->show();
    // isVisible is only true once the row itself is shown; a hidden parent would make the Login
    // check fail for every row.
    QVERIFY(QTest::qWaitForWindowExposed(m_row));
    QCOMPARE(button("downloading_login_btn")->isVisible(), login);
    // Lets pending layout and paint events run so the screenshot shows the settled row.
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(m_row, QStringLiteral("downloading-row-error-%1").arg(code));
}

// Traces the login marker: with loginRetry at 0 the first 10003 failure is turned into Waiting in
// queue, the error code is cleared to 0, loginRetry becomes -1 and Login stays hidden; the second
// 10003, now with loginRetry at -1, shows the login message and the button.
void TestDownloadingOperateWd::loginMarkerShowsWaitingOnce()
{
    makeRow(0x40);
    m_record->loginRetry = 0;
    m_row->setErrorCode(10003);
    m_row->setStatusText(QStringLiteral("Error Code(10003): X"), true);
    QCOMPARE(status()->text(), QStringLiteral("Waiting in queue"));
    QCOMPARE(m_row->statusKey(), QStringLiteral("Waiting in queue"));
    QCOMPARE(m_row->errorCode(), 0);
    QCOMPARE(m_record->loginRetry, -1);
    QVERIFY(button("downloading_login_btn")->isHidden());

    m_row->setErrorCode(10003);
    m_row->setStatusText(QStringLiteral("Error Code(10003): X"), true);
    QCOMPARE(status()->text(), QStringLiteral("Download requires login to the source site."));
    QVERIFY(!button("downloading_login_btn")->isHidden());
}

void TestDownloadingOperateWd::languageSwitch_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("code"); // -1: the row shows the status its state gives
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    // Rows with code -1 set no status text, so what is shown comes only from the state passed to
    // makeRow.
    QTest::newRow("paused when made") << 0x2 << -1 << QString() << "Paused"
                                      << "Angehalten";
    QTest::newRow("stopped when made") << 0x2000 << -1 << QString() << "Stop"
                                       << "Stopp";
    QTest::newRow("waiting") << 0x8 << -1 << QString() << "Waiting in queue"
                             << "In der Warteschlange";
    QTest::newRow("refused connection") << 0x40 << 7 << "Error Code(7): COULDNT CONNECT"
                                        << "Error Code(7): COULDNT CONNECT Report >"
                                        << "Error Code(7): Verbindung fehlgeschlagen Melden >";
    QTest::newRow("disk full") << 0x40 << 23 << "Error Code(23): WRITE ERROR"
                               << "The disk is full. Retry >"
                               << "Der Datenträger ist voll. Erneut versuchen >";
    QTest::newRow("ssl") << 0x40 << 35 << "Error Code(35): SSL CONNECT ERROR"
                         << "Error: 35 Retry >"
                         << "Fehler: 35 Erneut versuchen >";
    QTest::newRow("login needed") << 0x40 << 10003 << "x"
                                  << "Download requires login to the source site."
                                  << "Für den Download ist eine Anmeldung bei der Quellseite erforderlich.";
    // A text from elsewhere stays as it came; only the link word follows the language.
    QTest::newRow("text from elsewhere") << 0x40 << 500 << "<b>bold</b>"
                                         << "<b>bold</b> Report >"
                                         << "<b>bold</b> Melden >";
}

void TestDownloadingOperateWd::languageSwitch()
{
    QFETCH(int, state);
    QFETCH(int, code);
    QFETCH(QString, given);
    QFETCH(QString, english);
    QFETCH(QString, german);
    makeRow(state);
    if (code >= 0) {
        m_row->setErrorCode(code);
        m_row->setStatusText(given, true);
    }
    // Reads the label afresh on each call, so it sees the text after each language change rather
    // than a copy taken earlier.
    const auto shown = [this] {
        QTextDocument document;
        document.setHtml(status()->text());
        return status()->textFormat() == Qt::RichText ? document.toPlainText() : status()->text();
    };
    QCOMPARE(shown(), english);
    // The row is shown already when the language changes: it says the same in the new language, and back.
    LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("de"));
    // QCOMPARE returns from the test on failure; the guard still switches back to English so later
    // tests see English texts.
    const auto back = qScopeGuard([] { LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("en")); });
    QCOMPARE(LinkTranslatorManage::Instance()->currentLanguage(), QStringLiteral("de"));
    QCOMPARE(shown(), german);
    // The explicit switch back checks that the row follows a second change too; the guard's later
    // switch to English then changes nothing.
    LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("en"));
    QCOMPARE(shown(), english);
}

void TestDownloadingOperateWd::longFailureElided_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("elided");

    // Code 3009 gives a long error string: at 978 pixels it must be elided, at 1500 it fits whole;
    // the short 404 text fits at 978.
    QTest::newRow("refusal, row of its designed width") << 3009 << 978 << true;
    QTest::newRow("refusal, wide row") << 3009 << 1500 << false;
    QTest::newRow("short failure") << 404 << 978 << false;
}

void TestDownloadingOperateWd::longFailureElided()
{
    QFETCH(int, code);
    QFETCH(int, width);
    QFETCH(bool, elided);
    makeRow(0x40);
    m_row->resize(width, 96);
    m_row->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_row));
    // The expected text is whatever the record itself produces for the code, so the test follows
    // the app's real message rather than a fixed string.
    const LibraryItemPtr failed = m_record;
    failed->setHttpCode(code);
    const QString line = failed->getDownloadErrorString();
    m_row->setErrorCode(code);
    m_row->setStatusText(line, true);
    // Lets the resize and layout take effect before the label's geometry and size hint are
    // measured.
    QCoreApplication::processEvents();
    QTextDocument document;
    document.setHtml(status()->text());
    const QString shown = document.toPlainText();
    // The Report link stays in reach whatever the length, and the text stays inside the row.
    QVERIFY2(shown.endsWith(QStringLiteral(" Report >")), qPrintable(shown));
    // The status label must end left of the operate button, so long text never runs under it.
    QVERIFY2(status()->geometry().right() < button("downloading_op_btn")->geometry().left(),
        qPrintable(QStringLiteral("%1 / %2").arg(status()->geometry().right()).arg(button("downloading_op_btn")->x())));
    QVERIFY2(status()->sizeHint().width() <= status()->width(), qPrintable(shown));
    if (elided) {
        // " Report >" is 9 characters, so a shown text shorter than the full line plus 9 proves
        // that part of the line was cut.
        QVERIFY2(shown.contains(QChar(0x2026)) && shown.size() < line.size() + 9, qPrintable(shown));
        // The whole text on hover.
        QCOMPARE(QTextDocumentFragment::fromHtml(status()->toolTip()).toPlainText(), line);
    } else {
        QCOMPARE(shown, line + QStringLiteral(" Report >"));
        QVERIFY(status()->toolTip().isEmpty());
    }
    TestSupport::saveScreenshot(m_row, QStringLiteral("downloading-row-long-failure-%1-%2").arg(code).arg(width));
    // A wider row gives the text its room back.
    if (elided) {
        // Re-eliding happens through resize handling, so the text is polled with QTRY until it
        // shows whole.
        m_row->resize(1500, 96);
        QTRY_COMPARE(
            QTextDocumentFragment::fromHtml(status()->text()).toPlainText(), line + QStringLiteral(" Report >"));
        QVERIFY(status()->toolTip().isEmpty());
    }
}

void TestDownloadingOperateWd::statusClick_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("reportOpens");
    QTest::addColumn<bool>("retries");

    // 404 and 7 open the report dialog, 23 asks for a retry through oprateBtnClicked, and 302 and
    // the login code do neither.
    QTest::newRow("404 reports") << 404 << true << false;
    QTest::newRow("refused connection reports") << 7 << true << false;
    QTest::newRow("302 does not report") << 302 << false << false;
    QTest::newRow("23 retries") << 23 << false << true;
    QTest::newRow("login code does nothing") << 10003 << false << false;
}

void TestDownloadingOperateWd::statusClick()
{
    QFETCH(int, code);
    QFETCH(bool, reportOpens);
    QFETCH(bool, retries);
    makeRow(0x40);
    // Stored quality 720 is what the report text must name.
    m_record->spec_quality = 720;
    m_row->setErrorCode(code);
    m_row->setStatusText(QStringLiteral("Error Code(%1): TEXT").arg(code), true);
    // QPointer becomes null if the dialog is deleted once it closes, so the pointer is never left
    // dangling.
    QPointer<ReportAnIssue> report;
    QString reportText;
    // The report text is read inside the answer callback, while the dialog still exists.
    DialogRunner::setNextAnswer([&](QDialog *dialog) {
        report = qobject_cast<ReportAnIssue *>(dialog);
        if (report) {
            reportText = report->reportText();
            TestSupport::saveScreenshot(dialog, QStringLiteral("downloading-report-an-issue"));
        }
    });
    QSignalSpy asked(m_row, &DownloadingOperateWd::oprateBtnClicked);
    // Emits the label's click signal directly; this depends on the status label being a StdLabel.
    emit qobject_cast<StdLabel *>(status())->sClicked();
    // When no dialog opens the queued answer is never used, so one answer stays pending.
    QCOMPARE(DialogRunner::pendingAnswers(), reportOpens ? 0 : 1);
    if (reportOpens) {
        QVERIFY(reportText.contains(QStringLiteral("ErrorCode: %1").arg(code)));
        QVERIFY(reportText.contains(QStringLiteral("Url: http://127.0.0.1:1/watch/clip")));
        QVERIFY(reportText.contains(QStringLiteral("Format: mp4")));
        QVERIFY(reportText.contains(QStringLiteral("Quality: 720")));
    }
    QCOMPARE(asked.count(), retries ? 1 : 0);
}

void TestDownloadingOperateWd::reportNamesTheChosenQuality_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a height") << 720 << "Quality: 720";
    // 8640 appears as Best in the readable report, while the form body below still carries
    // quality=8640.
    QTest::newRow("the best there is") << 8640 << "Quality: Best";
}

void TestDownloadingOperateWd::reportNamesTheChosenQuality()
{
    QFETCH(int, quality);
    QFETCH(QString, shown);
    makeRow(0x40);
    m_record->spec_quality = quality;
    m_row->setErrorCode(404);
    m_row->setStatusText(QStringLiteral("Error Code(404): TEXT"), true);
    QString reportText;
    QByteArray form;
    DialogRunner::setNextAnswer([&](QDialog *dialog) {
        auto *report = qobject_cast<ReportAnIssue *>(dialog);
        QVERIFY(report);
        reportText = report->reportText();
        form = report->formBody();
        // Closes the dialog with reject once its text and form body have been read.
        dialog->reject();
    });
    emit qobject_cast<StdLabel *>(status())->sClicked();
    QCOMPARE(DialogRunner::pendingAnswers(), 0);
    // Split into lines, so Quality must be a line of its own, not just a substring.
    QVERIFY2(reportText.split(QLatin1Char('\n')).contains(shown), qPrintable(reportText));
    // The support form itself still carries the stored value.
    QVERIFY2(form.split('&').contains("quality=" + QByteArray::number(quality)), form.constData());
}

void TestDownloadingOperateWd::liveDisplay_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("shown");

    // Not live never shows the live display, even with a duration and a listed site.
    QTest::newRow("not live") << false << "12:00"
                              << "https://www.twitch.tv/x" << false;
    // A live item with a non-empty duration is shown on any site; without one, only on the sites
    // listed in the loop.
    QTest::newRow("live with a duration, any site") << true << "00:10"
                                                    << "http://127.0.0.1/x" << true;
    QTest::newRow("live without duration, other site") << true << ""
                                                       << "http://127.0.0.1/x" << false;
    for (const char *site : {"https://www.youtube.com/watch?v=1",
             "https://www.facebook.com/v/1",
             "https://www.tiktok.com/@a/live",
             "https://www.twitch.tv/a",
             "https://chaturbate.com/a",
             "https://kick.com/a"}) {
        QTest::newRow(site) << true << "" << site << true;
    }
}

void TestDownloadingOperateWd::liveDisplay()
{
    QFETCH(bool, live);
    QFETCH(QString, duration);
    QFETCH(QString, source);
    QFETCH(bool, shown);
    makeRow(0x1);
    m_row->show();
    // Duration and source are set before setHttpLive, and the live display is checked right after
    // it.
    m_row->setDuration(duration);
    m_row->setSourceUrl(source);
    m_row->setHttpLive(live);
    QCOMPARE(m_row->isLiveShown(), shown);
    // While live is shown the End Download button takes the place of the operate button.
    QCOMPARE(button("download_end_btn")->isVisible(), shown);
    QCOMPARE(button("downloading_op_btn")->isVisible(), !shown);
    // Turning live off hides the live display and brings the operate button back for every row.
    m_row->setHttpLive(false);
    QVERIFY(!m_row->isLiveShown());
    QVERIFY(button("downloading_op_btn")->isVisible());
}

void TestDownloadingOperateWd::indexAndDuration()
{
    makeRow();
    auto *index = m_row->findChild<QLabel *>(QStringLiteral("downloadingIndex"));
    // Indexes are padded to at least two digits: 1 gives 01, while 120 keeps all three digits.
    const QList<QPair<int, QString>> indexes{{1, "01"}, {9, "09"}, {10, "10"}, {120, "120"}};
    for (const auto &pair : indexes) {
        m_row->setIndex(pair.first);
        QCOMPARE(index->text(), pair.second);
    }
    auto *duration = m_row->findChild<QLabel *>(QStringLiteral("downloadingDuration"));
    m_row->setDuration(QStringLiteral("03:05"));
    QVERIFY(!duration->isHidden());
    QCOMPARE(duration->text(), QStringLiteral("03:05"));
    // 00:00 hides the duration just as an empty string does.
    m_row->setDuration(QStringLiteral("00:00"));
    QVERIFY(duration->isHidden());
    m_row->setDuration(QString());
    QVERIFY(duration->isHidden());
}

void TestDownloadingOperateWd::titleElided()
{
    makeRow();
    auto *title = m_row->findChild<QLabel *>(QStringLiteral("downloadingTitle"));
    // Titles come from web sites: markup stays text.
    const QString long_ = QStringLiteral("<i>A very long title</i> ") + QString(200, QLatin1Char('x'));
    m_row->setTitle(long_);
    QCOMPARE(title->textFormat(), Qt::PlainText);
    QVERIFY(title->text().endsWith(QChar(0x2026)));
    QVERIFY(title->toolTip().contains(QStringLiteral("&lt;i&gt;")));
    m_row->setTitle(QStringLiteral("Short"));
    // A title that fits is shown unchanged, with no ellipsis.
    QCOMPARE(title->text(), QStringLiteral("Short"));
}

void TestDownloadingOperateWd::letterbox_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");

    // The canvas is 124 by 70 and the picture is scaled to its height: 200x100 becomes 140x70,
    // centred at (124 - 140) / 2 = -8; 100x100 becomes 70x70 at (124 - 70) / 2 = 27.
    QTest::newRow("wide: overflows both sides") << QSize(200, 100) << -8 << 140;
    QTest::newRow("square: centred") << QSize(100, 100) << 27 << 70;
}

void TestDownloadingOperateWd::letterbox()
{
    QFETCH(QSize, size);
    QFETCH(int, left);
    QFETCH(int, width);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QImage canvas = RowPictureFetcher::letterbox(picture);
    QCOMPARE(canvas.size(), QSize(124, 70));
    const QColor background(0xf7, 0xf7, 0xf7);
    for (int x = 0; x < 124; ++x) {
        const bool inside = x >= left && x < left + width;
        // Along the middle line, y = 35, a pixel is background exactly when it lies outside the
        // picture's columns.
        QCOMPARE(canvas.pixelColor(x, 35) == background, !inside);
    }
}

void TestDownloadingOperateWd::cachedPictureStartsNoDownload()
{
    makeRow();
    const QString url = QStringLiteral("http://127.0.0.1:1/thumb.jpg");
    QImage picture(160, 90, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // Writing a picture at the URL's snapshot cache path makes it count as cached, so setSnapshot
    // must not start a download.
    QVERIFY(picture.save(StoragePath::urlSnapshotPath(url), "PNG"));
    m_row->setFileType(FILE_DOWNLOADING_VIDEO);
    m_row->setSnapshot(url);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), 0);
    // Fixed: later calls, even for another URL, change nothing.
    m_row->setSnapshot(QStringLiteral("http://127.0.0.1:1/other.jpg"));
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), 0);

    // A cached site icon that does not load is deleted and fetched again.
    const QString icon = QStringLiteral("http://127.0.0.1:1/favicon.ico");
    // Site icons are cached at the snapshot path plus .ico; the file written here holds bytes that
    // are no image.
    const QString iconCache = StoragePath::urlSnapshotPath(icon) + QStringLiteral(".ico");
    QFile broken(iconCache);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    m_row->setFavicon(icon);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), 1);
    // The new download asks for the icon URL itself.
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("downloadFile")).args.value(0), icon);
}

void TestDownloadingOperateWd::pictureDownloadOncePerPendingUrl()
{
    makeRow();
    m_row->setFileType(FILE_DOWNLOADING_VIDEO);
    const QString first = QStringLiteral("http://127.0.0.1:1/a.jpg");
    // The page hands the thumbnail with every progress report; one download serves them all.
    for (int i = 0; i < 5; ++i) {
        m_row->setSnapshot(first);
    }
    // A second URL sent while the first download is still pending starts nothing.
    m_row->setSnapshot(QStringLiteral("http://127.0.0.1:1/b.jpg"));
    const QList<TestSupport::EngineCall> calls = BrelvoxCallLog::instance().calls(QStringLiteral("downloadFile"));
    QCOMPARE(calls.size(), 1);
    // The download is given the picture URL and, second, its cache path.
    QCOMPARE(calls.first().args.value(0), first);
    QCOMPARE(calls.first().args.value(1), StoragePath::urlSnapshotPath(first));

    // A refused picture is asked for again, a bounded number of times.
    for (int i = 0; i < RowPictureFetcher::kRetries + 3; ++i) {
        // Each sDownloadBegin carrying the thumbnail's call id and 404 acts as one refusal;
        // kRetries + 3 refusals still lead to only kRetries new requests, giving 1 + kRetries
        // calls in all.
        emit Brelvox::Instance()->sDownloadBegin(m_row->pictures()->thumbnailCallId(), 404, 0, false);
    }
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), 1 + RowPictureFetcher::kRetries);
    // A picture's refusal is no news about the item being live.
    m_row->setSourceUrl(QStringLiteral("https://www.twitch.tv/a"));
    m_row->setHttpLive(true);
    // A 500 for the thumbnail's call id must leave the live display of a listed site untouched.
    emit Brelvox::Instance()->sDownloadBegin(m_row->pictures()->thumbnailCallId(), 500, 0, false);
    QVERIFY(m_row->isLiveShown());
}

void TestDownloadingOperateWd::contextMenu_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("height");

    // The menu frame is 96 pixels high with its two entries and 143 with End Download added.
    QTest::newRow("two entries") << false << 96;
    QTest::newRow("with End Download") << true << 143;
}

void TestDownloadingOperateWd::contextMenu()
{
    QFETCH(bool, live);
    QFETCH(int, height);
    QWidget owner;
    owner.resize(1000, 200);
    makeRow(0x1, &owner);
    // The row goes before its owner, whatever this test's end.
    const auto dropRow = qScopeGuard([this] {
        delete m_row;
        m_row = nullptr;
    });
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // The source URL from makeRow is not a listed site, so the live display depends on this
    // non-empty duration.
    m_row->setDuration(QStringLiteral("01:00"));
    m_row->setHttpLive(live);
    // sendEvent delivers the event at once, so the menu exists by the next line.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 40), m_row->mapToGlobal(QPoint(100, 40)));
    QApplication::sendEvent(m_row, &event);
    // The menu is a child of the row and deletes itself when closed, which QPointer detects by
    // turning null.
    QPointer<DownloadingMenu> menu = m_row->findChild<DownloadingMenu *>();
    QVERIFY(menu);
    QVERIFY(menu->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(menu->isVisible());
    auto *frame = menu->findChild<QWidget *>(QStringLiteral("baseMainFrame"));
    QCOMPARE(frame->height(), height);
    QCOMPARE(!menu->findChild<QPushButton *>(QStringLiteral("download_end_btn"))->isHidden(), live);
    // The owner takes an item:selected style while the menu is open; QTRY waits in case it is
    // applied after the event returns.
    QTRY_VERIFY(owner.styleSheet().contains(QLatin1String("item:selected")));
    TestSupport::saveScreenshot(
        menu, live ? QStringLiteral("downloading-row-menu-live") : QStringLiteral("downloading-row-menu"));

    // Copy Link puts the source on the clipboard, clears the selection look, and the menu goes.
    menu->findChild<QPushButton *>(QStringLiteral("copyLinkBtn"))->click();
    QCOMPARE(QApplication::clipboard()->text(), m_row->sourceUrl());
    QVERIFY(owner.styleSheet().isEmpty());
    // Deletion on close happens later through the event loop, hence QTRY.
    QTRY_VERIFY(!menu);
}

void TestDownloadingOperateWd::stopQuestion_data()
{
    // stored is the setting before the question, tick whether the box is ticked, confirm whether
    // Stop or Cancel is pressed, expected the setting afterwards.
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("expected");

    // Ticking counts only on confirm: cancel leaves the stored 0 as it was.
    QTest::newRow("tick and cancel: unchanged") << 0 << true << false << 0;
    QTest::newRow("tick and confirm: 1") << 0 << true << true << 1;
    QTest::newRow("untouched and confirm: 0") << 0 << false << true << 0;
}

void TestDownloadingOperateWd::stopQuestion()
{
    QFETCH(int, stored);
    QFETCH(bool, tick);
    QFETCH(bool, confirm);
    QFETCH(int, expected);
    // The question covers the window of the row that asks.
    QWidget window;
    window.resize(1000, 600);
    makeRow(0x1, &window);
    const auto dropRow = qScopeGuard([this] {
        delete m_row;
        m_row = nullptr;
    });
    Config::Instance()->setStopDownloadM3u8DontRemindMeAgain(stored);
    DialogRunner::setNextAnswer([&](QDialog *dialog) {
        auto *box = qobject_cast<StopDownloadMessageBox *>(dialog);
        QVERIFY(box);
        if (tick) {
            // Emits the click signal of the dontRemindMeAgain widget directly, standing for the
            // user ticking it.
            emit box->findChild<StdWidget *>(QStringLiteral("dontRemindMeAgain"))->sClicked();
        }
        TestSupport::saveScreenshot(box, QStringLiteral("downloading-stop-dialog"));
        box->findChild<QPushButton *>(confirm ? QStringLiteral("stopDlMsgBox_confirmBtn") : QStringLiteral("cancelBtn"))
            ->click();
    });
    // With the setting at 0 the question comes up and the queued answer handles it; stopDownload
    // is called only when the answer confirms.
    m_row->onEndDownloadClicked();
    QCOMPARE(DialogRunner::pendingAnswers(), 0);
    QCOMPARE(Config::Instance()->getStopDownloadM3u8DontRemindMeAgain(), expected);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("stopDownload")), confirm ? 1 : 0);
}

void TestDownloadingOperateWd::endDownloadWithoutQuestion()
{
    makeRow(0x1);
    // With the setting at 1 no question is shown and stopDownload is called at once, with the
    // record's callback id as a string: 4242 becomes "4242".
    Config::Instance()->setStopDownloadM3u8DontRemindMeAgain(1);
    m_record->setDownloadCallbackId(4242);
    m_row->onEndDownloadClicked();
    QCOMPARE(DialogRunner::pendingAnswers(), 0);
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("stopDownload")).args.value(0), QStringLiteral("4242"));
    m_record->setDownloadCallbackId(-1);
}

void TestDownloadingOperateWd::rowRemovedWhileItsMenuAsks()
{
    // End Download from the live row's menu; while the question is up the download ends on its own and the page
    // removes the row, and the menu with it.
    QWidget owner;
    owner.resize(1000, 200);
    makeRow(0x1, &owner);
    // Tracks the row through the answer callback, which deletes it while the question is open.
    QPointer<DownloadingOperateWd> row = m_row;
    const auto dropRow = qScopeGuard([this] {
        delete m_row;
        m_row = nullptr;
    });
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    m_row->setHttpLive(true);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 40), m_row->mapToGlobal(QPoint(100, 40)));
    QApplication::sendEvent(m_row, &event);
    QPointer<DownloadingMenu> menu = m_row->findChild<DownloadingMenu *>();
    QVERIFY(menu);
    bool asked = false;
    // Deleting the row also deletes the menu, its child; m_row is cleared so neither the guard nor
    // cleanup deletes it again.
    DialogRunner::setNextAnswer([&](QDialog *) {
        asked = true;
        delete m_row;
        m_row = nullptr;
    });
    // Clicking End Download in the menu brings up the question, and the callback answers it by
    // removing the row.
    menu->findChild<QPushButton *>(QStringLiteral("download_end_btn"))->click();
    QVERIFY(asked);
    QVERIFY(!row);
    QVERIFY(!menu);
    // The row was gone before any answer was given, so no stopDownload call was made.
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("stopDownload")), 0);
}

// QTEST_MAIN builds the application and runs the private slots in declared order; the moc include
// is needed because this Q_OBJECT class is declared in the .cpp file.
QTEST_MAIN(TestDownloadingOperateWd)
#include "TestDownloadingOperateWd.moc"
