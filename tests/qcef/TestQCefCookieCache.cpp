/*
 * Exercises the in-memory cookie cache that the program queries by domain or by URL. init fills it
 * with four cookies, and the data-driven tests check which of them each query returns. The last
 * two tests cover replacing and removing a cookie, and reading on another thread while the cache
 * is being written. Results are "name=value" pairs joined by ';' in insertion order, and a
 * replaced cookie keeps its place.
 */
#include "qcef/QCefCookieCache.h"
#include "support/TestEnvironment.h"

#include <QTest>
#include <QThread>
#include <QUrl>

#include <atomic>

class TestQCefCookieCache : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void init();
    void byDomain_data();
    void byDomain();
    void byUrl_data();
    void byUrl();
    void sameCookieIsReplacedAndRemoved();
    void readableWhileTheStoreReports();

private:
    // Builds a cookie for the given domain, with path "/" by default; the cache treats name,
    // domain and path together as one cookie's identity.
    static QNetworkCookie cookie(const QByteArray &name,
        const QByteArray &value,
        const QString &domain,
        const QString &path = QStringLiteral("/"));
    // One cache serves all tests; init clears it before refilling.
    QCefCookieCache m_cache;
};

QNetworkCookie TestQCefCookieCache::cookie(
    const QByteArray &name, const QByteArray &value, const QString &domain, const QString &path)
{
    QNetworkCookie result(name, value);
    result.setDomain(domain);
    result.setPath(path);
    return result;
}

// A domain cookie of the site, a host-only cookie of a sub-domain, a look-alike site and an unrelated one.
void TestQCefCookieCache::init()
{
    m_cache.clear();
    m_cache.insert(cookie("SID", "1", QStringLiteral(".name.tld")));
    m_cache.insert(cookie("pref", "a=b", QStringLiteral("music.name.tld")));
    m_cache.insert(cookie("x", "2", QStringLiteral(".othername.tld")));
    m_cache.insert(cookie("y", "3", QStringLiteral(".other.tld")));
}

// A domain lookup ignores a leading dot and letter case. It returns the domain's own cookies and
// those of its sub-domains, but not a parent's: ".music.name.tld" gets pref without SID. Matching
// is by whole labels, so ".ername.tld" gets nothing even though ".othername.tld" ends with that
// text. An empty string or a lone dot returns nothing.
void TestQCefCookieCache::byDomain_data()
{
    QTest::addColumn<QString>("domain");
    QTest::addColumn<QString>("cookies");
    QTest::newRow("leading dot") << ".name.tld"
                                 << "SID=1;pref=a=b";
    QTest::newRow("without dot") << "name.tld"
                                 << "SID=1;pref=a=b";
    QTest::newRow("upper case") << ".NAME.tld"
                                << "SID=1;pref=a=b";
    QTest::newRow("sub-domain") << ".music.name.tld"
                                << "pref=a=b";
    QTest::newRow("look-alike not matched by suffix") << ".ername.tld"
                                                      << "";
    QTest::newRow("unknown") << ".none.tld"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("dot only") << "."
                              << "";
}

void TestQCefCookieCache::byDomain()
{
    QFETCH(QString, domain);
    QFETCH(QString, cookies);
    QCOMPARE(m_cache.cookiesForDomain(domain), cookies);
}

// A URL lookup follows cookie domain rules. A dotted-domain cookie reaches its site and every
// sub-domain, while a host-only cookie reaches only its exact host, so "a.music.name.tld" gets SID
// but not pref. "othername.tld" gets only its own cookie, and a string without a host gets
// nothing.
void TestQCefCookieCache::byUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("cookies");
    QTest::newRow("site") << "https://name.tld/watch?v=1"
                          << "SID=1";
    QTest::newRow("www") << "https://www.name.tld/"
                         << "SID=1";
    QTest::newRow("host-only cookie's host") << "https://music.name.tld/"
                                             << "SID=1;pref=a=b";
    QTest::newRow("below a host-only cookie") << "https://a.music.name.tld/"
                                              << "SID=1";
    QTest::newRow("look-alike") << "https://othername.tld/"
                                << "x=2";
    QTest::newRow("no host") << "not a url"
                             << "";
}

void TestQCefCookieCache::byUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, cookies);
    QCOMPARE(m_cache.cookiesForUrl(QUrl(url)), cookies);
}

// A second SID with the same domain and path replaces the value in place, while a different path
// makes a separate cookie. Removal matches name, domain and path and ignores the value, so the
// "/sub" cookie stays and the count is 4: pref, x, y and SID on /sub.
void TestQCefCookieCache::sameCookieIsReplacedAndRemoved()
{
    m_cache.insert(cookie("SID", "new", QStringLiteral(".name.tld")));
    m_cache.insert(cookie("SID", "elsewhere", QStringLiteral(".name.tld"), QStringLiteral("/sub")));
    QCOMPARE(m_cache.cookiesForDomain(QStringLiteral(".name.tld")), QStringLiteral("SID=new;pref=a=b;SID=elsewhere"));
    m_cache.remove(cookie("SID", "", QStringLiteral(".name.tld")));
    QCOMPARE(m_cache.cookiesForDomain(QStringLiteral(".name.tld")), QStringLiteral("pref=a=b;SID=elsewhere"));
    QCOMPARE(m_cache.count(), 4);
}

// The download manager's batch thread reads cookies while the GUI thread takes the store's reports.
void TestQCefCookieCache::readableWhileTheStoreReports()
{
    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    // The reader loops until stop is set and counts results that start with SID, which stays first
    // because it was inserted first.
    QThread *reader = QThread::create([this, &stop, &reads] {
        while (!stop) {
            const QString text = m_cache.cookiesForDomain(QStringLiteral(".name.tld"));
            if (text.startsWith(QStringLiteral("SID="))) {
                ++reads;
            }
        }
    });
    reader->start();
    // 2000 inserts cycle through 50 names, and every seventh one removes the name just written. At
    // most 50 extra names can remain beside init's four cookies, hence the limit of 54.
    for (int i = 0; i < 2000; ++i) {
        m_cache.insert(cookie("n" + QByteArray::number(i % 50), QByteArray::number(i), QStringLiteral(".name.tld")));
        if (i % 7 == 0) {
            m_cache.remove(cookie("n" + QByteArray::number(i % 50), "", QStringLiteral(".name.tld")));
        }
    }
    // Waiting for at least one successful read ensures the reader actually ran before it is
    // stopped.
    QTRY_VERIFY(reads > 0);
    stop = true;
    reader->wait();
    delete reader;
    QVERIFY(m_cache.count() <= 54);
}

QTEST_GUILESS_MAIN(TestQCefCookieCache)
#include "TestQCefCookieCache.moc"
