#pragma once

// A web page laid over the whole main window and run modally, opened when one of the application's pages asks
// for a pop-up page. Its X shows while the page loads; a failed load closes it, and the page closes it with the
// message "main-full-page-close". Only a page of the application's own origin gets the page bridge.

#include "dialogs/DraggableWebDialog.h"
#include "web/CefBridge.h"

#include <QJsonValue>
#include <QRect>

class CefViewWidget;
class QPushButton;

class FullFrameWebview : public DraggableWebDialog
{
    Q_OBJECT

public:
    explicit FullFrameWebview(QWidget *parent = nullptr);
    ~FullFrameWebview() override;

    CefViewWidget *view() const { return m_view; }
    QPushButton *closeButton() const { return m_closeBtn; }

public slots:
    // Creates the view for the address; called once per dialog.
    void loadUrl(const QString &url, bool backgroundTrans, PAGE_TYPE pageType = PAGE_FULL_WINDOW_WEB);
    void onWebJsNotify(const QString &key, const QJsonValue &value);
    void onWebviewLoadFinish(bool ok);
    void onCloseBtnClicked();
    void onMainWindowSizeChange(QRect geo);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_nav;
    QPushButton *m_closeBtn;
    QWidget *m_webView;
    int m_pageType = PAGE_FULL_WINDOW_WEB;
    CefViewWidget *m_view = nullptr;
};
