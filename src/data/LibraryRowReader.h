#pragma once

// Fills library records from the rows of a library SELECT. Both record readers (the database's pooled reads and
// the worker-thread reader) go through it; they differ only in the download URL and playlist_head columns.
// Columns are looked up by name once per statement; a column the statement does not select reads as empty.

#include <QString>

class LibraryItem;
class QSqlQuery;
class QSqlRecord;

class LibraryRowReader
{
public:
    enum Form {
        // The database's reads: downloadUrl as stored, playlist_head left empty.
        StoredForm,
        // The worker-thread reader: playlist_head read as well. downloadUrl is copied as stored; the reader
        // deciphers it afterwards, many rows at once.
        ReaderForm,
    };

    LibraryRowReader(const QSqlRecord &record, Form form);

    void fill(LibraryItem &item, const QSqlQuery &query) const;

    // SQLite's "yyyy-MM-dd hh:mm:ss" (or any date-time Qt reads) as "yyyy/MM/dd hh:mm"; empty when unreadable.
    static QString createTimeText(const QString &stored);

private:
    Form m_form;
    int m_relativepath;
    int m_location;
    int m_format;
    int m_sourceUrl;
    int m_downloadUrl;
    int m_title;
    int m_medialocation;
    int m_filesize;
    int m_insertTime;
    int m_state;
    int m_locationId;
    int m_duration;
    int m_createtm;
    int m_snapshot;
    int m_favicon;
    int m_quality;
    int m_specQuality;
    int m_hasCc;
    int m_showSnapshot;
    int m_isBatch;
    int m_meta;
    int m_playlistHead;
    // The storage folder, asked for once per statement: asking creates it when missing.
    mutable QString m_storagePath;
};
