#pragma once

// One tile of the popular-sites block: a site's icon and name; pressing it opens the site in the in-app site
// browser, in the current tab. GUI thread only.

#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

class MusicHomeSite final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MusicHomeSite)

public:
    explicit MusicHomeSite(QWidget *parent = nullptr);

    void setName(const QString &name);
    void setUrl(const QString &url);
    // Shows the default icon and asks the picture service for the site's icon.
    void setIcon(const QString &iconUrl);

    QString name() const;
    QString url() const { return m_url; }
    int iconRequestId() const { return m_iconRequestId; }
    QLabel *iconLabel() const { return m_icon; }
    QPushButton *button() const { return m_button; }

private slots:
    void onBtnClicked();
    void onUpdateImage(int callbackId, const QImage &img);

private:
    QPushButton *m_button;
    QLabel *m_icon;
    QLabel *m_title;
    int m_iconRequestId = -1;
    QString m_url;
};
