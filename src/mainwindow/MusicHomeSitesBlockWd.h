#pragma once

// A grid of popular-site tiles, eight a row. The block loads the site list from an endpoint its owner hands it
// with showData, keeps the last good list in the settings store and falls back to it when a request fails, asks
// again every 6 minutes while it is not hidden, and says whether it has something to show. GUI thread only.
//
// The list (HomeSitesJson) is an object whose keys are interface-language codes ("en" the fallback) and whose
// values are arrays of {"name", "url", "icon"}; the endpoint answers {"data": <list>, ...}.

#include <QJsonObject>
#include <QString>
#include <QTimer>
#include <QWidget>

class QGridLayout;

class MusicHomeSitesBlockWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MusicHomeSitesBlockWd)

public:
    static constexpr int kRefreshMs = 360000;
    static constexpr int kSitesPerRow = 8;

    explicit MusicHomeSitesBlockWd(QWidget *parent = nullptr);
    ~MusicHomeSitesBlockWd() override;

    // Sets the endpoint, shows the cached list at once when there is a valid one, then asks for a fresh list.
    void showData(const QString &url);
    // Rebuilds the tiles from a site list, in the interface language or else in English.
    void parseJsonData(const QJsonObject &siteData);

    QJsonObject siteData() const { return m_siteData; }
    bool isRequestPending() const { return m_requestPending; }
    int requestId() const { return m_requestId; }
    QTimer *refreshTimer() { return &m_timer; }
    QGridLayout *grid() const { return m_grid; }

public slots:
    // Sends the request, unless one is pending or the block is hidden.
    void getData();

signals:
    // Neither the answer nor the cache gave a list.
    void sShowNetworkError();
    // A list was applied.
    void sHideNetworkError();

private slots:
    void onTimeout();
    void onPerformRemoteUrl(int callbackId, int httperror, const QString &response);

private:
    QTimer m_timer;
    QJsonObject m_siteData;
    int m_requestId = -1;
    QString m_url;
    bool m_requestPending = false;
    QGridLayout *m_grid;
};
