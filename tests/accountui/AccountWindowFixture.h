#pragma once

// What the account window tests share: the program's objects with the session relaying its login through the
// engine wrapper, short delays, a host window the windows open over, a loopback account service per test that knows
// one account, the window under test, and the clean-up that leaves the next test logged out and with nothing
// remembered. Each test class owns one and calls it from initTestCase, init, cleanup and cleanupTestCase.

#include "app/AppObjects.h"
#include "support/AccountTestService.h"
#include "support/LogCapture.h"

#include <QPointer>
#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>

class QDialog;
class QLabel;
class QLineEdit;

class AccountWindowFixture
{
public:
    // The account every test's service knows (a plain constant, so the tests' own constants may copy it).
    static constexpr const char kEmail[] = "ann@example.com";

    // initTestCase: false when the program's objects or the host window could not be made.
    bool setUp();
    // cleanupTestCase.
    void tearDown();
    // init: a new service that knows `account` under `email`; with logIn the session then logs in with it.
    bool startService(const TestSupport::AccountTestService::Account &account,
        bool logIn = false,
        const QString &email = QLatin1String(kEmail));
    // cleanup: the window goes, the session logs out, the remembered login and notices are emptied, and the service
    // stops. It fails the test when a password, token or client key that reached the service was logged (account
    // debug lines are on while a test runs).
    void cleanup();

    // Makes the window over the host and shows it; nullptr when it was not shown.
    template <class Window>
    Window *open()
    {
        auto *window = new Window(m_host.get());
        m_window = window;
        window->show();
        return QTest::qWaitForWindowExposed(window) ? window : nullptr;
    }
    QDialog *window() const { return m_window; }
    // Deletes the window, so that the next open() makes a fresh one.
    void close();

    TestSupport::AccountTestService &service() { return *m_service; }
    QLabel *label(const QString &name) const;
    QLineEdit *field(const QString &name) const;
    void click(const QString &button) const;
    // Saves the window as "<prefix>-<data tag>" (blanks and ": " as "-"); without a prefix, as the data tag.
    void screenshotOfRow(const QString &prefix = QString()) const;

private:
    std::unique_ptr<AppObjects> m_objects;
    std::unique_ptr<TestSupport::AccountTestService> m_service;
    std::unique_ptr<TestSupport::LogCapture> m_log;
    std::unique_ptr<QWidget> m_host;
    QPointer<QDialog> m_window;
};
