/*
 * Holds the search-source array read from the edition's resource and answers tab lookups from it.
 * All three public lookups share one scan. That scan picks the first entry of the requested site
 * type and reads one named list of (key, name) tabs from it.
 */
#include "config/SouceInfo.h"

#include "common/JsonHelpers.h"
#include "common/ProcessObject.h"
#include "config/EditionSettings.h"

#include <QFile>
#include <QJsonObject>

namespace
{
ProcessObject<SouceInfo> g_instance("SouceInfo");
} // namespace

SouceInfo *SouceInfo::instance()
{
    return g_instance.get();
}

void SouceInfo::createInstance()
{
    auto *sources = new SouceInfo;
    sources->parse();
    g_instance.set(sources);
}

void SouceInfo::destroyInstance()
{
    delete g_instance.take();
}

void SouceInfo::parse()
{
    parseFile(QStringLiteral(":/config/source_%1.json").arg(EditionSettings::productKey()));
}

void SouceInfo::parseFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    m_sources = cjson::string_to_arry(QString::fromUtf8(file.readAll()));
}

SouceInfo::TabList SouceInfo::getKeywordSearchMap(int siteType, QString &selectedKey) const
{
    return lookup(siteType, QStringLiteral("keywordSerch"), &selectedKey);
}

SouceInfo::TabList SouceInfo::getUrlSearchMap(int siteType) const
{
    return lookup(siteType, QStringLiteral("urlSearch"), nullptr);
}

SouceInfo::TabList SouceInfo::getYoutobeChannelMap() const
{
    // Channel tabs are read only from the entry of site type 1.
    return lookup(1, QStringLiteral("channel"), nullptr);
}

SouceInfo::TabList SouceInfo::lookup(int siteType, const QString &listName, QString *selectedKey) const
{
    TabList tabs;
    for (const QJsonValue &entryValue : m_sources) {
        const QJsonObject entry = entryValue.toObject();
        // An entry without a numeric searchSiteType reads as 0, so it matches only a request for
        // site type 0.
        if (entry.value(QLatin1String("searchSiteType")).toInt() != siteType) {
            continue;
        }
        const QJsonArray list = entry.value(listName).toArray();
        for (const QJsonValue &tabValue : list) {
            const QJsonObject tab = tabValue.toObject();
            const QString key = tab.value(QLatin1String("key")).toString();
            tabs.append(qMakePair(key, tab.value(QLatin1String("name")).toString()));
            // Only the presence of isCheck counts, not its value. When several tabs carry it, the
            // last one in file order wins.
            if (selectedKey && tab.contains(QLatin1String("isCheck"))) {
                *selectedKey = key;
            }
        }
        // Only the first entry of a site type is used. A later entry of the same type is never
        // read, even when the first one lacks the requested list and so yields no tabs.
        break;
    }
    return tabs;
}
