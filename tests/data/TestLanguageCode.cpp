/*
 * Checks two position-indexed language tables, the subtitle table LanguageCode and the audio-track
 * table AudioTrackCode, each expected to hold 185 rows of a code, a display name and a Qt language
 * number, where 0 stands for no number. The data-driven tests run the same checks on both tables
 * through a pointer column. Other tests pin which subtitle rows carry no number, and show that the
 * two tables differ only at row 0 and in the name of row 150. They also check that every non-zero
 * number really names the row's language, and that lookups by code are exact. Out-of-range
 * positions must give empty answers, and the code picked for the process-wide default locale is
 * checked last; cleanup restores the C locale after each run so one data row's locale never leaks
 * into another.
 */
#include "data/AudioTrackCode.h"
#include "data/LanguageCode.h"
#include "support/TestEnvironment.h"

#include <QLocale>
#include <QSet>
#include <QTest>

// Registers the pointer type so QTest::addColumn and QFETCH can carry a table through a data row.
Q_DECLARE_METATYPE(const LanguageTable *)

class TestLanguageCode : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    // Runs after every test function and data row, undoing the QLocale::setDefault call made in
    // defaultLocaleCode.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void rowsAreDistinct_data();
    void rowsAreDistinct();
    void neverMatchingRows();
    void audioTableDiffersOnlyInItsOwnRows();
    void numbersNameTheRowsLanguage();
    void lookups_data();
    void lookups();
    void outOfRangePositionsSelectNothing();
    void defaultLocaleCode_data();
    void defaultLocaleCode();
};

// Feeds both tables through the same checks, so any row added to one must also keep the other's
// invariants.
void TestLanguageCode::rowsAreDistinct_data()
{
    QTest::addColumn<const LanguageTable *>("table");
    QTest::newRow("subtitles") << &LanguageCode;
    QTest::newRow("audio tracks") << &AudioTrackCode;
}

void TestLanguageCode::rowsAreDistinct()
{
    QFETCH(const LanguageTable *, table);
    QCOMPARE(table->size(), 185);
    QCOMPARE(table->displayNames().size(), 185);
    QSet<QString> names;
    QSet<QString> codes;
    QSet<int> numbers;
    for (int row = 0; row < table->size(); ++row) {
        QVERIFY2(!names.contains(table->displayName(row)), qPrintable(table->displayName(row)));
        QVERIFY2(!codes.contains(table->code(row)), qPrintable(table->code(row)));
        names.insert(table->displayName(row));
        codes.insert(table->code(row));
        // Many rows share 0, so only non-zero Qt numbers have to be unique across the table.
        if (table->qtLanguage(row) != 0) {
            QVERIFY2(!numbers.contains(table->qtLanguage(row)), qPrintable(table->displayName(row)));
            numbers.insert(table->qtLanguage(row));
        }
        // Row 0 is each table's own placeholder ("none" or "Original Audio"), so the two-letter
        // lower-case rule only starts at row 1.
        if (row > 0) {
            QCOMPARE(table->code(row).size(), 2);
            QCOMPARE(table->code(row), table->code(row).toLower());
        }
    }
    QCOMPARE(table->displayName(1), QStringLiteral("English"));
    QCOMPARE(table->code(1), QStringLiteral("en"));
}

void TestLanguageCode::neverMatchingRows()
{
    // The exact set of subtitle rows without a Qt number; the loop checks both directions, so
    // giving one of these rows a number, or dropping the number of any unlisted row, fails.
    const QList<int> zeroRows{0,
        5,
        9,
        12,
        13,
        16,
        19,
        23,
        28,
        29,
        30,
        32,
        33,
        35,
        39,
        41,
        44,
        50,
        58,
        61,
        63,
        64,
        69,
        71,
        77,
        79,
        82,
        83,
        86,
        87,
        90,
        92,
        93,
        94,
        98,
        100,
        111,
        112,
        114,
        116,
        117,
        118,
        119,
        121,
        122,
        123,
        125,
        127,
        134,
        140,
        162,
        163,
        168,
        169,
        174,
        177};
    for (int row = 0; row < LanguageCode.size(); ++row) {
        QCOMPARE(LanguageCode.qtLanguage(row) == 0, zeroRows.contains(row));
    }
}

void TestLanguageCode::audioTableDiffersOnlyInItsOwnRows()
{
    QCOMPARE(LanguageCode.displayName(0), QStringLiteral("None"));
    QCOMPARE(LanguageCode.code(0), QStringLiteral("none"));
    QCOMPARE(AudioTrackCode.displayName(0), QStringLiteral("Original Audio"));
    QCOMPARE(AudioTrackCode.code(0), QStringLiteral("Original Audio"));
    QCOMPARE(LanguageCode.displayName(150), QStringLiteral("Spanish, Castilian"));
    QCOMPARE(AudioTrackCode.displayName(150), QStringLiteral("Spanish"));
    // From row 1 on, codes and Qt numbers agree in every row, and display names agree in all rows
    // except 150.
    for (int row = 1; row < LanguageCode.size(); ++row) {
        QCOMPARE(AudioTrackCode.code(row), LanguageCode.code(row));
        QCOMPARE(AudioTrackCode.qtLanguage(row), LanguageCode.qtLanguage(row));
        if (row != 150) {
            QCOMPARE(AudioTrackCode.displayName(row), LanguageCode.displayName(row));
        }
    }
}

// A non-zero number must be the Qt language of the row: where Qt has locale data for it, the locale's name starts
// with the row's code; elsewhere the language's name agrees with the row's.
void TestLanguageCode::numbersNameTheRowsLanguage()
{
    // Counts the rows confirmed through Qt's locale data, so the final check can prove the loop
    // was not skipped.
    int checked = 0;
    for (int row = 1; row < LanguageCode.size(); ++row) {
        const int number = LanguageCode.qtLanguage(row);
        if (number == 0) {
            continue;
        }
        const auto language = static_cast<QLocale::Language>(number);
        QVERIFY2(number <= QLocale::LastLanguage, qPrintable(LanguageCode.displayName(row)));
        const QLocale locale(language);
        // When Qt has no locale data for a language, the constructed locale reports a different
        // language, which is how this branch detects the missing data.
        if (locale.language() != language) {
            // No locale data for it: at least the language's name must be the row's ("Inupiak" for "Inupiaq").
            QVERIFY2(QLocale::languageToString(language).left(5) == LanguageCode.displayName(row).left(5),
                qPrintable(LanguageCode.displayName(row)));
            continue;
        }
        // The part of the locale name before the first underscore, for example "de" from "de_DE",
        // must equal the row's code.
        const QString prefix = locale.name().section(QLatin1Char('_'), 0, 0);
        QVERIFY2(prefix == LanguageCode.code(row),
            qPrintable(QStringLiteral("%1: %2 is %3 (%4)")
                           .arg(LanguageCode.displayName(row))
                           .arg(number)
                           .arg(QLocale::languageToString(language), locale.name())));
        ++checked;
    }
    // Guards against a vacuous pass: more than 100 rows must be confirmed through real locale
    // data.
    QVERIFY(checked > 100);
}

void TestLanguageCode::lookups_data()
{
    QTest::addColumn<const LanguageTable *>("table");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("displayName");

    // An expected row of -1 with an empty name means no match; lookups are exact, so case, a
    // trailing blank, and "none" in the audio table all miss.
    QTest::newRow("audio default") << &AudioTrackCode << "Original Audio" << 0 << "Original Audio";
    QTest::newRow("audio spanish") << &AudioTrackCode << "es" << 150 << "Spanish";
    QTest::newRow("subtitle spanish") << &LanguageCode << "es" << 150 << "Spanish, Castilian";
    QTest::newRow("subtitle none") << &LanguageCode << "none" << 0 << "None";
    QTest::newRow("zulu last") << &LanguageCode << "zu" << 184 << "Zulu";
    QTest::newRow("upper case") << &AudioTrackCode << "EN" << -1 << "";
    QTest::newRow("trailing blank") << &AudioTrackCode << "en " << -1 << "";
    QTest::newRow("unknown") << &AudioTrackCode << "xx" << -1 << "";
    QTest::newRow("none is no audio code") << &AudioTrackCode << "none" << -1 << "";
    QTest::newRow("empty") << &LanguageCode << "" << -1 << "";
}

void TestLanguageCode::lookups()
{
    QFETCH(const LanguageTable *, table);
    QFETCH(QString, code);
    QFETCH(int, row);
    QFETCH(QString, displayName);
    QCOMPARE(table->rowOfCode(code), row);
    QCOMPARE(table->displayNameOfCode(code), displayName);
    // For a found row, the reverse direction must agree too: the position gives back the same code
    // and the same entry in displayNames.
    if (row >= 0) {
        QCOMPARE(table->displayNames().at(row), displayName);
        QCOMPARE(table->code(row), code);
    }
}

void TestLanguageCode::outOfRangePositionsSelectNothing()
{
    // Covers one below the first row, one past the last (185) and a far value; all must give empty
    // text and number 0.
    for (int row : {-1, 185, 1000}) {
        QVERIFY(LanguageCode.code(row).isEmpty());
        QVERIFY(AudioTrackCode.displayName(row).isEmpty());
        QCOMPARE(LanguageCode.qtLanguage(row), 0);
    }
}

void TestLanguageCode::defaultLocaleCode_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("german") << QLocale(QLocale::German, QLocale::Germany) << "de";
    QTest::newRow("english") << QLocale(QLocale::English, QLocale::UnitedStates) << "en";
    QTest::newRow("spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "es";
    QTest::newRow("zulu") << QLocale(QLocale::Zulu) << "zu";
    // Hungarian and Belarusian locales, whose rows are expected never to match, and the C locale
    // all fall back to "en".
    QTest::newRow("hungarian row never matches") << QLocale(QLocale::Hungarian) << "en";
    QTest::newRow("belarusian row never matches") << QLocale(QLocale::Belarusian) << "en";
    QTest::newRow("no language") << QLocale::c() << "en";
}

void TestLanguageCode::defaultLocaleCode()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, code);
    // The default is process-wide; cleanup resets it after this row.
    QLocale::setDefault(locale);
    QCOMPARE(LanguageCode.defaultLocaleCode(), code);
}

QTEST_GUILESS_MAIN(TestLanguageCode)
#include "TestLanguageCode.moc"
