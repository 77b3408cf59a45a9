// The paste dialog's keys in a real window (an X display, where an open drop-down list grabs the keyboard): Escape
// closes an open list and keeps the dialog with its links; with no list open it closes the dialog.

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "engine/Brelvox.h"
#include "mainwindow/PasteUrlDialog.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/StdIconDropdown.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <memory>

namespace
{
const int kWait = 10000;

// A key as the display delivers it: to the window that has the keyboard, through the shortcuts first.
void pressKey(QWidget *window, Qt::Key key)
{
    QVERIFY(window->windowHandle());
    QTest::keyClick(window->windowHandle(), key);
}
} // namespace

class TestPasteUrlDialogKeys : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void escapeClosesAnOpenListFirst_data();
    void escapeClosesAnOpenListFirst();

private:
    std::unique_ptr<AppObjects> m_objects;
};

void TestPasteUrlDialogKeys::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), qPrintable(QGuiApplication::platformName()));
    qputenv("BRELVOX_EXTRACTOR", "");
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    QVERIFY(Brelvox::Instance());
}

void TestPasteUrlDialogKeys::cleanupTestCase()
{
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

void TestPasteUrlDialogKeys::escapeClosesAnOpenListFirst_data()
{
    QTest::addColumn<QString>("list");
    for (const char *name : {"parseFormatCombo", "parseQualityCombo", "parseSubtitlesLangCombo", "audioTrackCombo"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void TestPasteUrlDialogKeys::escapeClosesAnOpenListFirst()
{
    QFETCH(QString, list);
    PasteUrlDialog dialog(nullptr);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog, kWait));
    auto *text = dialog.findChild<QTextEdit *>(QStringLiteral("parseUrlTextEdit"));
    text->setFocus();
    const QString links = QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk\nhttps://vimeo.com/76979871");
    // As pasted.
    text->setPlainText(links);
    QSignalSpy finished(&dialog, &QDialog::finished);

    auto *box = dialog.findChild<StdIconDropdown *>(list);
    QVERIFY(box);
    QTest::mouseClick(box, Qt::LeftButton);
    QWidget *popup = box->view()->window();
    QTRY_VERIFY2_WITH_TIMEOUT(popup->isVisible() && QApplication::activePopupWidget() == popup, "the list open", kWait);
    TestSupport::saveScreenshot(&dialog, {popup}, QStringLiteral("paste-dialog-keys-%1-open").arg(list));

    // The list closes; the dialog and the links stay.
    pressKey(popup, Qt::Key_Escape);
    QTRY_VERIFY2_WITH_TIMEOUT(!popup->isVisible(), "the list closing", kWait);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(finished.count(), 0);
    QVERIFY(dialog.isVisible());
    QCOMPARE(text->toPlainText(), links);
    TestSupport::saveScreenshot(&dialog, QStringLiteral("paste-dialog-keys-%1-closed").arg(list));

    // With no list open, Escape closes the dialog as its close button does.
    pressKey(&dialog, Qt::Key_Escape);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.takeFirst().at(0).toInt(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TestPasteUrlDialogKeys)
#include "TestPasteUrlDialogKeys.moc"
