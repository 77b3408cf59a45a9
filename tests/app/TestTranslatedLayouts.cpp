// The windows in every language the program ships: the main window, the paste dialog, each settings page, the
// downloading page with a failed row, the downloaded page and the search headers. Every single-line label and every
// push button shows its whole text, and a picture of each is written to
// build/screenshots/translated-<language>-<surface>.png.

#include "config/InitSkin.h"
#include "config/LinkTranslatorManage.h"
#include "config/StoragePath.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "library/DownloadedMainWd.h"
#include "library/DownloadingOperateWd.h"
#include "library/DownloadingWd.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PasteUrlDialog.h"
#include "search/SearchTitleWd.h"
#include "search/SearchTitlesWd.h"
#include "setting/SettingDialog.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>

#include <memory>

namespace
{

QString withoutMnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// What of `top` cuts its text off: single-line plain-text labels and push buttons, check boxes and radio buttons
// that are narrower than the text they were given, and shown.
QStringList clippedTexts(QWidget *top)
{
    QStringList found;
    const auto report = [&](QWidget *widget, const QString &text, int need, int room) {
        found << QStringLiteral("%1 %2 \"%3\" needs %4 px, has %5")
                     .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text)
                     .arg(need)
                     .arg(room);
    };
    const auto shown = [top](QWidget *widget) {
        return widget->isVisibleTo(top) && widget->width() > 0 && widget->height() > 0;
    };
    // Cut by a parent that is narrower than it (a page wider than its dialog): less of it shows than its text needs.
    const auto cutByParent = [&](QWidget *widget, const QString &text, int need) {
        const int seen = widget->visibleRegion().boundingRect().width();
        if (seen < widget->width() - 1 && seen < need - 1) {
            report(widget, text, need, seen);
            return true;
        }
        return false;
    };
    for (QLabel *label : top->findChildren<QLabel *>()) {
        const QString text = label->text();
        if (!shown(label) || text.trimmed().isEmpty()) {
            continue;
        }
        if (label->wordWrap()) {
            QTextDocument document;
            document.setHtml(text);
            const int need = qMin(label->width(), label->fontMetrics().horizontalAdvance(document.toPlainText()));
            cutByParent(label, document.toPlainText().left(60), need);
            continue;
        }
        const bool rich =
            label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        QString plain = text;
        if (rich) {
            // Rich text breaks its lines where the label is narrow; it clips only where a parent cuts it.
            QTextDocument document;
            document.setHtml(text);
            cutByParent(label, document.toPlainText().left(60), qMin(label->width(), label->sizeHint().width()));
            continue;
        }
        const int room = label->contentsRect().width() - 2 * label->margin() - qMax(label->indent(), 0);
        for (const QString &line : plain.split(QLatin1Char('\n'))) {
            const int need = label->fontMetrics().horizontalAdvance(line);
            if (need > room + 1) {
                report(label, line, need, room);
            } else {
                cutByParent(label, line, need);
            }
        }
    }
    for (QAbstractButton *button : top->findChildren<QAbstractButton *>()) {
        const QString text = withoutMnemonic(button->text());
        if (!shown(button) || text.trimmed().isEmpty()) {
            continue;
        }
        int need = button->fontMetrics().horizontalAdvance(text);
        if (!button->icon().isNull()) {
            need += button->iconSize().width() + 4;
        }
        if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button)) {
            need += 16;
        } else if (!qobject_cast<QPushButton *>(button)) {
            continue;
        }
        if (need > button->width()) {
            report(button, text, need, button->width());
        } else {
            cutByParent(button, text, need);
        }
    }
    return found;
}

} // namespace

class TestTranslatedLayouts : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        qputenv("BRELVOX_EXTRACTOR", "");
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void windowsHoldTheirTexts_data();
    void windowsHoldTheirTexts();

private:
    // Shows `widget`, writes its picture and adds what it clips to m_clipped.
    void look(QWidget *widget, const QString &language, const QString &surface);

    std::unique_ptr<AppObjects> m_objects;
    QStringList m_clipped;
};

void TestTranslatedLayouts::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    DataManage::Instance();
}

void TestTranslatedLayouts::cleanupTestCase()
{
    LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("en"));
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

void TestTranslatedLayouts::cleanup()
{
    StoragePath::lan(QStringLiteral("en"));
    LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("en"));
}

void TestTranslatedLayouts::look(QWidget *widget, const QString &language, const QString &surface)
{
    if (!widget->isVisible()) {
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget));
    }
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(widget, QStringLiteral("translated-%1-%2").arg(language, surface));
    for (const QString &problem : clippedTexts(widget)) {
        m_clipped << surface + QStringLiteral(": ") + problem;
    }
}

void TestTranslatedLayouts::windowsHoldTheirTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("home");
    // The longest texts (German, Polish) and the CJK ones first.
    const char *const languages[][3] = {{"German", "de", "Start"},
        {"Japanese", "ja", "ホーム"},
        {"Simplified Chinese", "zh-cn", "首页"},
        {"Polish", "pl", "Start"},
        {"French", "fr", "Accueil"},
        {"Spanish", "es", "Inicio"},
        {"Italian", "it", "Home"},
        {"Portuguese", "pt", "Início"},
        {"Dutch", "nl", "Start"},
        {"Swedish", "sv", "Hem"},
        {"Korean", "ko", "홈"},
        {"Traditional Chinese", "zh-tw", "首頁"}};
    for (const auto &language : languages) {
        QTest::newRow(language[0]) << QString::fromUtf8(language[1]) << QString::fromUtf8(language[2]);
    }
}

void TestTranslatedLayouts::windowsHoldTheirTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, home);
    m_clipped.clear();
    // Chosen as the user does: saved (the title bar re-applies the saved language) and switched to.
    QCOMPARE(StoragePath::lan(language), language);
    LinkTranslatorManage::Instance()->changeLanguage(language);
    QCOMPARE(LinkTranslatorManage::Instance()->currentLanguage(), language);
    // The translation is the one the build made: the home entry of the navigation reads in the language.
    QCOMPARE(QCoreApplication::translate("MainMidWidget", "Home"), home);

    {
        MainWindow window;
        window.resize(1100, 720);
        look(&window, language, QStringLiteral("main-window"));
    }
    {
        PasteUrlDialog dialog(nullptr);
        look(&dialog, language, QStringLiteral("paste-dialog"));
    }
    {
        SettingDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QList<QPair<const char *, QString>> pages = {{"settingsNavGeneralBtn", QStringLiteral("general")},
            {"settingsNavDownloadBtn", QStringLiteral("download")},
            {"settingsNavAccountBtn", QStringLiteral("account")},
            {"settingsNotificationBtn", QStringLiteral("notification")}};
        for (const auto &page : pages) {
            auto *button = dialog.findChild<QPushButton *>(QString::fromLatin1(page.first));
            QVERIFY2(button, page.first);
            button->click();
            if (page.second == QLatin1String("general")) {
                // The cache size is measured off the GUI thread and changes the line's text when it comes: the line
                // is looked at with its size in and laid out, not in between.
                auto *cacheLine = dialog.findChild<QLabel *>(QStringLiteral("claear_label"));
                QVERIFY(cacheLine);
                QTRY_VERIFY_WITH_TIMEOUT(!cacheLine->text().contains(QChar(0x2026)), 30000);
                QCoreApplication::processEvents();
            }
            look(&dialog, language, QStringLiteral("settings-") + page.second);
        }
    }
    {
        DownloadingWd page;
        page.resize(1000, 600);
        const LibraryItemPtr failed = DataManage::Instance()->insertLibraryWithSnapshot(QString(),
            QString(),
            720,
            0,
            0,
            QStringLiteral("A clip that could not be fetched"),
            0,
            QString(),
            QStringLiteral("http://127.0.0.1:9/missing.mp4"),
            QStringLiteral("http://127.0.0.1:9/watch/missing"),
            QStringLiteral("mp4"),
            QString(),
            FILE_DOWNLOADING_VIDEO,
            0,
            QString(),
            false,
            QString());
        QVERIFY(failed);
        page.loadAllDbLibraryItemVec({failed});
        failed->progressState = PROGRESS_FAILED;
        failed->setHttpCode(404);
        emit DataManage::Instance()->sUpdateLibraryItem(failed);
        QVERIFY(page.rowOf(failed->fileId));
        look(&page, language, QStringLiteral("downloading-failed-row"));
        DataManage::Instance()->removeLibrary(failed);
    }
    {
        DownloadedMainWd page;
        page.resize(1000, 600);
        look(&page, language, QStringLiteral("downloaded"));
    }
    {
        SearchTitlesWd header;
        header.resize(1000, header.sizeHint().height());
        look(&header, language, QStringLiteral("search-titles-header"));
        SearchTitleWd title;
        title.resize(1000, title.sizeHint().height());
        look(&title, language, QStringLiteral("search-title-header"));
    }
    QVERIFY2(m_clipped.isEmpty(), qPrintable(m_clipped.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTranslatedLayouts)
#include "TestTranslatedLayouts.moc"
