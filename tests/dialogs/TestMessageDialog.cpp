// The message dialog: answers per button on both button pages, placement over the parent, the wrapped text that
// grows the dialog, the keys, and a click on a text without a link.

#include "config/InitSkin.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/MessageDialog.h"
#include "support/OpenedUrls.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/StdLabel.h"

#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

class TestMessageDialog : public QObject
{
    Q_OBJECT

public:
    // Runs before QTEST_MAIN creates the application object, so the test environment is in place
    // before Qt starts.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    // Drops any queued answer a test set up but no dialog used, so it cannot answer the next
    // test's dialog.
    void cleanup() { DialogRunner::clearAnswers(); }
    void answers_data();
    void answers();
    void centredOverParent();
    void longTextGrowsTheDialog();
    void otherEntryPoints();
    void keysAndTextClicks();

private:
    std::unique_ptr<AppObjects> m_objects;
    // Collects, in its opened list, the URLs handed over for the http, https and mailto schemes;
    // the tests read that list to see what a click on the text sent out.
    TestSupport::OpenedUrls m_urls{{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto")}};
};

void TestMessageDialog::initTestCase()
{
    // Built once for the whole run and held until the test object is destroyed.
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
}

void TestMessageDialog::answers_data()
{
    // Each row gives the button page, the object name of the button to click, and what
    // information() must return; only the change button on page 0 and the OK button on page 1
    // accept.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("page 0, change") << 0 << QStringLiteral("tryBtn") << true;
    QTest::newRow("page 0, cancel") << 0 << QStringLiteral("cancelBtn") << false;
    QTest::newRow("page 0, close") << 0 << QStringLiteral("closeBtn") << false;
    QTest::newRow("page 1, OK") << 1 << QStringLiteral("okBtn") << true;
    QTest::newRow("page 1, close") << 1 << QStringLiteral("closeBtn") << false;
}

void TestMessageDialog::answers()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(bool, accepted);
    QString name;
    QString tryText;
    QString cancelText;
    int shownPage = -1;
    Qt::WindowModality modality = Qt::NonModal;
    // The answer runs while information() shows the dialog. It copies what it sees into locals so
    // the comparisons run in the test function after information() returns.
    DialogRunner::setNextAnswer([&](QDialog *dialog) {
        auto *message = static_cast<MessageDialog *>(dialog);
        name = dialog->objectName();
        tryText = message->getTryBtn()->text();
        cancelText = message->cancelButton()->text();
        shownPage = message->buttonPages()->currentIndex();
        modality = dialog->windowModality();
        // Only the first row saves a screenshot, so one image of page 0 is written per run.
        if (page == 0 && button == QLatin1String("tryBtn")) {
            TestSupport::saveScreenshot(dialog, QStringLiteral("dialogs-messagedialog"));
        }
        // Looked up by object name, so the row's button must exist on the page that row shows.
        dialog->findChild<QPushButton *>(button)->click();
    });
    // Returns whether the dialog was accepted; a nullptr parent leaves the dialog without an owner
    // window, and the fifth argument becomes its object name.
    const bool result = MessageDialog::information(
        QStringLiteral("<html><p>Current download folder:<br/>/home/user/Downloads/Korvane/</p></html>"),
        QStringLiteral("Change"),
        nullptr,
        page,
        QStringLiteral("firstChangePathDlg"),
        QStringLiteral("Cancel"),
        false);
    QCOMPARE(result, accepted);
    QCOMPARE(name, QStringLiteral("firstChangePathDlg"));
    QCOMPARE(tryText, QStringLiteral("Change"));
    QCOMPARE(cancelText, QStringLiteral("Cancel"));
    QCOMPARE(shownPage, page);
    // Page 0 runs application-modal; page 1 stays non-modal.
    QCOMPARE(modality, page == 0 ? Qt::ApplicationModal : Qt::NonModal);
}

void TestMessageDialog::centredOverParent()
{
    QWidget parent;
    parent.setGeometry(200, 150, 900, 600);
    parent.show();
    // Waits until the parent is really on screen, so that mapToGlobal below gives its placed
    // position.
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QRect placed;
    DialogRunner::setNextAnswer([&placed](QDialog *dialog) {
        placed = dialog->geometry();
        // Rejecting ends the run, and information() returns right after the geometry is recorded.
        dialog->reject();
    });
    MessageDialog::information(
        QStringLiteral("Saved."), QStringLiteral("OK"), &parent, 1, QStringLiteral("saved"), QString(), true);
    const QPoint origin = parent.mapToGlobal(QPoint(0, 0));
    // The parent's centre is its origin plus half of 900 by 600, which is (450, 300). One pixel of
    // slack covers odd dialog sizes; for example, width 361 puts the centre at x + 180.
    QVERIFY(qAbs(placed.center().x() - (origin.x() + 450)) <= 1);
    QVERIFY(qAbs(placed.center().y() - (origin.y() + 300)) <= 1);
}

void TestMessageDialog::longTextGrowsTheDialog()
{
    const QString text = QStringLiteral("A message long enough to wrap over several lines inside the fixed width of "
                                        "the text, so that the dialog must grow downwards to show all of it once it "
                                        "has been laid out by the event loop, and not be cut off at the bottom.");
    MessageDialog dialog(text, nullptr, 1, false);
    // Height before the first layout pass, measured to show that the dialog grows once it is
    // shown.
    const int before = dialog.height();
    dialog.show();
    // The label keeps a fixed width of 328, so the long text can only wrap into more lines and
    // make the label taller.
    QCOMPARE(dialog.messageLabel()->width(), 328);
    QVERIFY(dialog.messageLabel()->wordWrap());
    // Polled, because the growth happens only after the event loop has laid out the wrapped text.
    QTRY_VERIFY(dialog.height() > before);
    // heightForWidth(328) is the height the wrapped text needs at that width; a label at least
    // that tall cuts off no line.
    QVERIFY(dialog.messageLabel()->height() >= dialog.messageLabel()->heightForWidth(328));
}

void TestMessageDialog::otherEntryPoints()
{
    // The three-argument information() opens page 1 with the given text on its OK button, and an
    // accepted run returns true.
    DialogRunner::setNextAnswer([](QDialog *dialog) {
        auto *message = static_cast<MessageDialog *>(dialog);
        QCOMPARE(message->buttonPages()->currentIndex(), 1);
        QCOMPARE(message->okButton()->text(), QStringLiteral("Retry"));
        message->okButton()->click();
    });
    QVERIFY(MessageDialog::information(QStringLiteral("Failed."), QStringLiteral("Retry"), nullptr));

    QPointer<MessageDialog> linked = MessageDialog::information(
        QStringLiteral("<a href=\"#\">Help</a>"), QUrl(QStringLiteral("https://example.test/faq")), nullptr, 1);
    QVERIFY(linked->isVisible());
    // A click anywhere on the message text opens the URL given to information().
    QTest::mouseClick(linked->messageLabel(), Qt::LeftButton);
    QCOMPARE(m_urls.opened.last(), QUrl(QStringLiteral("https://example.test/faq")));
    // The page can be switched and the cancel text replaced after the dialog is already showing.
    linked->setCurrentPage(0, QStringLiteral("Try again?"));
    linked->setCancelText(QStringLiteral("Later"));
    QCOMPARE(linked->buttonPages()->currentIndex(), 0);
    QCOMPARE(linked->cancelButton()->text(), QStringLiteral("Later"));
    linked->getTryBtn()->click();
    // Polled, because the dialog is deleted some time after the click rather than within it.
    QTRY_VERIFY(linked.isNull());
    // Emptied so that the next test starts with no recorded URL.
    m_urls.opened.clear();
}

void TestMessageDialog::keysAndTextClicks()
{
    MessageDialog dialog(QStringLiteral("Saved."), nullptr, 0, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // None of Escape, Return and Enter closes this dialog, so it must still be visible after all
    // three keys.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(&dialog, key);
    }
    QVERIFY(dialog.isVisible());

    QTest::mouseClick(dialog.messageLabel(), Qt::LeftButton);
    // With no link set, a click on the text opens nothing.
    QVERIFY(m_urls.opened.isEmpty());
    dialog.setOpenExternalLink(QUrl(QStringLiteral("https://example.test/help")));
    QTest::mouseClick(dialog.messageLabel(), Qt::LeftButton);
    QCOMPARE(m_urls.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.test/help"))});
    // Other schemes never leave the program.
    dialog.setOpenExternalLink(QUrl(QStringLiteral("file:///etc/passwd")));
    QTest::mouseClick(dialog.messageLabel(), Qt::LeftButton);
    // The size stays 1 because the file URL is not added to the list.
    QCOMPARE(m_urls.opened.size(), 1);
}

// QTEST_MAIN builds the application, calls initMain first and runs the private slots. The moc
// include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestMessageDialog)
#include "TestMessageDialog.moc"
