// The floor of the start-up benchmark: a bare Qt window (the program's size) holding one QWebEngineView that loads a
// small local page, the browser runtime's own start. A program of its own that links only Qt and Qt WebEngine, so the
// loader maps what the browser runtime needs and nothing of the program's: the benchmark's own executable links the
// program's libraries and starts as slowly as the program does before its first line runs.
// It prints "main window mapped" on its standard error at the moment the program does: the first turn of the event
// loop after the top-level window's first Expose event.
// Usage: bench_startup_floor PAGE

#include <QApplication>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace
{

// Prints the line once the watched window has been exposed and the event loop turns again (the paint is done).
class FirstExpose final : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (!m_done && event->type() == QEvent::Expose && window && window->isExposed()) {
            m_done = true;
            QTimer::singleShot(0, this, [] { std::fprintf(stderr, "main window mapped\n"); });
        }
        return false;
    }

private:
    bool m_done = false;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_startup_floor PAGE\n");
        return 2;
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *view = new QWebEngineView(&window);
    layout->addWidget(view);
    view->load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    window.resize(1024, 660);
    FirstExpose watcher;
    window.winId();
    window.windowHandle()->installEventFilter(&watcher);
    window.show();
    return app.exec();
}
