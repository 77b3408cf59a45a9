#pragma once

// The footer under a result list: a spinner while the next page of results loads, a "Retry" button after loading
// a page failed. It holds no search state; the search page shows, hides and switches it. GUI thread only.

#include <QWidget>

class Button;
class QLabel;
class StdLoading;

class SearchListNextWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchListNextWd)

public:
    explicit SearchListNextWd(QWidget *parent = nullptr);

    void startLoading();
    void stopLoading();
    // true also hides the footer; false changes nothing on screen.
    void setNothing(bool nothing);
    bool isNothing() const { return m_nothing; }

signals:
    void sRetry();

public slots:
    void onRetryBtnClicked();
    void onRetryBtnEnter();
    void onRetryBtnLeave();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setRetryLook(bool hovered);

    StdLoading *m_loadingLabel;
    Button *m_retryBtn;
    QLabel *m_retryBtnIcon;
    QLabel *m_retryBtnTitle;
    bool m_nothing = false;
};
