#pragma once

// The program as its start-up builds it, for a road test in a real window: the process-wide objects (secrets in an
// in-memory keychain), the edition, the browser runtime with the program's own settings, the style sheet and fonts,
// the media engine, the page bridge, the account session and the main window, shown on the test's display.
// A road drives it through its widgets and ends it through the window's close button.

#include "app/AppObjects.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class MainWindow;
class QCefContext;
class QComboBox;
class QWidget;

namespace Road
{

// For the test's initMain(): its own folders, and what must be set before the application object.
void initMain();

class Program
{
public:
    Program();
    // Frees what start() made, in the program's order, whether or not quit() ran.
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Builds and shows the window; false with a reason when a step failed.
    bool start(QString *error);
    MainWindow *window() const { return m_window.get(); }
    // The window's child of that object name and type, as the program names its widgets.
    template <class T>
    T *find(const char *name) const
    {
        QObject *top = windowObject();
        return top ? top->findChild<T *>(QLatin1String(name)) : nullptr;
    }

    // Closes the window through its close button; the close sequence runs to its last step, which here stops the
    // engine and the site views but leaves the test's event loop running. False when it did not end.
    bool quit();

private:
    QObject *windowObject() const;

    std::unique_ptr<AppObjects> m_objects;
    std::unique_ptr<QCefContext> m_context;
    std::unique_ptr<MainWindow> m_window;
    bool m_ended = false;
};

// Saves what the screen shows over the window (its popups and dialogs with it) as
// build/screenshots/road-<name>.png; returns the file, or an empty string when it could not be written.
QString screenshot(QWidget *window, const QString &name);

// What the screen shows over `area` of `widget` (all of it when empty), once every window has drawn what it holds
// now; a road waits on it for what a user waits for, such as a web page's pictures and text. Null when the screen
// could not be read.
QImage shown(QWidget *widget, const QRect &area = QRect());
// How many pixels of `picture` pass `test`.
int countPixels(const QImage &picture, const std::function<bool(const QColor &)> &test);

// Calls `act` with the modal dialog of class T once it is on the screen, from inside the dialog's own event loop,
// so a click that opens a dialog with exec() can be followed by clicks in it. The dialog must be opened by what the
// caller does next; done() tells whether `act` ran.
class ModalHandler
{
public:
    ModalHandler(const char *className, std::function<void(QWidget *)> act);
    bool done() const { return m_done; }

private:
    void poll();

    QByteArray m_className;
    std::function<void(QWidget *)> m_act;
    QTimer m_timer;
    QElapsedTimer m_age;
    bool m_done = false;
};

// Clicks `widget` (at `pos`, its middle by default) as a user can: false, with the reason logged, when it is hidden,
// disabled, or under a modal window other than its own, which a test's click would reach but a user's would not.
bool click(QWidget *widget, const QPoint &pos = QPoint());

// Picks an entry of a closed combo box as a user does with the keyboard: focus, then type the entry's start.
bool chooseByKeys(QComboBox *combo, const QString &text);

} // namespace Road
