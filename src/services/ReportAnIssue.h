#pragma once

// The issue-report form a failed download opens: the fixed report of the failure (product, system, error code,
// media address, format, quality and, when known, country and city). Sending it needs the maker's feedback
// service; until that is wired in, the form says that nothing is sent. The user's country and city are looked up
// once per run and shared by every form. GUI thread, but for the look-up.

#include <QDialog>
#include <QMutex>
#include <QString>

class QLabel;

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
    QString reportText() const;

    // Returns at once; the look-up's answer reaches the account on the GUI thread.
    static void getCityInfos();

private:
    void showReport();

    int m_errCode = 0;
    QString m_url;
    QString m_format;
    int m_quality = 0;
    QLabel *m_report;

    static QMutex s_locationLock;
    static QString s_country;
    static QString s_city;
};
