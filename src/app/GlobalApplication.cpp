/*
 * Decides once, at construction, whether a "debug" folder sits beside the executable, and in that
 * mode takes the language-switching keys before any widget sees them, telling both the translator
 * and the browser bridge. Also holds two free helpers for reading and trimming the command line.
 */
#include "app/GlobalApplication.h"

#include "config/LinkTranslatorManage.h"
#include "web/CefBridge.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

#include <vector>

bool GlobalApplication::bDebugMode = false;

GlobalApplication::GlobalApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    bDebugMode = QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/debug/")).isDir();
}

GlobalApplication::~GlobalApplication() = default;

bool GlobalApplication::isDebugMode()
{
    return bDebugMode;
}

bool GlobalApplication::notify(QObject *receiver, QEvent *event)
{
    // Each key press in the application passes through here first; a handled one returns true, so
    // no widget receives it.
    if (bDebugMode && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        QString code;
        bool handled = true;
        if (key->key() == Qt::Key_F10) {
            code = LinkTranslatorManage::Instance()->changeNextLanguage();
        } else if (key->key() == Qt::Key_F9) {
            code = LinkTranslatorManage::Instance()->changePrevLanguage();
        } else if (key->key() == Qt::Key_1 && key->modifiers().testFlag(Qt::ControlModifier)) {
            code = QStringLiteral("en");
            LinkTranslatorManage::Instance()->changeLanguage(code);
        } else {
            handled = false;
        }
        if (handled) {
            // The bridge is told only when its instance exists.
            if (CefBridge *bridge = CefBridge::Instance()) {
                bridge->changeLanguage(code);
            }
            return true;
        }
    }
    return QApplication::notify(receiver, event);
}

bool isStartedOnBoot(const QStringList &args)
{
    return args.contains(QStringLiteral("-m"), Qt::CaseSensitive);
}

void filterArgs(int argc, char **argv, int &count, char **&array)
{
    // Process-wide, released at exit.
    static std::vector<QByteArray> kept;
    static std::vector<char *> pointers;
    // A second call clears both vectors, so the array from an earlier call no longer points at
    // valid text.
    kept.clear();
    pointers.clear();
    for (int i = 0; i < argc; ++i) {
        const QByteArray argument = QString::fromLocal8Bit(argv[i]).toLocal8Bit();
        if (argument.startsWith("-active=") || argument.startsWith("-product=") || argument.startsWith("-version=")) {
            continue;
        }
        kept.push_back(argument);
    }
    // Pointers are taken only after every push into kept, since a later push could reallocate and
    // move the stored arrays.
    for (QByteArray &argument : kept) {
        pointers.push_back(argument.data());
    }
    // The nullptr end mirrors argv and is not counted: {"app","-product=x","-m"} gives count 2 and
    // {"app","-m",nullptr}.
    pointers.push_back(nullptr);
    count = int(kept.size());
    array = pointers.data();
}
