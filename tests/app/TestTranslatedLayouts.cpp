// The windows in every language the program ships: the main window with a download count, the paste dialog, each
// settings page, the downloading page with a failed row, the downloaded page, the search headers with their filter
// buttons and the network-error page. Every label and every push button shows its whole text: wide and tall enough
// for it, and not covered by another control drawn over it. A picture of each is written to
// build/screenshots/translated-<language>-<surface>.png. Run in real windows on an X display of its own.

#include "config/InitSkin.h"
#include "config/LinkTranslatorManage.h"
#include "config/StoragePath.h"
#include "dialogs/OpenFrameWebview.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "library/DownloadedMainWd.h"
#include "library/DownloadingOperateWd.h"
#include "library/DownloadingWd.h"
#include "mainwindow/MainMidWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PasteUrlDialog.h"
#include "search/SearchTitleWd.h"
#include "search/SearchTitlesWd.h"
#include "setting/SettingDialog.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/NetworkError.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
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

// The width a push button draws its text in: its own less its frame, or less the border and padding its style sheet
// gives it. The text is clipped to it.
int pushButtonTextRoom(QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isFlat()) {
        option.features |= QStyleOptionButton::Flat;
    }
    if (button->menu()) {
        option.features |= QStyleOptionButton::HasMenu;
    }
    if (button->autoDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    if (button->isDefault()) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

// True when `other` is drawn after `widget`, so over it where the two meet: a child of it, or a later sibling of it
// or of one of its ancestors (the order of children is the order of drawing), or a child of such a sibling.
bool drawnOver(QWidget *other, QWidget *widget)
{
    if (widget->isAncestorOf(other)) {
        return true;
    }
    if (other->isAncestorOf(widget)) {
        return false;
    }
    QWidget *mine = widget;
    while (mine->parentWidget() && !mine->parentWidget()->isAncestorOf(other)) {
        mine = mine->parentWidget();
    }
    QWidget *theirs = other;
    while (theirs->parentWidget() != mine->parentWidget()) {
        theirs = theirs->parentWidget();
    }
    const QObjectList &order = mine->parentWidget()->children();
    return order.indexOf(theirs) > order.indexOf(mine);
}

// The controls of `top` that draw something of their own (a text or a picture) over `area` of `widget`.
QStringList coveringControls(QWidget *top, QWidget *widget, const QRect &area)
{
    QStringList found;
    const QRect mine(widget->mapTo(top, area.topLeft()), area.size());
    for (QWidget *other : top->findChildren<QWidget *>()) {
        if (other == widget || !other->isVisibleTo(top) || !drawnOver(other, widget)) {
            continue;
        }
        const auto *label = qobject_cast<QLabel *>(other);
        const auto *button = qobject_cast<QAbstractButton *>(other);
        const bool draws = (label && (!label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull()))
            || (button && (!button->text().isEmpty() || !button->icon().isNull()));
        if (!draws) {
            continue;
        }
        const QRect theirs(other->mapTo(top, QPoint(0, 0)), other->size());
        const QRect overlap = mine.intersected(theirs);
        if (overlap.width() > 1 && overlap.height() > 1) {
            found << QStringLiteral("%1 %2").arg(
                QString::fromLatin1(other->metaObject()->className()), other->objectName());
        }
    }
    return found;
}

// What of `top` cuts its text off: plain-text labels and push buttons, check boxes and radio buttons that are
// narrower than the text they were given, plain-text labels lower than their lines, and labels whose text a control
// drawn over them covers; only what is shown.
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
        const QFontMetrics metrics = label->fontMetrics();
        const QRect contents =
            label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        const int room = contents.width() - qMax(label->indent(), 0);
        const QStringList lines = plain.split(QLatin1Char('\n'));
        int widest = 0;
        int inkHeight = 0;
        for (const QString &line : lines) {
            const int need = metrics.horizontalAdvance(line);
            widest = qMax(widest, need);
            inkHeight = qMax(inkHeight, metrics.tightBoundingRect(line).height());
            if (need > room + 1) {
                report(label, line, need, room);
            } else {
                cutByParent(label, line, need);
            }
        }
        // Lines follow each other at the font's line spacing; the last needs at least the height of its ink.
        const int tall = (lines.size() - 1) * metrics.lineSpacing() + inkHeight;
        if (tall > contents.height() + 1) {
            found << QStringLiteral("%1 %2 \"%3\" needs %4 px in height, has %5")
                         .arg(QString::fromLatin1(label->metaObject()->className()),
                             label->objectName(),
                             plain.left(60).replace(QLatin1Char('\n'), QLatin1Char(' ')))
                         .arg(tall)
                         .arg(contents.height());
        }
        const QRect textArea = QStyle::alignedRect(label->layoutDirection(),
            QStyle::visualAlignment(label->layoutDirection(), label->alignment()),
            QSize(qMin(widest, room), qMin(qMax(tall, lines.size() * metrics.height()), contents.height())),
            contents);
        // Where the text stands, all of it shows: no parent cuts into it (a narrower parent, or an edge).
        const QRect hidden = QRegion(textArea).subtracted(label->visibleRegion()).boundingRect();
        if (hidden.width() > 1 && hidden.height() > 1) {
            found << QStringLiteral("%1 %2 \"%3\" is cut by a parent over %4 x %5 px")
                         .arg(QString::fromLatin1(label->metaObject()->className()),
                             label->objectName(),
                             plain.left(60).replace(QLatin1Char('\n'), QLatin1Char(' ')))
                         .arg(hidden.width())
                         .arg(hidden.height());
        }
        for (const QString &cover : coveringControls(top, label, textArea)) {
            found << QStringLiteral("%1 %2 \"%3\" is covered by %4")
                         .arg(QString::fromLatin1(label->metaObject()->className()),
                             label->objectName(),
                             plain.left(60).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                             cover);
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
        int room = button->width();
        if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button)) {
            need += 16;
        } else if (auto *push = qobject_cast<QPushButton *>(button)) {
            room = pushButtonTextRoom(push);
        } else {
            continue;
        }
        if (need > room) {
            report(button, text, need, room);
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
    // The window button's tip: the usual desktop name of going back to the window's size, not "undo".
    QTest::addColumn<QString>("restore");
    // The longest texts (German, Polish) and the CJK ones first.
    const char *const languages[][4] = {{"German", "de", "Start", "Wiederherstellen"},
        {"Japanese", "ja", "ホーム", "元のサイズに戻す"},
        {"Simplified Chinese", "zh-cn", "首页", "还原"},
        {"Polish", "pl", "Start", "Przywróć"},
        {"French", "fr", "Accueil", "Restaurer"},
        {"Spanish", "es", "Inicio", "Restaurar"},
        {"Italian", "it", "Home", "Ripristina"},
        {"Portuguese", "pt", "Início", "Restaurar"},
        {"Dutch", "nl", "Start", "Herstellen"},
        {"Swedish", "sv", "Hem", "Återställ"},
        {"Korean", "ko", "홈", "이전 크기로"},
        {"Traditional Chinese", "zh-tw", "首頁", "還原"}};
    for (const auto &language : languages) {
        QTest::newRow(language[0]) << QString::fromUtf8(language[1]) << QString::fromUtf8(language[2])
                                   << QString::fromUtf8(language[3]);
    }
}

void TestTranslatedLayouts::windowsHoldTheirTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, home);
    QFETCH(QString, restore);
    m_clipped.clear();
    // The search headers are made before the switch, as in the window, and hidden: their texts change with the
    // language before a style sheet has given them its font.
    SearchTitlesWd header;
    // As on a video site's results, with its filter button.
    header.showVideoFilter(true);
    SearchTitleWd title;
    // Chosen as the user does: saved (the title bar re-applies the saved language) and switched to.
    QCOMPARE(StoragePath::lan(language), language);
    LinkTranslatorManage::Instance()->changeLanguage(language);
    QCOMPARE(LinkTranslatorManage::Instance()->currentLanguage(), language);
    // The translation is the one the build made: the home entry of the navigation reads in the language.
    QCOMPARE(QCoreApplication::translate("MainMidWidget", "Home"), home);

    {
        // The window loads the library shortly after it opens, and the downloading count follows what it holds.
        QSignalSpy libraryLoaded(DataManage::Instance(), &DataManage::sAllLibraryData);
        MainWindow window;
        window.resize(1100, 720);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY2_WITH_TIMEOUT(libraryLoaded.count() > 0, "the main window loading the library", 30000);
        QCoreApplication::processEvents();
        // With downloads running, the menu shows their count beside "Downloading".
        auto *middle = window.findChild<MainMidWidget *>();
        QVERIFY(middle);
        middle->onDownloadingCountChanged(3);
        auto *badge = window.findChild<QLabel *>(QStringLiteral("mid_download_number"));
        QVERIFY(badge);
        look(&window, language, QStringLiteral("main-window"));
        QVERIFY2(badge->isVisible(), "the downloading count shown while the window was looked at");
        auto *restoreButton = window.findChild<QPushButton *>(QStringLiteral("title_resbtn"));
        QVERIFY(restoreButton);
        if (!restoreButton->toolTip().contains(QStringLiteral(">%1<").arg(restore))) {
            m_clipped << QStringLiteral("main-window: the restore button's tip is not \"%1\": %2")
                             .arg(restore, restoreButton->toolTip());
        }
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
    header.resize(1000, header.sizeHint().height());
    look(&header, language, QStringLiteral("search-titles-header"));
    title.resize(1000, title.sizeHint().height());
    look(&title, language, QStringLiteral("search-title-header"));
    {
        // A page whose network request failed.
        NetworkError page;
        look(&page, language, QStringLiteral("network-error"));
    }
    QVERIFY2(m_clipped.isEmpty(), qPrintable(m_clipped.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTranslatedLayouts)
#include "TestTranslatedLayouts.moc"
