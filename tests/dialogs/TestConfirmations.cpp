// The two confirmation boxes: their answers per button, the keys, the delete box's place over the main window, and
// that every way of closing the delete box reports through sClicked.

#include "config/InitSkin.h"
#include "dialogs/DeleteMessageBox.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/StdMessageBox.h"
#include "mainwindow/MainWindow.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Qt Test case for StdMessageBox and DeleteMessageBox; every test opens its boxes over the one
// MainWindow made in initTestCase.
class TestConfirmations : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    // m_main is a raw pointer made with new in initTestCase, so it is deleted here, once all tests
    // are done.
    void cleanupTestCase() { delete m_main; }
    // Drops any answer left queued, so an unused one cannot answer a dialog in the next test.
    void cleanup() { DialogRunner::clearAnswers(); }
    void stdBoxAnswers_data();
    void stdBoxAnswers();
    void stdBoxKeysAndLook();
    void deleteBoxCoversMainWindow();
    void deleteBoxSignalsEveryAnswer_data();
    void deleteBoxSignalsEveryAnswer();
    void deleteBoxShowAnswers();

private:
    std::unique_ptr<AppObjects> m_objects;
    MainWindow *m_main = nullptr;
};

void TestConfirmations::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    // One main window at a known geometry serves as the parent, and as the reference for size and
    // position checks.
    m_main = new MainWindow;
    // The delete box's expected 1100×722 size and its 11-pixel upward shift in show() follow from
    // this 1100×700 geometry.
    m_main->setGeometry(100, 100, 1100, 700);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

void TestConfirmations::stdBoxAnswers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("confirmed");
    // Only the confirm button makes show() return true; Cancel and the close button both give
    // false.
    QTest::newRow("confirm") << QStringLiteral("deleteMsgBox_deleteBtn") << true;
    QTest::newRow("cancel") << QStringLiteral("cancelBtn") << false;
    QTest::newRow("close") << QStringLiteral("closeBtn") << false;
}

void TestConfirmations::stdBoxAnswers()
{
    QFETCH(QString, button);
    QFETCH(bool, confirmed);
    QString message;
    QString confirmText;
    // DialogRunner hands the open dialog to this callback instead of waiting for a user; it reads
    // the label and the confirm button's text before clicking.
    DialogRunner::setNextAnswer([&](QDialog *dialog) {
        message = dialog->findChild<QLabel *>(QStringLiteral("msgText"))->text();
        confirmText = dialog->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn"))->text();
        dialog->findChild<QPushButton *>(button)->click();
    });
    const QString question =
        QStringLiteral("<html><p>Download in progress.<br/>Are you sure you want to quit? Some files may fail to "
                       "download or retrieve data.</p></html>");
    // The second and third arguments are the button texts; the check below shows that the first
    // one lands on the confirm button.
    QCOMPARE(StdMessageBox::show(question, QStringLiteral("Yes"), QStringLiteral("No"), m_main), confirmed);
    QCOMPARE(message, question);
    QCOMPARE(confirmText, QStringLiteral("Yes"));
}

void TestConfirmations::stdBoxKeysAndLook()
{
    // Built directly rather than through the static show(), so its size, flags and layout can be
    // checked before it is shown.
    StdMessageBox box(m_main);
    box.setMsgText(QStringLiteral("Do you want to close the update? A long message wraps onto a second line inside "
                                  "the box instead of widening it past its frame."));
    box.setDeleteBtnText(QStringLiteral("Yes"));
    box.setCancelBtnText(QStringLiteral("No"));
    QCOMPARE(box.size(), QSize(592, 236));
    QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
    // Caption height is pinned at 500, as the size and the close-button position are.
    QCOMPARE(box.captionHeight(), 500);
    QCOMPARE(box.findChild<QPushButton *>(QStringLiteral("closeBtn"))->pos(), QPoint(15, 15));
    // The long message must wrap inside the label rather than widen the box, which keeps its
    // 592×236 size.
    QVERIFY(box.findChild<QLabel *>(QStringLiteral("msgText"))->wordWrap());
    // QDialog::show is named explicitly because StdMessageBox declares its own show(), as the
    // static call above shows, and that name hides the base one.
    box.QDialog::show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    TestSupport::saveScreenshot(&box, QStringLiteral("dialogs-stdmessagebox"));
    // Neither Escape nor Return may close this box; it only answers through its buttons.
    QTest::keyClick(&box, Qt::Key_Escape);
    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY(box.isVisible());
}

void TestConfirmations::deleteBoxCoversMainWindow()
{
    DeleteMessageBox box(QStringLiteral("Do you really want to delete the list?"), m_main);
    // Without show(), the box sits exactly at the main window's position and is as wide as it:
    // 1100 wide and 722 tall, which is 22 more than the window's 700.
    QCOMPARE(box.pos(), m_main->pos());
    QCOMPARE(box.size(), QSize(1100, 722));
    QVERIFY(box.isModal());
    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("title"))->text(),
        QStringLiteral("Do you really want to delete the list?"));
    // Delete stands on the left, Cancel on the right.
    QVERIFY(box.findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn"))->x()
        < box.findChild<QPushButton *>(QStringLiteral("cancelBtn"))->x());
    box.QDialog::show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    TestSupport::saveScreenshot(&box, QStringLiteral("dialogs-deletemessagebox"));
}

void TestConfirmations::deleteBoxSignalsEveryAnswer_data()
{
    // way picks how the box is ended: 0 clicks Delete, 1 clicks Cancel, 2 sends Escape.
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("ok");
    QTest::newRow("delete") << 0 << true;
    QTest::newRow("cancel") << 1 << false;
    // Unlike StdMessageBox, the delete box closes on Escape, and this still counts as a "no"
    // answer.
    QTest::newRow("escape") << 2 << false;
}

void TestConfirmations::deleteBoxSignalsEveryAnswer()
{
    QFETCH(int, way);
    QFETCH(bool, ok);
    DeleteMessageBox box(QStringLiteral("Delete?"), m_main);
    box.QDialog::show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    int resultWhenSignalled = -1;
    // The spy counts emissions and keeps their arguments; the lambda below records result() at the
    // moment of emission.
    QSignalSpy clicked(&box, &DeleteMessageBox::sClicked);
    connect(
        &box, &DeleteMessageBox::sClicked, this, [&box, &resultWhenSignalled] { resultWhenSignalled = box.result(); });
    if (way == 0) {
        box.findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn"))->click();
    } else if (way == 1) {
        box.findChild<QPushButton *>(QStringLiteral("cancelBtn"))->click();
    } else {
        QTest::keyClick(&box, Qt::Key_Escape);
    }
    QCOMPARE(clicked.count(), 1);
    // The signal's first argument is the answer: true only for Delete.
    QCOMPARE(clicked.at(0).at(0).toBool(), ok);
    // The result is already set when the signal comes.
    QCOMPARE(resultWhenSignalled, ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // All three ways must also hide the box.
    QVERIFY(!box.isVisible());
}

void TestConfirmations::deleteBoxShowAnswers()
{
    QPoint placed;
    // Records where show() placed the box before answering it with Delete.
    DialogRunner::setNextAnswer([&placed](QDialog *dialog) {
        placed = dialog->pos();
        dialog->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn"))->click();
    });
    // The static show() returns true for Delete; with a 700-tall window and a 722-tall box,
    // centring puts the box (722 - 700) / 2 = 11 pixels higher.
    QVERIFY(DeleteMessageBox::show(QStringLiteral("Delete all?"), m_main));
    // Centred on the main window: 11 pixels above its top, being 22 taller.
    QCOMPARE(placed, m_main->pos() + QPoint(0, -11));
    DialogRunner::setNextAnswer(
        [](QDialog *dialog) { dialog->findChild<QPushButton *>(QStringLiteral("cancelBtn"))->click(); });
    // Cancel makes show() return false.
    QVERIFY(!DeleteMessageBox::show(QStringLiteral("Delete all?"), m_main));
    // The boxes of show() do not pile up under the main window.
    QVERIFY(m_main->findChildren<DeleteMessageBox *>().isEmpty());
}

QTEST_MAIN(TestConfirmations)
#include "TestConfirmations.moc"
