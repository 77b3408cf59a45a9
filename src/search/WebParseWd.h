#pragma once

// The parse panel the site page shows beside its view. This version keeps the address it was given and says
// which panel it is; the parse panel's own work replaces it.

#include <QFrame>
#include <QString>

class QLabel;

class WebParseWd final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebParseWd)

public:
    explicit WebParseWd(QWidget *parent = nullptr);

    // A new address shows the panel and is kept; the same address again does nothing.
    void setUrl(const QString &url);
    QString url() const { return m_url; }

signals:
    void sHideWd();
    void sHideAndStopParse();

private:
    QString m_url;
    QLabel *m_urlLabel;
};
