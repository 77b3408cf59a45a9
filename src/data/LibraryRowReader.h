#pragma once

// Fills library records from the rows of a library SELECT. Both record readers (the database's pooled reads and
// the worker-thread reader) go through it; they differ only in the download URL and playlist_head columns.
// Columns are looked up by name once per statement; a column the statement does not select reads as empty.
//
// Rows come either from a QSqlQuery or, for the worker-thread reader, which reads whole libraries at once, from a
// statement on SQLite's own interface. Those rows are copied off the statement on the reading thread (copyRow) and
// made into records on any thread (fill with the copies), so that several threads can build the records of one
// statement.

#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

class LibraryItem;
class LibraryUrlDecoder;
class QSqlQuery;
class QSqlRecord;
struct sqlite3_stmt;

class LibraryRowReader
{
public:
    enum Form {
        // The database's reads: downloadUrl as stored, playlist_head left empty.
        StoredForm,
        // The worker-thread reader: playlist_head read as well. From a QSqlQuery downloadUrl is copied as stored,
        // for the reader to decipher.
        ReaderForm,
    };

    enum Column {
        Relativepath,
        Location,
        Format,
        SourceUrl,
        DownloadUrl,
        Title,
        Medialocation,
        Filesize,
        InsertTime,
        State,
        LocationId,
        Duration,
        Createtm,
        Snapshot,
        Favicon,
        Quality,
        SpecQuality,
        HasCc,
        ShowSnapshot,
        IsBatch,
        Meta,
        PlaylistHead,
        ErrorCode,
        ColumnCount
    };

    // The values of a run of rows, copied off a statement.
    class RowCopies
    {
    public:
        int size() const { return m_rows; }
        // Empties it but keeps its memory for the next run.
        void clear()
        {
            m_values.clear();
            m_bytes.clear();
            m_rows = 0;
        }

    private:
        friend class LibraryRowReader;
        // ColumnCount per row: a number column's value as the record takes it; for a text column its offset in
        // m_bytes (high 32 bits) and its size in bytes (low 31 bits) and encoding (bit 31: UTF-16 instead of
        // UTF-8), or all ones for NULL.
        std::vector<qint64> m_values;
        std::string m_bytes;
        int m_rows = 0;
    };

    // Texts recently made from the rows, so that rows repeating one (formats, site icons, durations, times, the
    // save folder, empty metadata) share one text instead of holding a copy each. A small table per column indexed
    // by a hash of the bytes; a newer text takes over its slot. One per thread.
    class SharedTexts
    {
    public:
        SharedTexts();
        template <class Make>
        QString lookup(Column column, const char *data, int size, bool utf16, Make make);

    private:
        static constexpr int kSlots = 64;
        // Longer texts rarely repeat and would only churn the slots.
        static constexpr int kLongest = 256;
        struct Slot {
            std::string bytes;
            QString text;
            bool utf16 = false;
            bool filled = false;
        };
        std::vector<Slot> m_slots;
    };

    LibraryRowReader(const QSqlRecord &record, Form form);
    // Columns of a statement prepared on SQLite's own interface. The reader must not outlive the statement.
    LibraryRowReader(sqlite3_stmt *statement, Form form);

    void fill(LibraryItem &item, const QSqlQuery &query) const;

    // Appends the statement's current row to rows. On the thread that steps the statement. The values are the
    // ones Qt's driver would give for the row.
    void copyRow(RowCopies &rows) const;
    // Fills from a copied row, on any thread, with the download URL in its plain form (decoder).
    void fill(
        LibraryItem &item, const RowCopies &rows, int row, SharedTexts &shared, const LibraryUrlDecoder &decoder) const;

    // SQLite's "yyyy-MM-dd hh:mm:ss" (or any date-time Qt reads) as "yyyy/MM/dd hh:mm"; empty when unreadable.
    static QString createTimeText(const QString &stored);

private:
    class QueryRow;
    class CopiedRow;

    template <class Row>
    void fillFrom(LibraryItem &item, const Row &row) const;
    // The storage folder, asked for once per statement: asking creates it when missing.
    QString storagePath() const;
    void copyText(RowCopies &rows, int index) const;
    void copyNumber(RowCopies &rows, int index, bool wide) const;

    Form m_form;
    int m_columns[ColumnCount];
    sqlite3_stmt *m_statement = nullptr;
    // Set on the reading thread before any row that needs it is handed on, read-only after that.
    mutable QString m_storagePath;
};
