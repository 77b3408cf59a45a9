#include "data/LibraryRowReader.h"

#include "config/StoragePath.h"
#include "data/LibraryItem.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>
#include <QVariant>

namespace
{

QString textAt(const QSqlQuery &query, int index)
{
    return index < 0 ? QString() : query.value(index).toString();
}

int intAt(const QSqlQuery &query, int index)
{
    return index < 0 ? 0 : query.value(index).toInt();
}

long long longAt(const QSqlQuery &query, int index)
{
    return index < 0 ? 0 : query.value(index).toLongLong();
}

bool isDigits(const QString &text, int from, int count)
{
    for (int i = from; i < from + count; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

} // namespace

LibraryRowReader::LibraryRowReader(const QSqlRecord &record, Form form)
    : m_form(form)
    , m_relativepath(record.indexOf(QStringLiteral("relativepath")))
    , m_location(record.indexOf(QStringLiteral("location")))
    , m_format(record.indexOf(QStringLiteral("format")))
    , m_sourceUrl(record.indexOf(QStringLiteral("sourceUrl")))
    , m_downloadUrl(record.indexOf(QStringLiteral("downloadUrl")))
    , m_title(record.indexOf(QStringLiteral("title")))
    , m_medialocation(record.indexOf(QStringLiteral("medialocation")))
    , m_filesize(record.indexOf(QStringLiteral("filesize")))
    , m_insertTime(record.indexOf(QStringLiteral("insert_time")))
    , m_state(record.indexOf(QStringLiteral("state")))
    , m_locationId(record.indexOf(QStringLiteral("locationId")))
    , m_duration(record.indexOf(QStringLiteral("duration")))
    , m_createtm(record.indexOf(QStringLiteral("createtm")))
    , m_snapshot(record.indexOf(QStringLiteral("snapshot")))
    , m_favicon(record.indexOf(QStringLiteral("favicon")))
    , m_quality(record.indexOf(QStringLiteral("quality")))
    , m_specQuality(record.indexOf(QStringLiteral("spec_quality")))
    , m_hasCc(record.indexOf(QStringLiteral("has_cc")))
    , m_showSnapshot(record.indexOf(QStringLiteral("show_snapshot")))
    , m_isBatch(record.indexOf(QStringLiteral("is_batch")))
    , m_meta(record.indexOf(QStringLiteral("meta")))
    , m_playlistHead(record.indexOf(QStringLiteral("playlist_head")))
{
}

void LibraryRowReader::fill(LibraryItem &item, const QSqlQuery &query) const
{
    item.relativepath = textAt(query, m_relativepath);
    QString folder = textAt(query, m_location);
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) {
        folder += QLatin1Char('/');
    }
    item.path = folder + item.relativepath;

    item.format = textAt(query, m_format);
    item.sourceUrl = textAt(query, m_sourceUrl);
    item.downloadUrl = textAt(query, m_downloadUrl);
    item.title = textAt(query, m_title);
    item.medialocation = intAt(query, m_medialocation);

    // A running HLS video keeps the size it already counts while its segments are still arriving.
    const bool keepRunningSize =
        item.isM3u8() && !item.httpLive && item.isVideo() && item.filesize != 0 && item.downloadedSize < item.filesize;
    if (!keepRunningSize) {
        item.filesize = longAt(query, m_filesize);
        item.downloadedTotalSize = item.filesize;
    }

    item.fileId = intAt(query, m_insertTime);
    item.state = intAt(query, m_state);
    item.locationId = intAt(query, m_locationId);
    item.duration = textAt(query, m_duration);
    item.createtm = createTimeText(textAt(query, m_createtm));
    item.snapshot = textAt(query, m_snapshot);
    item.favicon = textAt(query, m_favicon);
    item.quality = intAt(query, m_quality);
    item.spec_quality = intAt(query, m_specQuality);
    item.has_cc = intAt(query, m_hasCc);
    item.show_snapshot = intAt(query, m_showSnapshot);
    item.is_batch = intAt(query, m_isBatch);
    item.meta = textAt(query, m_meta);
    if (m_form == ReaderForm) {
        item.playlist_head = textAt(query, m_playlistHead);
    }

    // A download in progress lives in the storage folder until it is archived into its save folder.
    if (item.isDownloading()) {
        if (m_storagePath.isEmpty()) {
            m_storagePath = StoragePath::defaultStoragePath();
        }
        item.path = m_storagePath + item.relativepath;
    }
}

QString LibraryRowReader::createTimeText(const QString &stored)
{
    // The column holds SQLite's local-time text; reading it directly is much cheaper than a QDateTime per row.
    if (stored.size() >= 16 && stored.at(4) == QLatin1Char('-') && stored.at(7) == QLatin1Char('-')
        && (stored.at(10) == QLatin1Char(' ') || stored.at(10) == QLatin1Char('T')) && stored.at(13) == QLatin1Char(':')
        && isDigits(stored, 0, 4) && isDigits(stored, 5, 2) && isDigits(stored, 8, 2) && isDigits(stored, 11, 2)
        && isDigits(stored, 14, 2)) {
        const QDate date(stored.midRef(0, 4).toInt(), stored.midRef(5, 2).toInt(), stored.midRef(8, 2).toInt());
        const QTime time(stored.midRef(11, 2).toInt(), stored.midRef(14, 2).toInt());
        if (date.isValid() && time.isValid()) {
            QString text = stored.left(16);
            text[4] = QLatin1Char('/');
            text[7] = QLatin1Char('/');
            text[10] = QLatin1Char(' ');
            return text;
        }
    }
    const QDateTime parsed = QVariant(stored).toDateTime();
    return parsed.isValid() ? parsed.toString(QStringLiteral("yyyy/MM/dd hh:mm")) : QString();
}
