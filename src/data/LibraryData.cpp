#include "data/LibraryData.h"

#include "common/AesText.h"
#include "config/EditionSettings.h"
#include "config/StoragePath.h"
#include "data/LibraryRowReader.h"

#include <QLoggingCategory>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QThreadPool>

Q_LOGGING_CATEGORY(lcLibraryData, "app.data")

namespace
{

const QString kConnectionName = QStringLiteral("libraryDataSqlite3");

bool isHttp(const QString &text)
{
    return text.startsWith(QLatin1String("http"));
}

// Rows handed to a deciphering worker at a time.
const int kDecodeBatch = 512;

void decodeDownloadUrls(const QVector<LibraryItemPtr> &batch, const QByteArray &key)
{
    for (const LibraryItemPtr &item : batch) {
        item->downloadUrl = LibraryData::decodeDownloadUrl(item->downloadUrl, key);
    }
}

} // namespace

LibraryData::LibraryData()
    : QObject(nullptr)
{
    // Records cross to the GUI thread through queued signals.
    qRegisterMetaType<LibraryItemPtr>("LibraryItemPtr");
    qRegisterMetaType<QVector<LibraryItemPtr>>("QVector<LibraryItemPtr>");
}

LibraryData::~LibraryData()
{
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnectionName);
    }
}

void LibraryData::doInit()
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnectionName);
    m_db.setDatabaseName(StoragePath::defaultDBPathName());
    // The insert thread writes to the same file; wait for it rather than answer with an empty library.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    // A reader that cannot open the file answers every query with no records.
    m_db.open();
}

void LibraryData::doLibraryGet(QString sql)
{
    emit sLibraryGet(librarysGet(sql));
}

void LibraryData::doDownloadedGet(QString sql)
{
    emit sDownloadedGet(librarysGet(sql));
}

QVector<LibraryItemPtr> LibraryData::librarysGet(QString sql)
{
    QVector<LibraryItemPtr> items;
    if (!m_db.isOpen()) {
        return items;
    }
    QSqlQuery query(m_db);
    // Rows are read once, front to back; a forward-only query does not keep them all a second time.
    query.setForwardOnly(true);
    if (!query.prepare(sql) || !query.exec()) {
        return items;
    }
    // Deciphering costs more than everything else a record needs, so batches of rows are deciphered on the
    // other cores while this thread goes on reading; each batch's stored texts are released as soon as it is
    // done, which keeps the peak memory of a large library down.
    const QByteArray key = EditionSettings::libraryUrlKey();
    QThreadPool decoders;
    decoders.setMaxThreadCount(qMax(1, QThread::idealThreadCount() - 1));
    const LibraryRowReader reader(query.record(), LibraryRowReader::ReaderForm);
    int handedOut = 0;
    while (query.next()) {
        LibraryItemPtr item(new LibraryItem);
        reader.fill(*item, query);
        items.append(item);
        if (items.size() - handedOut == kDecodeBatch) {
            const QVector<LibraryItemPtr> batch = items.mid(handedOut);
            decoders.start([batch, key] { decodeDownloadUrls(batch, key); });
            handedOut = items.size();
        }
    }
    decodeDownloadUrls(items.mid(handedOut), key);
    decoders.waitForDone();
    int withoutUrl = 0;
    for (const LibraryItemPtr &item : qAsConst(items)) {
        if (item->downloadUrl.isEmpty()) {
            ++withoutUrl;
        }
    }
    // Download URLs can carry signed tokens: the log tells only how many records came back without one.
    if (withoutUrl > 0) {
        qCDebug(lcLibraryData) << "[queryToLibraryItemPtr LoadUrl]" << withoutUrl << "of" << items.size()
                               << "records have no usable download URL";
    }
    return items;
}

LibraryItemPtr LibraryData::queryToLibraryItemPtr(LibraryItemPtr item, const QSqlQuery &query)
{
    LibraryRowReader(query.record(), LibraryRowReader::ReaderForm).fill(*item, query);
    item->downloadUrl = decodeDownloadUrl(item->downloadUrl);
    return item;
}

void LibraryData::exec(const QString &sql)
{
    QSqlQuery query(m_db);
    if (query.prepare(sql)) {
        query.exec();
    }
}

QString LibraryData::decodeDownloadUrl(const QString &stored)
{
    return decodeDownloadUrl(stored, EditionSettings::libraryUrlKey());
}

QString LibraryData::decodeDownloadUrl(const QString &stored, const QByteArray &key)
{
    if (isHttp(stored)) {
        return stored;
    }
    if (stored.isEmpty()) {
        return QString();
    }
    QString url = aes_decoder(stored, key, true);
    if (isHttp(url)) {
        return url;
    }
    // Older releases enciphered with the key text itself (see aes_decoder).
    url = aes_decoder(stored, key, false);
    return isHttp(url) ? url : QString();
}
