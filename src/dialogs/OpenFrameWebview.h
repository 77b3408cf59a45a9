#pragma once

// A web page in a framed, draggable, frameless window with a close button. The first loadUrl makes its one view;
// later ones keep that page and only restyle the window. Its X closes the window and ends the view; closed any
// other way the window is only hidden and its view stays, ready to be shown again. Only a page of the
// application's own origin gets the page bridge.

#include "dialogs/DraggableWebDialog.h"

class CefViewWidget;
class QFrame;
class QPushButton;

class OpenFrameWebview : public DraggableWebDialog
{
    Q_OBJECT

public:
    OpenFrameWebview(QWidget *parent, bool standalone);
    ~OpenFrameWebview() override;

    // The page code its view carries.
    static constexpr int kCustomPageId = 1024;

    CefViewWidget *view() const { return m_view; }
    QPushButton *closeButton() const { return m_closeBtn; }
    bool isStandalone() const { return m_standalone; }

public slots:
    void loadUrl(const QString &url, bool backgroundTrans);
    void onCloseBtnClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QFrame *m_frame;
    QWidget *m_webView;
    QWidget *m_nav;
    QPushButton *m_closeBtn;
    bool m_standalone;
    CefViewWidget *m_view = nullptr;
};
