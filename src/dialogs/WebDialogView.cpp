/*
 * Creates and ends the browser views of the web dialogs. createView decides by the address's
 * origin whether a view is bound to CefBridge, and releaseView undoes exactly that binding.
 */
#include "dialogs/WebDialogView.h"

#include "common/CommonLog.h"
#include "config/AppUrl.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/WebAppScheme.h"
#include "widgets/WidgetsLog.h"

#include <QUrl>

namespace web_dialog
{

bool isAppPage(const QString &url)
{
    return WebAppScheme::isOnOrigin(QUrl(url), AppUrl::Instance()->jsServer());
}

CefViewWidget *createView(const QString &url, QCefSetting &setting, int customPageId, QWidget *parent)
{
    const bool appPage = isAppPage(url);
    CefBridge *bridge = CefBridge::Instance();
    // Only the application's own pages may read the clipboard.
    setting.setJavascriptAccessClipboard(appPage);
    auto *view = new CefViewWidget(url, &setting, customPageId, parent);
    // With no bridge instance, even an application page gets a plain view, though it was still
    // granted the clipboard.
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
    // A view goes through the bridge only if the bridge holds this very view under its page id;
    // anything else is simply deleted later.
    if (bridge && bridge->getAppPage(view->getPageId(), customPageId) == view) {
        bridge->closeAppPage(view->getPageId(), customPageId);
        return;
    }
    view->deleteLater();
}

} // namespace web_dialog
