#pragma once

// The panel a search page shows in place of its result list when a search answer needs a site login: a login page
// that explains why and offers "Login", and a no-access page for content a login cannot reach. It only shows texts
// and reports the button; the page decides which page and texts to show and what a login does. GUI thread only.

#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;

class RequestLoginWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RequestLoginWd)

public:
    explicit RequestLoginWd(QWidget *parent = nullptr);

    void switchLoginPage(bool login);
    bool isLoginPage() const;
    void setLoginWdTitle(QString title);
    void setPrivateContent(QString first, QString second);
    // The short-video edition's texts; every other edition keeps the form's.
    void setNormalContent();
    void showMixcloudLab(bool show);

signals:
    void sLogin();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QStackedWidget *m_stackedWidget;
    QLabel *m_loginTitle;
    QLabel *m_loginFirst;
    QLabel *m_loginSecond;
    QLabel *m_mixcloudLab;
    QPushButton *m_loginBtn;
    QLabel *m_noAccessTitle;
    QLabel *m_noAccessFirst;
    QLabel *m_noAccessSecond;
};
