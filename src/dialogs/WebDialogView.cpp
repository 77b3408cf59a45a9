#include "dialogs/WebDialogView.h"

#include "common/CommonLog.h"
#include "config/AppUrl.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "widgets/WidgetsLog.h"

#include <QUrl>

namespace web_dialog
{

namespace
{
int portOf(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.port(scheme == QLatin1String("https") ? 443 : 80);
}
} // namespace

bool isAppPage(const QString &url)
{
    const QUrl page(url);
    const QUrl app(AppUrl::Instance()->jsServer());
    const QString scheme = page.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http")) {
        return false;
    }
    return !app.host().isEmpty() && scheme == app.scheme().toLower()
        && page.host().compare(app.host(), Qt::CaseInsensitive) == 0 && portOf(page) == portOf(app);
}

CefViewWidget *createView(const QString &url, QCefSetting &setting, int customPageId, QWidget *parent)
{
    const bool appPage = isAppPage(url);
    CefBridge *bridge = CefBridge::Instance();
    // Only the application's own pages may read the clipboard.
    setting.setJavascriptAccessClipboard(appPage);
    auto *view = new CefViewWidget(url, &setting, customPageId, parent);
    if (appPage && bridge) {
        view->setPageId(bridge->newWebSiteViewPage(false));
        QObject::connect(view, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
        bridge->addAppPage(view);
    } else {
        qCInfo(lcWidgets) << "[web dialog] not an application page, shown without the bridge:" << loggable_url(url);
    }
    return view;
}

void releaseView(CefViewWidget *view, int customPageId)
{
    if (!view) {
        return;
    }
    CefBridge *bridge = CefBridge::Instance();
    if (bridge && bridge->getAppPage(view->getPageId(), customPageId) == view) {
        bridge->closeAppPage(view->getPageId(), customPageId);
        return;
    }
    view->deleteLater();
}

} // namespace web_dialog
