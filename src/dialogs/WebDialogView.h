#pragma once

// What the two web-page dialogs share: whether an address belongs to the application's own web pages, and the
// one browser view each hosts. A view of the application's own origin is registered with the page bridge (page
// messages, scripts) and may use the clipboard; any other address gets a plain view that is never registered and
// so never reaches the bridge. The dialog decides when the view goes; this ends it the right way.

#include <QString>

class CefViewWidget;
class QCefSetting;
class QWidget;

namespace web_dialog
{

// True for an http(s) address whose scheme, host and port are those of the application's own pages.
bool isAppPage(const QString &url);

// A view for the address with the page id from the bridge; registered and given clipboard access only for the
// application's own pages. The settings may be adjusted by the caller before (background colour, frame rate).
CefViewWidget *createView(const QString &url, QCefSetting &setting, int customPageId, QWidget *parent);

// Unregisters and destroys a view made by createView.
void releaseView(CefViewWidget *view, int customPageId);

} // namespace web_dialog
