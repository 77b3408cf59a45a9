// The program on an X desktop without a system tray (an X server alone: no window manager, no tray host). Nothing
// could bring a window back from a tray there, so the close tip and the settings show the tray choice disabled with
// the reason, and the window's close button quits even after "Minimize to system tray" with "Don't show this
// again"; that stored choice stays for a desktop with a tray.
//
// Saves build/screenshots/road-trayless-*.png.

#include "RoadProgram.h"
#include "common/SystemTray.h"
#include "data/Config.h"
#include "dialogs/CloseTipDialog.h"
#include "mainwindow/MainWindow.h"
#include "setting/NotificationSttting.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QSystemTrayIcon>
#include <QTest>
#include <QToolTip>

#include <memory>

class TestTrayLessDesktop : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        Road::initMain();
        qputenv("BRELVOX_EXTRACTOR", "");
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void trayChoicesDisabledWithTheReason();
    void closeButtonQuitsWithTheTrayStored();

private:
    std::unique_ptr<Road::Program> m_program;
};

void TestTrayLessDesktop::initTestCase()
{
    m_program = std::make_unique<Road::Program>();
    QString error;
    QVERIFY2(m_program->start(&error), qPrintable(error));
    QVERIFY(QTest::qWaitForWindowExposed(m_program->window()));
    QVERIFY2(!QSystemTrayIcon::isSystemTrayAvailable(), "this display has a tray host");
    QVERIFY(!SystemTray::isAvailable());
}

void TestTrayLessDesktop::cleanupTestCase()
{
    m_program.reset();
}

void TestTrayLessDesktop::trayChoicesDisabledWithTheReason()
{
    Config::Instance()->setSettingUseSystemTrayWhenClose(true);
    MainWindow *window = m_program->window();

    CloseTipDialog tip(window);
    tip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tip));
    auto *trayChoice = tip.findChild<QCheckBox *>(QStringLiteral("trayCheckBtn"));
    auto *closeChoice = tip.findChild<QCheckBox *>(QStringLiteral("exitCheckBtn"));
    QVERIFY(!trayChoice->isEnabled());
    QCOMPARE(trayChoice->toolTip(), SystemTray::unavailableTip());
    QVERIFY(closeChoice->isChecked());
    QVERIFY(!tip.m_bTray);
    // The tip as a pointer resting on the choice brings it up.
    QHelpEvent hover(
        QEvent::ToolTip, trayChoice->rect().center(), trayChoice->mapToGlobal(trayChoice->rect().center()));
    QCoreApplication::sendEvent(trayChoice, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), SystemTray::unavailableTip());
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel")) {
            QVERIFY(QTest::qWaitForWindowExposed(top));
        }
    }
    QVERIFY(!Road::screenshot(&tip, QStringLiteral("trayless-close-tip")).isEmpty());
    QToolTip::hideText();
    tip.reject();

    NotificationSttting page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *trayBox = page.findChild<QCheckBox *>(QStringLiteral("systemTrayWhenCloseBtn"));
    QVERIFY(!trayBox->isEnabled());
    QVERIFY(!trayBox->isChecked());
    QCOMPARE(trayBox->toolTip(), SystemTray::unavailableTip());
    QVERIFY(!Road::screenshot(&page, QStringLiteral("trayless-settings")).isEmpty());
    page.save();
    QVERIFY(Config::Instance()->getSettingUseSystemTrayWhenClose());
}

void TestTrayLessDesktop::closeButtonQuitsWithTheTrayStored()
{
    Config *config = Config::Instance();
    config->setSettingUseSystemTrayWhenClose(true);
    config->setSettingHideCloseTipDialog(true);
    QVERIFY2(m_program->quit(), "the close button left the program running");
    QVERIFY(config->getSettingUseSystemTrayWhenClose());
}

QTEST_MAIN(TestTrayLessDesktop)
#include "TestTrayLessDesktop.moc"
