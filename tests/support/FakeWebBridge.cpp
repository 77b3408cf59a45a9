/*
 * Installs the fake engine before making the browser context so its views use it, and tears down
 * in reverse order: the bridge it made, if any, then the context, then the real engine's factory.
 */
#include "FakeWebBridge.h"

#include "FakeCefViewBackend.h"
#include "qcef/QCefConfig.h"
#include "qcef/QCefContext.h"
#include "web/CefBridge.h"

#include <QApplication>

namespace TestSupport
{

FakeWebBridge::FakeWebBridge(Bridge bridge)
    : m_ownsBridge(bridge == Bridge::Own)
{
    FakeCefViewBackend::install();
    QCefConfig config;
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    if (m_ownsBridge) {
        CefBridge::initCefBridge(nullptr);
    }
}

FakeWebBridge::~FakeWebBridge()
{
    if (m_ownsBridge) {
        delete CefBridge::Instance();
    }
    delete m_context;
    FakeCefViewBackend::uninstall();
}

} // namespace TestSupport
