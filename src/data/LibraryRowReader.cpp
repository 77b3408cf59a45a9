#include "data/LibraryRowReader.h"

#include "config/StoragePath.h"
#include "data/LibraryItem.h"
#include "data/LibraryUrlDecoder.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <sqlite3.h>

#include <cstring>

namespace
{

const char *const kColumnNames[LibraryRowReader::ColumnCount] = {
    "relativepath",
    "location",
    "format",
    "sourceUrl",
    "downloadUrl",
    "title",
    "medialocation",
    "filesize",
    "insert_time",
    "state",
    "locationId",
    "duration",
    "createtm",
    "snapshot",
    "favicon",
    "quality",
    "spec_quality",
    "has_cc",
    "show_snapshot",
    "is_batch",
    "meta",
    "playlist_head",
    "error_code",
};

bool isNumberColumn(LibraryRowReader::Column column)
{
    switch (column) {
    case LibraryRowReader::Medialocation:
    case LibraryRowReader::Filesize:
    case LibraryRowReader::InsertTime:
    case LibraryRowReader::State:
    case LibraryRowReader::LocationId:
    case LibraryRowReader::Quality:
    case LibraryRowReader::SpecQuality:
    case LibraryRowReader::HasCc:
    case LibraryRowReader::ShowSnapshot:
    case LibraryRowReader::IsBatch:
    case LibraryRowReader::ErrorCode:
        return true;
    default:
        return false;
    }
}

const quint32 kNullText = 0xffffffffu;
const quint32 kUtf16Text = 0x80000000u;

// Whether QString::fromUtf8 gives exactly the text Qt's driver would make of these bytes (SQLite's own UTF-16
// conversion). It does for well-formed UTF-8, except for a leading byte-order mark, which fromUtf8 drops; ill-formed
// sequences the two decoders replace differently. Those rare texts are taken from SQLite as UTF-16.
bool convertsExactly(const unsigned char *text, int size)
{
    int i = 0;
    // Most texts are ASCII: eight bytes at a time until one has its high bit set.
    while (i + 8 <= size) {
        quint64 word;
        std::memcpy(&word, text + i, 8);
        if (word & 0x8080808080808080ull) {
            break;
        }
        i += 8;
    }
    while (i < size) {
        const unsigned char lead = text[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        char32_t codePoint = 0;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
            codePoint = lead & 0x1f;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            codePoint = lead & 0x0f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            codePoint = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > size) {
            return false;
        }
        for (int k = 1; k < length; ++k) {
            if ((text[i + k] & 0xc0) != 0x80) {
                return false;
            }
            codePoint = (codePoint << 6) | (text[i + k] & 0x3f);
        }
        const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        const bool surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
        if (codePoint < smallest || codePoint > 0x10ffff || surrogate || (i == 0 && codePoint == 0xfeff)) {
            return false;
        }
        i += length;
    }
    return true;
}

// A column's text exactly as Qt's driver makes it (from SQLite's UTF-16), for the rare values fromUtf8 would not
// reproduce and for numbers stored as text.
QString driverText(sqlite3_stmt *statement, int index)
{
    const auto *text = static_cast<const QChar *>(sqlite3_column_text16(statement, index));
    return QString(text, sqlite3_column_bytes16(statement, index) / int(sizeof(QChar)));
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

QString withTrailingSlash(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) {
        folder += QLatin1Char('/');
    }
    return folder;
}

} // namespace

// The current row of a QSqlQuery.
class LibraryRowReader::QueryRow
{
public:
    QueryRow(const QSqlQuery &query, const int *columns)
        : m_query(query)
        , m_columns(columns)
    {
    }

    QString columnText(Column column) const
    {
        const int index = m_columns[column];
        return index < 0 ? QString() : m_query.value(index).toString();
    }
    QString sharedText(Column column) const { return columnText(column); }
    QString folder(Column column) const { return withTrailingSlash(columnText(column)); }
    QString createTime(Column column) const { return createTimeText(columnText(column)); }
    int columnNumber(Column column) const
    {
        const int index = m_columns[column];
        return index < 0 ? 0 : m_query.value(index).toInt();
    }
    long long bigNumber(Column column) const
    {
        const int index = m_columns[column];
        return index < 0 ? 0 : m_query.value(index).toLongLong();
    }

private:
    const QSqlQuery &m_query;
    const int *m_columns;
};

// One row of RowCopies.
class LibraryRowReader::CopiedRow
{
public:
    CopiedRow(const RowCopies &rows, int row, SharedTexts &shared)
        : m_values(rows.m_values.data() + std::size_t(row) * ColumnCount)
        , m_bytes(rows.m_bytes.data())
        , m_shared(shared)
    {
    }

    QString columnText(Column column) const
    {
        const Stored stored = storedAt(column);
        return stored.null ? QString() : storedText(stored);
    }
    QString sharedText(Column column) const
    {
        return sharedValue(column, [](const QString &text) { return text; });
    }
    QString folder(Column column) const
    {
        return sharedValue(column, [](const QString &text) { return withTrailingSlash(text); });
    }
    QString createTime(Column column) const
    {
        return sharedValue(column, [](const QString &text) { return createTimeText(text); });
    }
    int columnNumber(Column column) const { return int(m_values[column]); }
    long long bigNumber(Column column) const { return m_values[column]; }

    struct Stored {
        const char *data = nullptr;
        int size = 0;
        bool utf16 = false;
        bool null = true;
    };

    Stored storedAt(Column column) const
    {
        Stored stored;
        const quint64 value = quint64(m_values[column]);
        const quint32 low = quint32(value);
        if (low == kNullText) {
            return stored;
        }
        stored.data = m_bytes + (value >> 32);
        stored.size = int(low & ~kUtf16Text);
        stored.utf16 = low & kUtf16Text;
        stored.null = false;
        return stored;
    }

    static QString storedText(const Stored &stored)
    {
        if (stored.utf16) {
            // Copied byte by byte, so not necessarily aligned for QChar.
            QString text(stored.size / int(sizeof(QChar)), Qt::Uninitialized);
            std::memcpy(text.data(), stored.data, std::size_t(text.size()) * sizeof(QChar));
            return text;
        }
        // An empty text is empty but not null, as from the driver.
        return stored.size == 0 ? QStringLiteral("") : QString::fromUtf8(stored.data, stored.size);
    }

private:
    template <class Make>
    QString sharedValue(Column column, Make make) const
    {
        const Stored stored = storedAt(column);
        if (stored.null) {
            return make(QString());
        }
        // The encoding is part of the key: the same bytes as UTF-8 and as UTF-16 are different texts.
        return m_shared.lookup(
            column, stored.data, stored.size, stored.utf16, [&] { return make(storedText(stored)); });
    }

    const qint64 *m_values;
    const char *m_bytes;
    SharedTexts &m_shared;
};

LibraryRowReader::SharedTexts::SharedTexts()
    : m_slots(ColumnCount * kSlots)
{
}

template <class Make>
QString LibraryRowReader::SharedTexts::lookup(Column column, const char *data, int size, bool utf16, Make make)
{
    if (size > kLongest) {
        return make();
    }
    quint32 hash = 2166136261u;
    for (int i = 0; i < size; ++i) {
        hash = (hash ^ quint8(data[i])) * 16777619u;
    }
    Slot &slot = m_slots[column * kSlots + (hash & (kSlots - 1))];
    if (!slot.filled || slot.utf16 != utf16 || int(slot.bytes.size()) != size
        || std::memcmp(slot.bytes.data(), data, size) != 0) {
        slot.bytes.assign(data, size);
        slot.utf16 = utf16;
        slot.text = make();
        slot.filled = true;
    }
    return slot.text;
}

LibraryRowReader::LibraryRowReader(const QSqlRecord &record, Form form)
    : m_form(form)
{
    for (int column = 0; column < ColumnCount; ++column) {
        m_columns[column] = record.indexOf(QLatin1String(kColumnNames[column]));
    }
}

LibraryRowReader::LibraryRowReader(sqlite3_stmt *statement, Form form)
    : m_form(form)
    , m_statement(statement)
{
    // Names as Qt's driver reports them (quotes dropped, no table prefix), matched as QSqlRecord::indexOf does:
    // without regard to case, first match.
    QStringList names;
    const int count = sqlite3_column_count(statement);
    for (int i = 0; i < count; ++i) {
        QString name = QString::fromUtf8(sqlite3_column_name(statement, i)).remove(QLatin1Char('"'));
        names << name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
    }
    for (int column = 0; column < ColumnCount; ++column) {
        m_columns[column] = -1;
        for (int i = 0; i < count; ++i) {
            if (names.at(i).compare(QLatin1String(kColumnNames[column]), Qt::CaseInsensitive) == 0) {
                m_columns[column] = i;
                break;
            }
        }
    }
}

void LibraryRowReader::fill(LibraryItem &item, const QSqlQuery &query) const
{
    const QueryRow row(query, m_columns);
    fillFrom(item, row);
    item.downloadUrl = row.columnText(DownloadUrl);
}

void LibraryRowReader::copyRow(RowCopies &rows) const
{
    for (int c = 0; c < ColumnCount; ++c) {
        const Column column = Column(c);
        if (isNumberColumn(column)) {
            copyNumber(rows, m_columns[column], column == Filesize);
        } else {
            copyText(rows, m_columns[column]);
        }
    }
    ++rows.m_rows;
    // The storage folder is looked up here, on the one reading thread, so the threads filling records only read it.
    const qint64 medialocation = rows.m_values[std::size_t(rows.m_rows - 1) * ColumnCount + Medialocation];
    if (int(medialocation) & FILE_DOWNLOADING) {
        storagePath();
    }
}

void LibraryRowReader::copyText(RowCopies &rows, int index) const
{
    // Text first, then its size: the documented order that converts the value once.
    const unsigned char *text = index < 0 ? nullptr : sqlite3_column_text(m_statement, index);
    if (!text) {
        rows.m_values.push_back(qint64(kNullText));
        return;
    }
    const int size = sqlite3_column_bytes(m_statement, index);
    const quint64 offset = quint64(rows.m_bytes.size()) << 32;
    if (convertsExactly(text, size)) {
        rows.m_values.push_back(qint64(offset | quint32(size)));
        rows.m_bytes.append(reinterpret_cast<const char *>(text), std::size_t(size));
        return;
    }
    const void *wide = sqlite3_column_text16(m_statement, index);
    const int wideSize = wide ? sqlite3_column_bytes16(m_statement, index) : 0;
    rows.m_values.push_back(qint64(offset | kUtf16Text | quint32(wideSize)));
    rows.m_bytes.append(static_cast<const char *>(wide), std::size_t(wideSize));
}

void LibraryRowReader::copyNumber(RowCopies &rows, int index, bool wide) const
{
    if (index < 0) {
        rows.m_values.push_back(0);
        return;
    }
    // Whole numbers, the only kind these columns hold in practice, are taken as they are (an int keeps the low 32
    // bits, as Qt's conversion does). Anything else goes through the QVariant Qt's driver would have made.
    QVariant value;
    switch (sqlite3_column_type(m_statement, index)) {
    case SQLITE_INTEGER: {
        const qint64 number = sqlite3_column_int64(m_statement, index);
        rows.m_values.push_back(wide ? number : qint64(int(number)));
        return;
    }
    case SQLITE_NULL:
        rows.m_values.push_back(0);
        return;
    case SQLITE_FLOAT:
        value = sqlite3_column_double(m_statement, index);
        break;
    case SQLITE_BLOB: {
        const auto *blob = static_cast<const char *>(sqlite3_column_blob(m_statement, index));
        value = QByteArray(blob, sqlite3_column_bytes(m_statement, index));
        break;
    }
    default:
        value = driverText(m_statement, index);
        break;
    }
    rows.m_values.push_back(wide ? value.toLongLong() : qint64(value.toInt()));
}

void LibraryRowReader::fill(
    LibraryItem &item, const RowCopies &rows, int row, SharedTexts &shared, const LibraryUrlDecoder &decoder) const
{
    const CopiedRow copied(rows, row, shared);
    fillFrom(item, copied);
    const CopiedRow::Stored stored = copied.storedAt(DownloadUrl);
    if (stored.null) {
        item.downloadUrl.clear();
    } else if (stored.utf16) {
        item.downloadUrl = decoder.decode(CopiedRow::storedText(stored));
    } else {
        // Well-formed UTF-8: the bytes say what the text would.
        item.downloadUrl = decoder.decode(stored.data, stored.size);
    }
}

template <class Row>
void LibraryRowReader::fillFrom(LibraryItem &item, const Row &row) const
{
    item.relativepath = row.columnText(Relativepath);
    item.format = row.sharedText(Format);
    item.sourceUrl = row.columnText(SourceUrl);
    item.title = row.columnText(Title);
    item.medialocation = row.columnNumber(Medialocation);

    // A running HLS video keeps the size it already counts while its segments are still arriving.
    const bool keepRunningSize =
        item.isM3u8() && !item.httpLive && item.isVideo() && item.filesize != 0 && item.downloadedSize < item.filesize;
    if (!keepRunningSize) {
        item.filesize = row.bigNumber(Filesize);
        item.downloadedTotalSize = item.filesize;
    }

    item.fileId = row.columnNumber(InsertTime);
    item.state = row.columnNumber(State);
    item.locationId = row.columnNumber(LocationId);
    item.duration = row.sharedText(Duration);
    item.createtm = row.createTime(Createtm);
    item.snapshot = row.sharedText(Snapshot);
    item.favicon = row.sharedText(Favicon);
    item.quality = row.columnNumber(Quality);
    item.spec_quality = row.columnNumber(SpecQuality);
    item.has_cc = row.columnNumber(HasCc);
    item.show_snapshot = row.columnNumber(ShowSnapshot);
    item.is_batch = row.columnNumber(IsBatch);
    item.meta = row.sharedText(Meta);
    if (m_form == ReaderForm) {
        item.playlist_head = row.sharedText(PlaylistHead);
    }
    // A download that ended in failure reads back failed, with its code, until it is started again.
    const int errorCode = row.columnNumber(ErrorCode);
    if (errorCode != 0 && item.isDownloading()) {
        item.httpCode = errorCode;
        item.progressState = PROGRESS_FAILED;
    }

    // A download in progress lives in the storage folder until it is archived into its save folder.
    item.path = (item.isDownloading() ? storagePath() : row.folder(Location)) + item.relativepath;
}

QString LibraryRowReader::storagePath() const
{
    if (m_storagePath.isNull()) {
        m_storagePath = StoragePath::defaultStoragePath();
        if (m_storagePath.isNull()) {
            m_storagePath = QStringLiteral("");
        }
    }
    return m_storagePath;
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
