#pragma once

// A white page saying the network failed, with a Retry button; Retry shows a small spinner and asks the owner to
// load again. The owner calls init() when it hides the page after a successful load.

#include <QWidget>

class QLabel;
class QPushButton;
class StdLoading;

class NetworkError : public QWidget
{
    Q_OBJECT

public:
    explicit NetworkError(QWidget *parent = nullptr);
    ~NetworkError() override;

    // Back to idle: the retry spinner hides.
    void init();

    StdLoading *retrySpinner() const { return m_timerLabel; }
    QPushButton *retryButton() const { return m_retryBtn; }

signals:
    void sRetry();

public slots:
    void onRetryButtonClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void placeTexts();

    StdLoading *m_timerLabel;
    QLabel *m_background;
    QLabel *m_labelIcon;
    QLabel *m_labelError;
    QLabel *m_labelCheck;
    QPushButton *m_retryBtn;
};
