#pragma once

// The issue-report form a failed download opens: the fixed report of the failure (product, system, error code,
// media address, format, quality and, when known, country and city), an optional description and a required contact
// e-mail, posted as a form to the maker's feedback service. The address must be a configured service that
// ServiceUrl::isAllowed accepts; every request has a time limit; a failure of any kind (network, a reply that is not
// a JSON object, an unusable address) re-enables Submit with a message. The user's country and city are looked up
// once per run and shared by every form. GUI thread, but for the look-up.

#include <QDialog>
#include <QMutex>
#include <QPointer>
#include <QString>

class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QPlainTextEdit;
class QPushButton;
class StdLoading;

class ReportAnIssue final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportAnIssue)

public:
    explicit ReportAnIssue(QWidget *parent = nullptr);

    void setErrCodeAndUrl(int code, const QString &url);
    void setFormat(const QString &format);
    void setQuality(int quality);

    int errorCode() const { return m_errCode; }
    QString url() const { return m_url; }
    QString format() const { return m_format; }
    int quality() const { return m_quality; }
    // The report as the form shows it.
    QString reportText() const;
    // The body of the post: the URL-encoded form of the report, the description, the e-mail and the location.
    QByteArray formBody() const;

    // Returns at once; the look-up's answer reaches the account on the GUI thread.
    static void getCityInfos();
    // The location every form reports (set by the look-up).
    static void setLocation(const QString &country, const QString &city);
    // An ordinary e-mail address: letters, digits and . _ % + - (and CJK letters) before the at sign, and a host of
    // at least two dot-separated labels after it.
    static bool isValidEmail(const QString &text);
    static QString reportUrl();

    // Time limit of the post.
    static constexpr int kTransferTimeoutMs = 30000;

protected:
    void changeEvent(QEvent *event) override;

private:
    void onCloseBtnClicked();
    void onSubmitBtnClicked();
    void onNetworkFinished(QNetworkReply *reply);
    void onSearchEditChanged(const QString &text);
    void reportIssue();
    void setSubmitActive(bool active);
    void showReport();
    void showError(const QString &text);
    void endSending();
    void retranslate();

    int m_errCode = 0;
    QString m_url;
    QString m_format;
    int m_quality = 0;
    QNetworkAccessManager *m_network;
    QPointer<QNetworkReply> m_reply;

    StdLoading *m_spinner;
    QPushButton *m_closeBtn;
    QLabel *m_heading;
    QLabel *m_intro;
    QLabel *m_sentTo;
    QLabel *m_report;
    QLabel *m_describe;
    QPlainTextEdit *m_question;
    QLabel *m_contact;
    QLineEdit *m_email;
    QLabel *m_error;
    QPushButton *m_cancelBtn;
    QPushButton *m_submitBtn;

    static QMutex s_locationLock;
    static QString s_country;
    static QString s_city;
};
