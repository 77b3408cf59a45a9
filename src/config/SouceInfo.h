#pragma once

// The edition's search sources: for each site type of the in-app search, the keyword-search tabs, the tabs of a
// channel, account or playlist link search, and which tab is selected first. Loaded once at start from
// ":/config/source_<product key>.json", then only read.

#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QString>

class SouceInfo
{
public:
    using TabList = QList<QPair<QString, QString>>; // (key, name) in file order

    static SouceInfo *instance();
    // Made by app/AppObjects at start-up on the GUI thread and freed at the end; Instance() never makes it.
    static void createInstance();
    static void destroyInstance();

    // Reads the edition's search-source resource.
    void parse();
    // Reads a search-source file; a file that does not open leaves the sources as they were, a file that is not
    // a JSON array empties them.
    void parseFile(const QString &path);

    // The keyword tabs of the site type; selectedKey receives the key of the tab marked "isCheck" and is left
    // untouched when none is marked.
    TabList getKeywordSearchMap(int siteType, QString &selectedKey) const;
    TabList getUrlSearchMap(int siteType) const;
    TabList getYoutobeChannelMap() const;

private:
    SouceInfo() = default;
    TabList lookup(int siteType, const QString &listName, QString *selectedKey) const;

    QJsonArray m_sources;
};
