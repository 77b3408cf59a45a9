// The self-closing notices: placement in the caller's rectangle, elision, time-outs, modal runs, and that a closed
// notice is gone.

#include "common/TextFormat.h"
#include "dialogs/AutoCloseFailedBox.h"
#include "dialogs/AutoCloseMessageBox.h"
#include "dialogs/DialogRunner.h"
#include "support/Screenshots.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace
{
// Scans every top-level widget and keeps those that qobject_cast accepts as Notice, in the order
// QApplication lists them. The tests use it to count the notices that are open.
template <typename Notice>
QList<Notice *> openNotices()
{
    QList<Notice *> notices;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *notice = qobject_cast<Notice *>(widget)) {
            notices << notice;
        }
    }
    return notices;
}
} // namespace

class TestNotices : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void cleanup();
    void placement_data();
    void placement();
    void elidesInTheMiddle();
    void modalShowRunsUntilClosed();
    void timeOutsCloseAndDelete();
    void twoNoticesBothShow();
    void timerDiesWithTheNotice();
};

// Deletes every dialog left at top level, so each test's openNotices counts only the notices that
// test opened.
void TestNotices::cleanup()
{
    DialogRunner::clearAnswers();
    // topLevelWidgets() returns a list that deleting a widget during the loop does not change.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog *>(widget)) {
            delete widget;
        }
    }
}

void TestNotices::placement_data()
{
    QTest::addColumn<bool>("alignLeft");
    QTest::newRow("centred") << false;
    QTest::newRow("left") << true;
}

void TestNotices::placement()
{
    QFETCH(bool, alignLeft);
    const QRect area(100, 200, 600, 400);
    const QString text = QStringLiteral("Share link copied.");
    // With false as the last argument, show() returns while the notice stays open, unlike the
    // default call in modalShowRunsUntilClosed. The zeros leave the width limit and the time-out
    // at their defaults.
    AutoCloseMessageBox::show(text, area, nullptr, 0, 0, alignLeft, false);
    const QList<AutoCloseMessageBox *> notices = openNotices<AutoCloseMessageBox>();
    QCOMPARE(notices.size(), 1);
    AutoCloseMessageBox *notice = notices.first();
    QVERIFY(notice->isVisible());
    // The property is read back as a string and must read "true".
    QCOMPARE(notice->property("m_bNoUseMaskLayer").toString(), QStringLiteral("true"));
    QCOMPARE(notice->textLabel()->text(), text);
    // The notice's width is the text's pixel width plus 68.
    const int w = format_text_width(text, AutoCloseMessageBox::textFont()) + 68;
    // A notice 32 pixels high is centred in the area: 200 + (400 - 32) / 2 = 384.
    QCOMPARE(notice->y(), 200 + (400 - 32) / 2);
    // Centred, the x is 100 + (600 - w) / 2, so w = 200 gives 300; aligned left, the notice starts
    // at the area's left edge, 100.
    QCOMPARE(notice->x(), alignLeft ? 100 : 100 + (600 - w) / 2);
    TestSupport::saveScreenshot(notice, QStringLiteral("dialogs-notice-success"));

    AutoCloseFailedBox::show(QStringLiteral("Failed to copy."), area, nullptr, false);
    AutoCloseFailedBox *failed = openNotices<AutoCloseFailedBox>().value(0);
    QVERIFY(failed);
    // setMsgText returns the width it gives the box, and the same text yields the same width used
    // for placement.
    const int fw = failed->setMsgText(QStringLiteral("Failed to copy."));
    // The failure box is 42 pixels high, so its y is 200 + (400 - 42) / 2 = 379.
    QCOMPARE(failed->pos(), QPoint(100 + (600 - fw) / 2, 200 + (400 - 42) / 2));
    TestSupport::saveScreenshot(failed, QStringLiteral("dialogs-notice-failure"));
}

void TestNotices::elidesInTheMiddle()
{
    const QString text = QStringLiteral("A very long title of a downloaded video that does not fit on one line at all");
    // The fourth argument, 200, caps the text's width in pixels.
    AutoCloseMessageBox::show(text, QRect(0, 0, 800, 600), nullptr, 200, 0, false, false);
    AutoCloseMessageBox *notice = openNotices<AutoCloseMessageBox>().value(0);
    QVERIFY(notice);
    const QString shown = notice->textLabel()->text();
    // U+2026 is the ellipsis that marks the cut text, while the beginning of the text is kept.
    QVERIFY(shown.contains(QChar(0x2026)));
    QVERIFY(shown.startsWith(QStringLiteral("A very")));
    // The shortened text fits within the 200 pixel cap.
    QVERIFY(format_text_width(shown, AutoCloseMessageBox::textFont()) <= 200);
}

void TestNotices::modalShowRunsUntilClosed()
{
    QString seen;
    QPointer<QDialog> asked;
    DialogRunner::setNextAnswer([&](QDialog *dialog) {
        asked = dialog;
        seen = dialog->findChild<QLabel *>(QStringLiteral("msgText"))->text();
        QVERIFY(dialog->isVisible());
        // Closing the notice ends show()'s modal run.
        dialog->close();
    });
    AutoCloseMessageBox::show(QStringLiteral("Saved."), QRect(0, 0, 400, 300), nullptr);
    QCOMPARE(seen, QStringLiteral("Saved."));
    // Zero pending answers shows that the queued answer was used by this notice.
    QCOMPARE(DialogRunner::pendingAnswers(), 0);
    // A modal notice is gone once show() returns.
    QVERIFY(asked.isNull());

    // Without an answer the real loop runs until the notice's own timer closes it.
    QElapsedTimer clock;
    clock.start();
    // A 300 ms time-out with no queued answer. Requiring only 250 ms leaves 50 ms of slack for
    // timer precision.
    AutoCloseMessageBox::show(QStringLiteral("Saved."), QRect(0, 0, 400, 300), nullptr, 0, 300);
    QVERIFY(clock.elapsed() >= 250);
    // Closing by its own timer also deletes the notice, so no notice remains.
    QVERIFY(openNotices<AutoCloseMessageBox>().isEmpty());
}

void TestNotices::timeOutsCloseAndDelete()
{
    QPointer<AutoCloseMessageBox> quick = new AutoCloseMessageBox(nullptr, 800);
    QPointer<AutoCloseMessageBox> standard = new AutoCloseMessageBox(nullptr, 0);
    QPointer<AutoCloseFailedBox> failed = new AutoCloseFailedBox(nullptr);
    // QDialog::show is named because the class's own show overloads hide the base one.
    quick->QDialog::show();
    standard->QDialog::show();
    failed->QDialog::show();
    // Each notice owns a QTimer child named closeTimer that carries its time-out.
    QCOMPARE(quick->findChild<QTimer *>(QStringLiteral("closeTimer"))->interval(), 800);
    QCOMPARE(standard->findChild<QTimer *>(QStringLiteral("closeTimer"))->interval(), 2500);
    QCOMPARE(failed->findChild<QTimer *>(QStringLiteral("closeTimer"))->interval(), 2500);
    QTRY_VERIFY_WITH_TIMEOUT(quick.isNull(), 2000);
    QVERIFY(standard && failed);
    // 4000 ms covers the 2500 ms time-out plus delay in the event loop.
    QTRY_VERIFY_WITH_TIMEOUT(standard.isNull() && failed.isNull(), 4000);
}

void TestNotices::twoNoticesBothShow()
{
    AutoCloseMessageBox::show(QStringLiteral("First"), QRect(0, 0, 400, 300), nullptr, 0, 0, false, false);
    AutoCloseMessageBox::show(QStringLiteral("Second"), QRect(0, 0, 400, 300), nullptr, 0, 0, false, false);
    const QList<AutoCloseMessageBox *> notices = openNotices<AutoCloseMessageBox>();
    // A second notice does not replace the first; both stay open side by side.
    QCOMPARE(notices.size(), 2);
    for (AutoCloseMessageBox *notice : notices) {
        QVERIFY(notice->isVisible());
    }
}

void TestNotices::timerDiesWithTheNotice()
{
    // On the heap so it can be deleted while the notice, its child, is still open.
    auto *parent = new QWidget;
    parent->show();
    AutoCloseMessageBox::show(QStringLiteral("Gone"), QRect(0, 0, 400, 300), parent, 0, 100, false, false);
    // Deleting the parent also deletes the child notice, along with its close timer.
    delete parent;
    // Nothing fires on the destroyed notice; the event loop runs past its time-out without trouble.
    QTimer later;
    later.setSingleShot(true);
    QSignalSpy passed(&later, &QTimer::timeout);
    // 200 ms is past the notice's 100 ms time-out, so any timer that survived would have fired by
    // then.
    later.start(200);
    QVERIFY(passed.wait());
    QVERIFY(openNotices<AutoCloseMessageBox>().isEmpty());
}

QTEST_MAIN(TestNotices)
#include "TestNotices.moc"
