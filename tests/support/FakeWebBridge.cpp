#include "FakeWebBridge.h"

#include "FakeCefViewBackend.h"
#include "qcef/QCefConfig.h"
#include "qcef/QCefContext.h"
#include "web/CefBridge.h"

#include <QApplication>

namespace TestSupport
{

FakeWebBridge::FakeWebBridge()
{
    FakeCefViewBackend::install();
    QCefConfig config;
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    CefBridge::initCefBridge(nullptr);
}

FakeWebBridge::~FakeWebBridge()
{
    delete CefBridge::Instance();
    delete m_context;
    FakeCefViewBackend::uninstall();
}

} // namespace TestSupport
