#include "web/CefBridge.h"

#include <QLoggingCategory>
#include <QMutexLocker>

namespace
{
Q_LOGGING_CATEGORY(lcCefBridge, "app.web")
} // namespace

CefBridge *CefBridge::s_instance = nullptr;

void CefBridge::initCefBridge(QObject *parent)
{
    if (!s_instance) {
        s_instance = new CefBridge(parent);
    }
}

CefBridge *CefBridge::Instance()
{
    return s_instance;
}

CefBridge::CefBridge(QObject *parent)
    : QObject(parent)
{
}

void CefBridge::changeLanguage(const QString &code)
{
    m_language = code.isEmpty() ? QStringLiteral("en") : code;
}

void CefBridge::deleteLaters()
{
    QMutexLocker locker(&m_siteViewsLock);
    qCDebug(lcCefBridge) << "deleting" << m_siteViews.size() << "site views";
    for (const QPointer<QObject> &view : qAsConst(m_siteViews)) {
        if (view) {
            view->deleteLater();
        }
    }
    m_siteViews.clear();
}
