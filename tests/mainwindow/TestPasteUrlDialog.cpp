// The paste-links dialog: the choices it restores and stores, the text check of the pasted links, the save folder,
// the clipboard switch, its place on the screen and Escape, which closes it.

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "config/StoragePath.h"
#include "data/AudioTrackCode.h"
#include "data/Config.h"
#include "data/LanguageCode.h"
#include "data/SecretStore.h"
#include "engine/Brelvox.h"
#include "mainwindow/PasteUrlDialog.h"
#include "support/MemorySecretBackend.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/StdCheckIconButton.h"
#include "widgets/StdIconDropdown.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace
{
// Finds a drop-down of the dialog by its object name. Every caller dereferences the result at
// once, so each name passed here must match a child of the dialog.
QComboBox *box(PasteUrlDialog &dialog, const char *name)
{
    return dialog.findChild<QComboBox *>(QLatin1String(name));
}

// Waits until the dialog writes the user's changes back.
bool ready(PasteUrlDialog &dialog)
{
    // qWaitFor keeps the event loop running until the predicate holds, and returns false once its
    // default timeout passes. Callers wrap this in QVERIFY, so a dialog that never becomes ready
    // fails the test instead of hanging it.
    return QTest::qWaitFor([&] { return dialog.isReady(); });
}
} // namespace

// QTEST_MAIN at the end builds the application and runs each private slot as a test. init runs
// before every test and before every data row, and initTestCase and cleanupTestCase run once
// around all of them.
class TestPasteUrlDialog : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls initMain before it creates the application object, so the environment is set
    // up before QApplication is built.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void firstOpening();
    void dropDownsFitTheirEntries();
    void storedQualityOutlivesAFormatWithoutIt();
    void choicesBeforeReadyAreNotWritten();
    void languages();
    void textCheck_data();
    void textCheck();
    void saveFolder();
    void clipboardSwitch();
    void openFlagAndClose();
    void escapeCloses();
    void editionsHideRows_data();
    void editionsHideRows();

private:
    // Created once in initTestCase and released last in cleanupTestCase, after the engine's tasks
    // have been terminated.
    std::unique_ptr<AppObjects> m_objects;
    // Holds the folder that saveFolder picks; QTemporaryDir deletes it and its contents when the
    // test object is destroyed.
    QTemporaryDir m_folders;
};

void TestPasteUrlDialog::initTestCase()
{
    // Set before the application objects are made, so the variable is already in place when
    // anything created below reads it.
    qputenv("BRELVOX_EXTRACTOR", "");
    m_objects = TestSupport::makeAppObjects();
    // If the skin fails to load, every test stops here at once rather than later on some widget.
    QVERIFY(InitSkin());
    // The link splitter asks the engine about list pages.
    QVERIFY(Brelvox::Instance());
}

void TestPasteUrlDialog::cleanupTestCase()
{
    // The engine's tasks are stopped while the application objects still exist; the objects are
    // released only after that.
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

// Runs before each test and each data row. It clears the five paste keys so every test starts as a
// first opening would, which firstOpening relies on for its MP3 default and its empty stored
// quality.
void TestPasteUrlDialog::init()
{
    Config *config = Config::Instance();
    for (const char *key : {"pasteurl_format",
             "pasteurl_quality",
             "pasteurl_lang",
             "settings_paste_audiotrack_language",
             "pasteurl_noautoclipboard"}) {
        // Each key is overwritten with an empty QString. firstOpening then checks the values the
        // dialog falls back to.
        config->setConfigKeyValue(QLatin1String(key), QString());
    }
}

void TestPasteUrlDialog::firstOpening()
{
    // No parent is given and the dialog lives on the stack, so it is destroyed when the test
    // returns.
    PasteUrlDialog dialog(nullptr);
    // This edition downloads MP3 unless told otherwise, at the first quality.
    QCOMPARE(box(dialog, "parseFormatCombo")->currentText(), QStringLiteral("MP3"));
    QCOMPARE(box(dialog, "parseQualityCombo")->currentText(), QStringLiteral("320k"));
    QCOMPARE(box(dialog, "parseQualityCombo")->count(), 3);
    // quality() is the number behind the chosen entry: "320k" gives 320.
    QCOMPARE(dialog.quality(), 320);
    // MP3 gives fileType 2 here, and MP4 gives 1 after the switch below.
    QCOMPARE(dialog.fileType(), 2);
    // The subtitle language comes from the system's language and is stored at once; the quality is not.
    const QString code = LanguageCode.defaultLocaleCode();
    // The language is written while the dialog is being built, before the wait for readiness. By
    // contrast, a user's changes made before readiness are not written (see
    // choicesBeforeReadyAreNotWritten).
    QCOMPARE(Config::Instance()->getPasteUrlLang(), code);
    QCOMPARE(box(dialog, "parseSubtitlesLangCombo")->currentIndex(), LanguageCode.rowOfCode(code));
    // The test expects this many entries in the subtitle language list.
    QCOMPARE(box(dialog, "parseSubtitlesLangCombo")->count(), 185);
    QCOMPARE(box(dialog, "audioTrackCombo")->currentIndex(), 0);
    // Row 0 of the audio track list gives an empty audioTrack().
    QVERIFY(dialog.audioTrack().isEmpty());
    QVERIFY(ready(dialog));
    // Once the dialog is ready, the format is stored but the default quality is not. A quality is
    // written only when the user picks one.
    QVERIFY(Config::Instance()->getPasteUrlQuality().isEmpty());
    QCOMPARE(Config::Instance()->getPasteUrlFormat(), QStringLiteral("MP3"));

    // MP4 offers "Best" first.
    box(dialog, "parseFormatCombo")->setCurrentIndex(1);
    // The dialog is ready by now, so the format is stored as soon as the index changes.
    QCOMPARE(Config::Instance()->getPasteUrlFormat(), QStringLiteral("MP4"));
    QCOMPARE(box(dialog, "parseQualityCombo")->currentText(), QStringLiteral("Best"));
    // The "Best" entry maps to 8640.
    QCOMPARE(dialog.quality(), 8640);
    QCOMPARE(dialog.fileType(), 1);
    // Changing the format still leaves the stored quality empty.
    QVERIFY(Config::Instance()->getPasteUrlQuality().isEmpty());
    // Two links on two lines give the screenshot something to show.
    dialog.setUrls(QStringLiteral("https://www.youtube.com/watch?v=abc\nhttps://www.youtube.com/watch?v=def"));
    dialog.show();
    // The test waits until the window is exposed, so the screenshot captures painted content.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    TestSupport::saveScreenshot(&dialog, QStringLiteral("mainwindow-paste-dialog"));
}

// Each check selects the format first, so the quality list holds that format's entries before its
// popup is measured.
void TestPasteUrlDialog::dropDownsFitTheirEntries()
{
    // An open list is as high as its entries: every entry shows, and no empty row stands below the last, also after
    // the entries changed with the format (MP4's nine qualities, then MP3's three).
    PasteUrlDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The lambda opens one popup, checks it, saves a screenshot of it and closes it again before
    // the next call.
    const auto check = [&dialog](const char *name, int format, int entries, const QString &shot) {
        box(dialog, "parseFormatCombo")->setCurrentIndex(format);
        QComboBox *combo = box(dialog, name);
        QCOMPARE(combo->count(), entries);
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        // The popup opens in its own top-level window, and the test waits up to 5 s for it to
        // show.
        QTRY_VERIFY2_WITH_TIMEOUT(list->window()->isVisible(), "the open list", 5000);
        // When there are more entries than maxVisibleItems, the list scrolls, so only the first
        // maxVisibleItems rows are measured. For example, if maxVisibleItems were 10, nine
        // qualities give shown 9 and row index 8 is measured.
        const int shown = qMin(entries, combo->maxVisibleItems());
        const QRect last = list->visualRect(combo->model()->index(shown - 1, 0));
        const int viewport = list->viewport()->height();
        // The bottom edge of a visualRect is inclusive, so the last row fits only when its bottom
        // is below the viewport height.
        QVERIFY2(last.bottom() < viewport, qPrintable(QStringLiteral("%1: entry %2 cut off").arg(name).arg(shown)));
        // The empty strip below the last row must be less than half a row. With a 200 px viewport,
        // a last row ending at 179 and rows 20 px high, 200 - 179 - 1 = 20 px is empty, which is
        // not under 10, so the check fails.
        QVERIFY2(viewport - last.bottom() - 1 < last.height() / 2,
            qPrintable(QStringLiteral("%1: %2 px empty below %3 entries of %4 px")
                           .arg(name)
                           .arg(viewport - last.bottom() - 1)
                           .arg(shown)
                           .arg(last.height())));
        TestSupport::saveScreenshot(&dialog, {list->window()}, shot);
        combo->hidePopup();
        // The test waits until the popup has closed, so the next check opens it fresh, sized for
        // the new entries.
        QTRY_VERIFY2_WITH_TIMEOUT(!list->window()->isVisible(), "the list closed", 5000);
    };
    // The format list is checked while MP3 is selected; it has two entries.
    check("parseFormatCombo", 0, 2, QStringLiteral("mainwindow-paste-dialog-format-list"));
    check("parseQualityCombo", 1, 9, QStringLiteral("mainwindow-paste-dialog-quality-list-mp4"));
    // Going from MP4 back to MP3 shrinks the quality list from nine entries to three, so a popup
    // still sized for nine would leave empty rows.
    check("parseQualityCombo", 0, 3, QStringLiteral("mainwindow-paste-dialog-quality-list-mp3"));
}

void TestPasteUrlDialog::storedQualityOutlivesAFormatWithoutIt()
{
    Config::Instance()->setPasteUrlFormat(QStringLiteral("MP4"));
    // Both values are stored before the dialog is built, so the dialog restores them; a stored
    // "1080" selects the "1080p (HD)" entry.
    Config::Instance()->setPasteUrlQuality(QStringLiteral("1080"));
    PasteUrlDialog dialog(nullptr);
    QCOMPARE(box(dialog, "parseQualityCombo")->currentText(), QStringLiteral("1080p (HD)"));
    QCOMPARE(dialog.quality(), 1080);
    QVERIFY(ready(dialog));

    // Index 0 is MP3, which has no 1080 entry. The first MP3 quality is shown, but the stored 1080
    // is kept, so switching back to MP4 (index 1) restores it.
    box(dialog, "parseFormatCombo")->setCurrentIndex(0);
    QCOMPARE(box(dialog, "parseQualityCombo")->currentText(), QStringLiteral("320k"));
    QCOMPARE(dialog.quality(), 320);
    QCOMPARE(Config::Instance()->getPasteUrlQuality(), QStringLiteral("1080"));
    box(dialog, "parseFormatCombo")->setCurrentIndex(1);
    QCOMPARE(box(dialog, "parseQualityCombo")->currentText(), QStringLiteral("1080p (HD)"));

    // A quality the user picks is stored.
    box(dialog, "parseQualityCombo")->setCurrentIndex(5);
    QCOMPARE(Config::Instance()->getPasteUrlQuality(), QStringLiteral("720"));
    QCOMPARE(dialog.quality(), 720);
}

void TestPasteUrlDialog::choicesBeforeReadyAreNotWritten()
{
    // A stored "de" means building the dialog writes no system default, so the check at the end
    // can tell that nothing was written.
    Config::Instance()->setPasteUrlLang(QStringLiteral("de"));
    PasteUrlDialog dialog(nullptr);
    // The test does not wait for readiness. Changes made while isReady() is false leave the stored
    // format at the MP3 default, the quality empty and the language as "de".
    QVERIFY(!dialog.isReady());
    box(dialog, "parseFormatCombo")->setCurrentIndex(1);
    box(dialog, "parseQualityCombo")->setCurrentIndex(2);
    box(dialog, "parseSubtitlesLangCombo")->setCurrentIndex(LanguageCode.rowOfCode(QStringLiteral("fr")));
    QCOMPARE(Config::Instance()->getPasteUrlFormat(), QStringLiteral("MP3"));
    QVERIFY(Config::Instance()->getPasteUrlQuality().isEmpty());
    QCOMPARE(Config::Instance()->getPasteUrlLang(), QStringLiteral("de"));
}

void TestPasteUrlDialog::languages()
{
    Config::Instance()->setPasteUrlLang(QStringLiteral("ja"));
    Config::Instance()->setPasteUrlAudioTrackLanguage(QStringLiteral("de"));
    PasteUrlDialog dialog(nullptr);
    QCOMPARE(box(dialog, "parseSubtitlesLangCombo")->currentIndex(), LanguageCode.rowOfCode(QStringLiteral("ja")));
    QCOMPARE(box(dialog, "audioTrackCombo")->currentIndex(), AudioTrackCode.rowOfCode(QStringLiteral("de")));
    QCOMPARE(dialog.audioTrack(), AudioTrackCode.displayNameOfCode(QStringLiteral("de")));
    QVERIFY(ready(dialog));

    // Row 0 of the subtitle list is stored as "none".
    box(dialog, "parseSubtitlesLangCombo")->setCurrentIndex(0);
    QCOMPARE(Config::Instance()->getPasteUrlLang(), QStringLiteral("none"));
    // Row 0 of the audio track list is stored as "Original Audio" and gives an empty audioTrack().
    // Other rows are stored as their code and give the display name.
    box(dialog, "audioTrackCombo")->setCurrentIndex(0);
    QCOMPARE(Config::Instance()->getPasteUrlAudioTrackLanguage(), QStringLiteral("Original Audio"));
    QVERIFY(dialog.audioTrack().isEmpty());
    box(dialog, "audioTrackCombo")->setCurrentIndex(AudioTrackCode.rowOfCode(QStringLiteral("fr")));
    QCOMPARE(Config::Instance()->getPasteUrlAudioTrackLanguage(), QStringLiteral("fr"));
    QCOMPARE(dialog.audioTrack(), AudioTrackCode.displayNameOfCode(QStringLiteral("fr")));
}

void TestPasteUrlDialog::textCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("notice");
    const QString none = QStringLiteral("No valid URL");
    // Empty text shows no notice at all. Text made only of separators (including a full-width
    // comma) or only of words shows "No valid URL".
    QTest::newRow("empty") << QString() << false << QString();
    QTest::newRow("separators only") << QStringLiteral(" , | ; \n ，") << false << none;
    QTest::newRow("words") << QStringLiteral("hello there") << false << none;
    QTest::newRow("one link") << QStringLiteral("https://www.youtube.com/watch?v=abc") << true << QString();
    QTest::newRow("links among words") << QStringLiteral("a https://site.example/v.mp4, b") << true << QString();
    // A playlist link counts as a valid link on its own, as does a video inside a playlist.
    QTest::newRow("playlist only") << QStringLiteral("https://www.youtube.com/playlist?list=PL1") << true << QString();
    QTest::newRow("video in a playlist only")
        << QStringLiteral("https://www.youtube.com/watch?v=abc&list=PL1") << true << QString();
}

void TestPasteUrlDialog::textCheck()
{
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(QString, notice);
    PasteUrlDialog dialog(nullptr);
    auto *download = dialog.findChild<QPushButton *>(QStringLiteral("parseDownloadBtn"));
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("parseNoticeLink_1"));
    // The download button is disabled before any text is set.
    QVERIFY(!download->isEnabled());
    // setUrls runs the check at once; the comparisons that follow do not wait.
    dialog.setUrls(text);
    QCOMPARE(download->isEnabled(), enabled);
    QCOMPARE(label->text(), notice);
    if (!notice.isEmpty()) {
        // The notice's colour comes from the label's style sheet.
        QVERIFY(label->styleSheet().contains(QStringLiteral("#FF5555")));
        dialog.show();
        TestSupport::saveScreenshot(&dialog, QStringLiteral("mainwindow-paste-dialog-no-url"));
    }
    // Typing over it runs the check again.
    dialog.findChild<QTextEdit *>(QStringLiteral("parseUrlTextEdit"))->clear();
    // Clearing the text leaves the same state as the "empty" row: button disabled and no notice.
    QVERIFY(!download->isEnabled());
    QVERIFY(label->text().isEmpty());
}

void TestPasteUrlDialog::saveFolder()
{
    // The dialog starts from the application's current save location.
    const QString before = StoragePath::Instance()->locationDir();
    // The folder name contains a space.
    const QString chosen = m_folders.filePath(QStringLiteral("Downloads here"));
    QVERIFY(QDir().mkpath(chosen));
    QString caption;
    QString start;
    {
        PasteUrlDialog dialog(nullptr);
        QCOMPARE(dialog.locationDir(), before);
        // setFolderChooser replaces the folder picker for every dialog. This one records the
        // caption and start folder and returns no folder, which leaves the location unchanged.
        PasteUrlDialog::setFolderChooser([&](QWidget *, const QString &title, const QString &from) {
            caption = title;
            start = from;
            return QString();
        });
        dialog.findChild<QPushButton *>(QStringLiteral("parseLocationBtn"))->click();
        QCOMPARE(caption, QStringLiteral("Select Save Location"));
        QCOMPARE(start, before);
        QCOMPARE(dialog.locationDir(), before);

        PasteUrlDialog::setFolderChooser([&](QWidget *, const QString &, const QString &) { return chosen; });
        dialog.findChild<QPushButton *>(QStringLiteral("parseLocationBtn"))->click();
        // The dialog's locationDir carries a trailing slash, while StoragePath's locationDir
        // (checked after the block) gives the folder without one.
        QCOMPARE(dialog.locationDir(), chosen + QLatin1Char('/'));
        QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("parseLocationEdit"))->text().isEmpty());
    }
    // The folder stays the application's save location after the dialog is gone.
    QCOMPARE(StoragePath::Instance()->locationDir(), chosen);
    // The static chooser is reset so that later tests never call a lambda that holds references to
    // this test's locals.
    PasteUrlDialog::setFolderChooser([](QWidget *, const QString &, const QString &) { return QString(); });
}

void TestPasteUrlDialog::clipboardSwitch()
{
    PasteUrlDialog dialog(nullptr);
    auto *check = dialog.findChild<StdCheckIconButton *>(QStringLiteral("parseAutoCheck"));
    // The switch starts checked because init cleared the key. It is stored inverted: checked means
    // getPasteUrlNoAutoClipboard() is false.
    QVERIFY(check->isChecked());
    check->click();
    QVERIFY(Config::Instance()->getPasteUrlNoAutoClipboard());
    // The label toggles the box too.
    dialog.show();
    QTest::mousePress(dialog.findChild<QLabel *>(QStringLiteral("parseAutoCheckLabel")), Qt::LeftButton);
    QVERIFY(check->isChecked());
    QVERIFY(!Config::Instance()->getPasteUrlNoAutoClipboard());

    // A stored true makes a newly built dialog open with the switch unchecked.
    Config::Instance()->setPasteUrlNoAutoClipboard(true);
    PasteUrlDialog second(nullptr);
    QVERIFY(!second.findChild<StdCheckIconButton *>(QStringLiteral("parseAutoCheck"))->isChecked());
}

void TestPasteUrlDialog::openFlagAndClose()
{
    // _bOpen is static. It is true while a dialog exists and false again once that dialog is
    // destroyed at the end of the block.
    QVERIFY(!PasteUrlDialog::_bOpen);
    {
        PasteUrlDialog dialog(nullptr);
        QVERIFY(PasteUrlDialog::_bOpen);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *close = dialog.findChild<QPushButton *>(QStringLiteral("closeBtn"));
        // The close button sits 75 px from the right edge and 15 px from the top; for a dialog 600
        // px wide that is (525, 15).
        QCOMPARE(close->pos(), QPoint(dialog.width() - 75, 15));
        QSignalSpy finished(&dialog, &QDialog::finished);
        close->click();
        // Clicking close emits finished once, before click() returns, with the Rejected result.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.takeFirst().at(0).toInt(), int(QDialog::Rejected));
    }
    QVERIFY(!PasteUrlDialog::_bOpen);
}

void TestPasteUrlDialog::escapeCloses()
{
    PasteUrlDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The dialog is made the active window so that key events reach the focused text edit.
    QApplication::setActiveWindow(&dialog);
    auto *text = dialog.findChild<QTextEdit *>(QStringLiteral("parseUrlTextEdit"));
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk"));
    // Return adds a line to the links; it does not end the dialog.
    QTest::keyClick(text, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    // After Return, the text holds exactly one line break.
    QCOMPARE(text->toPlainText().count(QLatin1Char('\n')), 1);
    TestSupport::saveScreenshot(&dialog, QStringLiteral("paste-dialog-before-escape"));

    QSignalSpy finished(&dialog, &QDialog::finished);
    // Escape pressed inside the text edit still rejects the whole dialog.
    QTest::keyClick(text, Qt::Key_Escape);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.takeFirst().at(0).toInt(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

void TestPasteUrlDialog::editionsHideRows_data()
{
    QTest::addColumn<QString>("appName");
    QTest::addColumn<bool>("subtitles");
    QTest::addColumn<bool>("languageRow");
    // Each row sets appName. subtitles is whether widget_9 is not hidden, and languageRow is
    // whether widget_2 is visible within the dialog.
    QTest::newRow("this edition") << QStringLiteral("Korvane") << true << true;
    QTest::newRow("Pimbly") << QStringLiteral("Pimbly") << false << false;
    QTest::newRow("Quadrove") << QStringLiteral("Quadrove") << true << false;
}

void TestPasteUrlDialog::editionsHideRows()
{
    QFETCH(QString, appName);
    QFETCH(bool, subtitles);
    QFETCH(bool, languageRow);
    // jsInfo is global, so the original appName is saved here and put back at the end for later
    // rows.
    const QJsonValue original = jsInfo.value(QStringLiteral("appName"));
    jsInfo.insert(QStringLiteral("appName"), appName);
    PasteUrlDialog dialog(nullptr);
    dialog.show();
    // isHidden reads only the widget's own flag. isVisibleTo(&dialog) below also requires every
    // ancestor up to the dialog to be shown, so widget_2 counts as hidden when a container around
    // it is hidden.
    QCOMPARE(!dialog.findChild<QWidget *>(QStringLiteral("widget_9"))->isHidden(), subtitles);
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("widget_2"))->isVisibleTo(&dialog), languageRow);
    jsInfo.insert(QStringLiteral("appName"), original);
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPasteUrlDialog)
#include "TestPasteUrlDialog.moc"
