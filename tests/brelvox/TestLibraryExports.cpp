// The engine library exports its C interface and nothing else: every name nm finds defined in its dynamic symbol
// table is a function the C headers declare, and every function they declare is there.

#include "support/Prerequisites.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

class TestLibraryExports : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void onlyTheCInterface();
};

// The declared names come from the headers and the exported names from nm. The two sets are then
// compared both ways, so an unwanted export and a missing one each fail the test and list their
// names in its message.
void TestLibraryExports::onlyTheCInterface()
{
    QSet<QString> declared;
    for (const char *name : {"brelvox.h", "brelvox_tuning.h"}) {
        QFile header(QStringLiteral(BRELVOX_INCLUDE_DIR "/") + QLatin1String(name));
        QVERIFY2(header.open(QIODevice::ReadOnly | QIODevice::Text), name);
        const QString text = QString::fromUtf8(header.readAll());
        // The pattern matches only lines that begin with BRELVOX_API. It lazily skips return-type
        // words, spaces and asterisks and captures the last identifier before the "(". For
        // example, "BRELVOX_API const char *name(void)" yields "name". MultilineOption makes ^
        // match at every line start, and the static object is compiled once for both headers.
        static const QRegularExpression declaration(
            QStringLiteral("^BRELVOX_API\\s+[\\w\\s\\*]*?\\b(\\w+)\\s*\\("), QRegularExpression::MultilineOption);
        auto it = declaration.globalMatch(text);
        while (it.hasNext()) {
            declared.insert(it.next().captured(1));
        }
    }
    // This floor makes a pattern that stops matching fail here, with the count found, rather than
    // as a long list of extra names.
    QVERIFY2(declared.size() > 30, qPrintable(QString::number(declared.size())));

    const QString nm = QStandardPaths::findExecutable(QStringLiteral("nm"));
    REQUIRE_PREREQUISITE(!nm.isEmpty(), QStringLiteral("nm (binutils)"));
    QProcess process;
    // -D reads the dynamic symbol table and --defined-only drops the symbols the library imports.
    process.start(nm, {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral(BRELVOX_LIBRARY_FILE)});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    QSet<QString> exported;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Defined symbols print as address, type and name, so the third field is the name. Blank
        // lines and lines of any other shape are skipped.
        if (fields.size() == 3) {
            exported.insert(fields.at(2));
        }
    }
    QSet<QString> extra = exported - declared;
    QVERIFY2(extra.isEmpty(), qPrintable(QStringList(extra.values()).join(QLatin1Char(' '))));
    QSet<QString> missing = declared - exported;
    QVERIFY2(missing.isEmpty(), qPrintable(QStringList(missing.values()).join(QLatin1Char(' '))));
}

QTEST_GUILESS_MAIN(TestLibraryExports)
#include "TestLibraryExports.moc"
