/*
 * Fills the popular-sites grid and keeps it current. showData stores the endpoint, shows the list
 * cached in Config at once and calls getData, which sends one request through Brelvox at a time.
 * onPerformRemoteUrl takes the answer that matches the last request id, uses its "data" object or
 * else the cached text, stores the list when it changed and rebuilds the tiles through
 * parseJsonData. A timer calls getData every kRefreshMs, and m_requestPending keeps a second
 * request from starting while one is outstanding.
 */
#include "mainwindow/MusicHomeSitesBlockWd.h"

#include "common/JsonHelpers.h"
#include "config/EditionSettings.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "engine/Brelvox.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/MusicHomeSite.h"

#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSpacerItem>

MusicHomeSitesBlockWd::MusicHomeSitesBlockWd(QWidget *parent)
    : QWidget(parent)
    , m_grid(new QGridLayout(this))
{
    setObjectName(QStringLiteral("MusicHomeSitesBlockWd"));
    resize(681, 424);
    setStyleSheet(QStringLiteral("background-color: #FFFFFF;"));
    setWindowTitle(tr("Home"));
    m_grid->setSpacing(6);
    m_grid->setContentsMargins(0, 0, 0, 0);

    // The timer runs from construction, but getData returns early until showData has set m_url, so
    // ticks before that do nothing; 360000 ms is 6 minutes.
    connect(&m_timer, &QTimer::timeout, this, &MusicHomeSitesBlockWd::onTimeout);
    m_timer.start(kRefreshMs);
    // The engine reports every remote call on this one signal; onPerformRemoteUrl drops answers
    // whose id is not this block's last request.
    connect(Brelvox::Instance(), &Brelvox::sPerformRemoteUrl, this, &MusicHomeSitesBlockWd::onPerformRemoteUrl);
}

MusicHomeSitesBlockWd::~MusicHomeSitesBlockWd()
{
    m_timer.stop();
}

void MusicHomeSitesBlockWd::onTimeout()
{
    getData();
}

void MusicHomeSitesBlockWd::showData(const QString &url)
{
    m_url = url;
    QJsonObject cached;
    const QString text = Config::Instance()->getHomeSitesData();
    // parse_json returns 0 on success. Empty or unparsable cached text leaves the current tiles as
    // they are.
    if (!text.isEmpty() && parse_json(text, &cached) == 0) {
        m_siteData = cached;
        parseJsonData(m_siteData);
    }
    // A fresh list is requested even when the cache was shown. If a request is already pending,
    // getData returns and that pending answer is applied when it arrives.
    getData();
}

void MusicHomeSitesBlockWd::getData()
{
    // Hidden means hidden on its own: a block inside a hidden page still refreshes for when the page shows.
    if (m_requestPending || isHidden() || m_url.isEmpty()) {
        return;
    }
    // Set before the call and cleared only when the matching answer arrives in onPerformRemoteUrl.
    m_requestPending = true;
    // A GET carries no body, so the key text never leaves the program; it stays as the request's parameter text.
    QJsonObject body;
    body.insert(QStringLiteral("encryption_key"), QString::fromLatin1(EditionSettings::backendClientKey()));
    m_requestId = Brelvox::Instance()->PerformRemoteUrl(
        m_url, QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact)), false);
    qCDebug(lcMainWindow) << "[MusicHomeSitesBlockWd] [Sites]" << m_requestId << "BEGIN";
}

void MusicHomeSitesBlockWd::onPerformRemoteUrl(int callbackId, int httperror, const QString &response)
{
    if (callbackId != m_requestId || !m_requestPending) {
        return;
    }
    qCDebug(lcMainWindow) << "[MusicHomeSitesBlockWd]" << callbackId << "END [" << httperror << "]" << response.size()
                          << "characters";
    m_requestPending = false;
    // Read before the answer is judged, because it serves both as the fallback list and as the
    // text that the new one is compared with.
    const QString cached = Config::Instance()->getHomeSitesData();

    QJsonObject answer;
    // Only a 200 answer with parsable JSON counts. A 200 answer whose "data" is missing or is not
    // an object yields an empty object and is treated like a failure.
    const QJsonObject answered = (httperror == 200 && parse_json(response, &answer) == 0)
        ? answer.value(QLatin1String("data")).toObject()
        : QJsonObject();
    if (!answered.isEmpty()) {
        m_siteData = answered;
    } else {
        // With no usable answer and no parsable cache there is nothing to show: the error signal
        // fires and the old tiles stay.
        m_siteData = cjson::string_to_json(cached);
        if (m_siteData.isEmpty()) {
            emit sShowNetworkError();
            return;
        }
    }
    const QString text = QString::fromUtf8(QJsonDocument(m_siteData).toJson(QJsonDocument::Indented));
    // The list is stored in indented form, as it is written here, so an unchanged answer leaves
    // the settings store untouched.
    if (text != cached) {
        Config::Instance()->setHomeSitesData(text);
    }
    parseJsonData(m_siteData);
    emit sHideNetworkError();
}

void MusicHomeSitesBlockWd::parseJsonData(const QJsonObject &siteData)
{
    // findChildren searches recursively, so every tile is deleted, including tiles that have
    // already left the grid.
    for (MusicHomeSite *site : findChildren<MusicHomeSite *>()) {
        delete site;
    }
    // The spacer of the previous list goes too; the tiles were the grid's only other items.
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        delete item;
    }

    QJsonArray sites;
    if (!siteData.isEmpty()) {
        // Example: with interface language "de" and no "de" array, or an empty one, the "en" array
        // is used; with neither, the grid stays empty.
        sites = siteData.value(StoragePath::getLang()).toArray();
    }
    if (sites.isEmpty()) {
        sites = siteData.value(QLatin1String("en")).toArray();
    }
    for (int i = 0; i < sites.size(); ++i) {
        const QJsonObject entry = sites.at(i).toObject();
        auto *site = new MusicHomeSite(this);
        site->setName(entry.value(QLatin1String("name")).toString());
        site->setUrl(entry.value(QLatin1String("url")).toString());
        site->setIcon(entry.value(QLatin1String("icon")).toString());
        // Row i / 8, column i % 8: the tenth tile (i = 9) goes to row 1, column 1.
        m_grid->addWidget(site, i / kSitesPerRow, i % kSitesPerRow);
    }
    // An expanding spacer below the tiles takes the spare space, so the tiles keep their size and
    // stay at the top.
    m_grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding), sites.size() / 3 + 1, 0);
}
