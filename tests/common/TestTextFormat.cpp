/*
 * Tests the text formatting helpers: size and duration texts, file names made from titles, folder
 * paths, SQL quoting, tooltip HTML, widget widths, eliding and MD5. Most rows are table-driven.
 * The free-name tests build real folders with QTemporaryDir and check that
 * generate_not_duplication_filename returns a path relative to the folder. That path must stay
 * inside it, treat any existing entry as taken, and number taken names as (1), (2) and so on. Two
 * tests try many seeded random names, so a failing run can be repeated.
 */
#include "common/TextFormat.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

class TestTextFormat : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void sizeString_data();
    void sizeString();
    void durations_data();
    void durations();
    void pathNameString_data();
    void pathNameString();
    void pathNameKeepsSurrogatePairsWhole();
    void dirPath_data();
    void dirPath();
    void sqliteText();
    void tooltipEscapesText();
    void spacesBeforeSlashes_data();
    void spacesBeforeSlashes();
    void freeName_data();
    void freeName();
    void freeNameNumbersTakenNames();
    void freeNamePassesOverAnyEntry_data();
    void freeNamePassesOverAnyEntry();
    void freeNameStaysInsideFolder_data();
    void freeNameStaysInsideFolder();
    void freeNameOfAnyMixStaysInsideFolder_data();
    void freeNameOfAnyMixStaysInsideFolder();
    void md5Digest();
    void widgetWidth();
};

// Units step by 1024 with two decimals, and nothing above GB is used, so 1 TiB shows as 1024.00GB.
// 1048575 is still below 1 MiB and rounds to 1024.00KB. With dash set, zero and negative sizes
// print as "--"; without it, negatives keep their sign in bytes.
void TestTextFormat::sizeString_data()
{
    QTest::addColumn<qlonglong>("size");
    QTest::addColumn<bool>("dash");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero dash") << 0LL << true << "--";
    QTest::newRow("negative dash") << -5LL << true << "--";
    QTest::newRow("zero") << 0LL << false << "0B";
    QTest::newRow("negative") << -5LL << false << "-5B";
    QTest::newRow("1023") << 1023LL << false << "1023B";
    QTest::newRow("1024") << 1024LL << false << "1.00KB";
    QTest::newRow("1536") << 1536LL << true << "1.50KB";
    QTest::newRow("just below MB") << 1048575LL << false << "1024.00KB";
    QTest::newRow("MB") << 1048576LL << false << "1.00MB";
    QTest::newRow("just below GB") << 1073741823LL << false << "1024.00MB";
    QTest::newRow("GB") << 1073741824LL << false << "1.00GB";
    QTest::newRow("TB stays GB") << 1099511627776LL << false << "1024.00GB";
}

void TestTextFormat::sizeString()
{
    QFETCH(qlonglong, size);
    QFETCH(bool, dash);
    QFETCH(QString, text);
    QCOMPARE(format_size_string(size, dash), text);
}

// Negative seconds show as zero. Hours appear only from 3600 on and are not capped at two digits,
// so 360000 s gives 100:00:00.
void TestTextFormat::durations_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("letters");
    QTest::newRow("negative") << -1 << "00:00"
                              << "00m00s";
    QTest::newRow("zero") << 0 << "00:00"
                          << "00m00s";
    QTest::newRow("59") << 59 << "00:59"
                        << "00m59s";
    QTest::newRow("61") << 61 << "01:01"
                        << "01m01s";
    QTest::newRow("3599") << 3599 << "59:59"
                          << "59m59s";
    QTest::newRow("3600") << 3600 << "01:00:00"
                          << "01h00m00s";
    QTest::newRow("3661") << 3661 << "01:01:01"
                          << "01h01m01s";
    QTest::newRow("100 hours") << 360000 << "100:00:00"
                               << "100h00m00s";
}

void TestTextFormat::durations()
{
    QFETCH(int, seconds);
    QFETCH(QString, clock);
    QFETCH(QString, letters);
    QCOMPARE(format_duration_string(seconds), clock);
    QCOMPARE(format_duration_string_use_hms(seconds), letters);
}

// Whitespace runs are collapsed and trimmed before reserved characters become spaces. So "a : b"
// keeps three spaces, and a trailing "?" leaves a trailing space. '_', '%', '#' and the apostrophe
// are replaced too. One emoji in the table is replaced and another is kept, and the result is cut
// to 128 code units.
void TestTextFormat::pathNameString_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "My Song"
                           << "My Song";
    QTest::newRow("simplified") << "  a \t\n b  "
                                << "a b";
    QTest::newRow("underscore percent hash apostrophe") << "a_b%c#d'e"
                                                        << "a b c d e";
    QTest::newRow("colon between words") << "a : b"
                                         << "a   b";
    QTest::newRow("all reserved") << "\\/:*?\"<>|"
                                  << "         ";
    QTest::newRow("reserved at the end") << "song?"
                                         << "song ";
    QTest::newRow("the one emoji") << QString::fromUcs4(U"a\U0001F979b") << "a b";
    QTest::newRow("other emoji stays") << QString::fromUcs4(U"a\U0001F600b") << QString::fromUcs4(U"a\U0001F600b");
    QTest::newRow("long") << QString(200, QLatin1Char('x')) << QString(128, QLatin1Char('x'));
    QTest::newRow("empty") << ""
                           << "";
}

void TestTextFormat::pathNameString()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    QCOMPARE(format_path_name_string(title), name);
}

void TestTextFormat::pathNameKeepsSurrogatePairsWhole()
{
    // 127 letters then an emoji: the cut at 128 code units would fall between the emoji's two halves.
    const QString title = QString(127, QLatin1Char('a')) + QString::fromUcs4(U"\U0001F600\U0001F600");
    // The cut drops the lone high half instead of keeping it, so the name ends after 127 letters.
    const QString name = format_path_name_string(title);
    QCOMPARE(name, QString(127, QLatin1Char('a')));
    QVERIFY(!name.back().isHighSurrogate());
    // A pair that fits wholly is kept.
    const QString fits = QString(126, QLatin1Char('a')) + QString::fromUcs4(U"\U0001F600b");
    // 126 letters plus a two-unit emoji fill 128 units exactly, so the emoji stays and only the b
    // is cut.
    QCOMPARE(format_path_name_string(fits), QString(126, QLatin1Char('a')) + QString::fromUcs4(U"\U0001F600"));
}

// Backslashes become slashes and one trailing slash is ensured; empty input stays empty.
void TestTextFormat::dirPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("adds slash") << "/home/u/Music"
                                << "/home/u/Music/";
    QTest::newRow("keeps slash") << "/home/u/Music/"
                                 << "/home/u/Music/";
    QTest::newRow("backslashes") << "C:\\Users\\u"
                                 << "C:/Users/u/";
}

void TestTextFormat::dirPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(format_dir_path(folder), path);
}

void TestTextFormat::sqliteText()
{
    // Only single quotes are doubled; double quotes pass unchanged.
    QCOMPARE(format_sqlite_text(QStringLiteral("it's \"x\"")), QStringLiteral("it''s \"x\""));
    QCOMPARE(format_sqlite_text(QStringLiteral("''")), QStringLiteral("''''"));
}

void TestTextFormat::tooltipEscapesText()
{
    // The text is HTML-escaped before it is wrapped in a fixed styled span, so markup in a title
    // shows as text.
    const QString tip = format_tooltip_text(QStringLiteral("<b>Tom & Jerry</b>"));
    QVERIFY(tip.startsWith(QStringLiteral("<html><head/><body><p><span style=\" font-family:'PingFangSC-Regular',"
                                          "'Open Sans','Arial'; font-size:12pt; color:#333333;\">")));
    QVERIFY(tip.endsWith(QStringLiteral("</span></p></body></html>")));
    QVERIFY(tip.contains(QStringLiteral("&lt;b&gt;Tom &amp; Jerry&lt;/b&gt;")));
    QVERIFY(!tip.contains(QStringLiteral("<b>")));
}

void TestTextFormat::spacesBeforeSlashes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // Only runs of plain spaces right before a slash are removed; tabs, spaces after a slash, and
    // trailing spaces stay.
    QTest::newRow("run before slash") << "music/a   /b"
                                      << "music/a/b";
    QTest::newRow("after slash stays") << "a/ b"
                                       << "a/ b";
    QTest::newRow("tab stays") << "a\t/b"
                               << "a\t/b";
    QTest::newRow("trailing spaces stay") << "a  "
                                          << "a  ";
    QTest::newRow("inner spaces stay") << "a b c"
                                       << "a b c";
}

void TestTextFormat::spacesBeforeSlashes()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(removeSpacesBeforeSlashes(text), result);
}

// Folders in the name are kept, and each segment loses its leading dots and spaces. Emoji, symbols
// and control characters are dropped, while hyphens, parentheses and letters of any script stay. A
// file name left empty becomes "file", and spaces before a slash go.
void TestTextFormat::freeName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("result");
    QTest::newRow("music prefix") << "music/My Song"
                                  << ".mp3"
                                  << "music/My Song.mp3";
    QTest::newRow("video prefix") << "video/Clip"
                                  << ".mp4"
                                  << "video/Clip.mp4";
    QTest::newRow("only one prefix") << "music/video/x"
                                     << ".mp3"
                                     << "music/video/x.mp3";
    QTest::newRow("hyphen and parentheses kept") << "music/A-b (live)"
                                                 << ".mp3"
                                                 << "music/A-b (live).mp3";
    QTest::newRow("emoji dropped") << QString::fromUcs4(U"music/Fun\U0001F600 time") << ".mp3"
                                   << "music/Fun time.mp3";
    QTest::newRow("symbols and controls dropped") << QStringLiteral("a\u00a9b\u0001c$") << ".txt"
                                                  << "abc.txt";
    QTest::newRow("leading dot") << ".hidden"
                                 << ".mp4"
                                 << "hidden.mp4";
    QTest::newRow("leading dot below a folder") << "image/.hidden-image"
                                                << ".jpg"
                                                << "image/hidden-image.jpg";
    QTest::newRow("leading dots in a list folder") << "playlist/.Mix/..x"
                                                   << ".mp4"
                                                   << "playlist/Mix/x.mp4";
    QTest::newRow("leading dots and spaces") << ". . .x"
                                             << ".mp4"
                                             << "x.mp4";
    QTest::newRow("only dots and spaces") << ". . ."
                                          << ".mp4"
                                          << "file.mp4";
    QTest::newRow("empty") << ""
                           << ".mp3"
                           << "file.mp3";
    QTest::newRow("empty after prefix") << "music/"
                                        << ".mp3"
                                        << "music/file.mp3";
    QTest::newRow("spaces before slash") << "music/Band   /Song"
                                         << ".mp3"
                                         << "music/Band/Song.mp3";
    QTest::newRow("non-latin letters") << QStringLiteral("video/\u4e2d\u6587 \u00e9t\u00e9") << ".mp4"
                                       << QStringLiteral("video/\u4e2d\u6587 \u00e9t\u00e9.mp4");
    QTest::newRow("letters outside the BMP")
        << QString::fromUcs4(U"\U00020000x") << ".mp3" << QString::fromUcs4(U"\U00020000x.mp3");
}

void TestTextFormat::freeName()
{
    QFETCH(QString, name);
    QFETCH(QString, suffix);
    QFETCH(QString, result);
    QTemporaryDir folder;
    // The folder is empty, so no number is added and the result is the cleaned name plus suffix.
    QCOMPARE(generate_not_duplication_filename(folder.path() + QLatin1Char('/'), name, suffix), result);
}

// Numbers start at 1 and count past every taken name. A folder with the file's name is taken too,
// and the suffix is part of what must be free.
void TestTextFormat::freeNameNumbersTakenNames()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QVERIFY(QDir(folder).mkpath(QStringLiteral("music")));
    const auto touch = [&](const QString &name) {
        QFile file(folder + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    };
    touch(QStringLiteral("music/Song.mp3"));
    QCOMPARE(generate_not_duplication_filename(folder, QStringLiteral("music/Song"), QStringLiteral(".mp3")),
        QStringLiteral("music/Song(1).mp3"));
    touch(QStringLiteral("music/Song(1).mp3"));
    QCOMPARE(generate_not_duplication_filename(folder, QStringLiteral("music/Song"), QStringLiteral(".mp3")),
        QStringLiteral("music/Song(2).mp3"));
    // A folder of that name counts as taken, too.
    QVERIFY(QDir(folder).mkpath(QStringLiteral("music/Song(2).mp3")));
    QCOMPARE(generate_not_duplication_filename(folder, QStringLiteral("music/Song"), QStringLiteral(".mp3")),
        QStringLiteral("music/Song(3).mp3"));
    // Another suffix is another name.
    QCOMPARE(generate_not_duplication_filename(folder, QStringLiteral("music/Song"), QStringLiteral(".m4a")),
        QStringLiteral("music/Song.m4a"));
}

void TestTextFormat::freeNamePassesOverAnyEntry_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("dangling link") << "dangling link";
    QTest::newRow("link to itself") << "link loop";
    QTest::newRow("folder") << "folder";
    QTest::newRow("socket") << "socket";
}

void TestTextFormat::freeNamePassesOverAnyEntry()
{
    // Whatever stands at a name takes it, a link that leads nowhere too: a rename that never replaces would find it
    // there.
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QCOMPARE(TestSupport::makeEntry(folder + QStringLiteral("music/Song.mp3"), kind), QString());
    // The entry's description is compared afterwards, so the search must leave whatever stands
    // there untouched.
    const QString before = TestSupport::describeEntry(folder + QStringLiteral("music/Song.mp3"));
    QCOMPARE(generate_not_duplication_filename(folder, QStringLiteral("music/Song"), QStringLiteral(".mp3")),
        QStringLiteral("music/Song(1).mp3"));
    // nameTaken must also see a dangling link or a link loop, which a check that follows links
    // would miss.
    QVERIFY(nameTaken(folder + QStringLiteral("music/Song.mp3")));
    QVERIFY(!nameTaken(folder + QStringLiteral("music/Song(1).mp3")));
    QCOMPARE(TestSupport::describeEntry(folder + QStringLiteral("music/Song.mp3")), before);
}

// Names that try to climb out with "..", absolute paths, dots followed by spaces, and dots around
// control characters. Whatever comes back must hold no "." or ".." segment, stay under the folder
// once joined and cleaned, and end in .mp3.
void TestTextFormat::freeNameStaysInsideFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << "../escape";
    QTest::newRow("deep parent") << "music/../../../etc/passwd";
    QTest::newRow("inner parent") << "video/a/../../../../x";
    QTest::newRow("dot segments") << "./././x";
    QTest::newRow("only parents") << "../..";
    QTest::newRow("absolute") << "/etc/passwd";
    QTest::newRow("spaces before slashes") << "a/.. /.. /x";
    QTest::newRow("sorted, spaces before slashes") << "music/x/..  /..  /..  /y";
    QTest::newRow("control characters inside the dots") << "a/.\x01./.\x7f. /x";
}

void TestTextFormat::freeNameStaysInsideFolder()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    // The canonical path has no links in it, so the prefix check compares like with like.
    const QString folder = QDir(dir.path()).canonicalPath() + QLatin1Char('/');
    const QString result = generate_not_duplication_filename(folder, name, QStringLiteral(".mp3"));
    const QStringList segments = result.split(QLatin1Char('/'));
    QVERIFY2(!segments.contains(QStringLiteral("..")) && !segments.contains(QStringLiteral(".")), qPrintable(result));
    const QString resolved = QDir::cleanPath(folder + result);
    QVERIFY2(resolved.startsWith(folder), qPrintable(resolved));
    QVERIFY(QFileInfo(resolved).fileName().endsWith(QStringLiteral(".mp3")));
}

void TestTextFormat::freeNameOfAnyMixStaysInsideFolder_data()
{
    // Each row is a seed of a repeatable run of names mixed from dots, spaces, slashes, control characters and a
    // few letters, with or without a sorting prefix.
    QTest::addColumn<quint32>("seed");
    // Eight fixed seeds, each trying 2000 names.
    for (quint32 seed = 1; seed <= 8; ++seed) {
        QTest::addRow("seed %u", seed) << seed;
    }
}

void TestTextFormat::freeNameOfAnyMixStaysInsideFolder()
{
    QFETCH(quint32, seed);
    // Dots, spaces and slashes appear twice, so they are drawn more often and dot-only segments
    // come up often.
    static const QStringList pieces{
        ".", ".", "..", " ", " ", "/", "/", "\t", "\x01", "\x1f", "\x7f", "\u200b", "a", "é"};
    static const QStringList prefixes{"", "", "music/", "video/"};
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).canonicalPath() + QLatin1Char('/');
    QRandomGenerator random(seed);
    for (int round = 0; round < 2000; ++round) {
        QString name = prefixes.at(random.bounded(prefixes.size()));
        const int length = 1 + random.bounded(16);
        for (int i = 0; i < length; ++i) {
            name += pieces.at(random.bounded(pieces.size()));
        }
        const QString result = generate_not_duplication_filename(folder, name, QStringLiteral(".mp3"));
        const QString resolved = QDir::cleanPath(folder + result);
        // On failure the message shows the input name and the result, so a failing case from a
        // seed can be read.
        QVERIFY2(resolved.startsWith(folder) && result.split(QLatin1Char('/')).count(QStringLiteral("..")) == 0,
            qPrintable(QStringLiteral("%1 -> %2").arg(name.toHtmlEscaped(), result)));
    }
}

void TestTextFormat::md5Digest()
{
    // The result is lower-case hex digits of the digest.
    QCOMPARE(md5(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    QCOMPARE(md5(QStringLiteral("abc")), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    // UTF-8 bytes of "é" are C3 A9.
    QCOMPARE(md5(QStringLiteral("\u00e9")),
        QString::fromLatin1(QCryptographicHash::hash("\xc3\xa9", QCryptographicHash::Md5).toHex()));
}

// reset_widget_width keeps a wider minimum and otherwise raises the width to the text's advance
// plus twice the padding. With padding 7, text+20 stays, while text+10 and text-1 both become
// text+14.
void TestTextFormat::widgetWidth()
{
    QLabel label;
    const int textWidth = format_text_width(QStringLiteral("Download"), label.font());
    QVERIFY(textWidth > 0);
    reset_widget_width(QStringLiteral("Download"), textWidth + 20, &label, 7);
    QCOMPARE(label.width(), textWidth + 20);
    // A minimum that holds the text but not its padding would cut the text on both sides.
    reset_widget_width(QStringLiteral("Download"), textWidth + 10, &label, 7);
    QCOMPARE(label.width(), textWidth + 14);
    reset_widget_width(QStringLiteral("Download"), textWidth - 1, &label, 7);
    QCOMPARE(label.width(), textWidth + 14);
    // A hidden widget whose style sheet gives it a larger font than its own: measured in the one it draws with.
    QLabel styled;
    styled.setStyleSheet(QStringLiteral("font-size: 30px;"));
    // With minimum 0 the width comes only from the text, measured in the style sheet's font even
    // though the label was never shown.
    reset_widget_width(QStringLiteral("Download"), 0, &styled, 7);
    QVERIFY2(styled.width() > textWidth + 14, qPrintable(QString::number(styled.width())));
    QCOMPARE(styled.width(), styled.fontMetrics().horizontalAdvance(QStringLiteral("Download")) + 14);

    const QString longText = QStringLiteral("a very long title that will not fit in forty pixels");
    // End eliding puts "…" last, middle eliding puts it inside and keeps the end, and text that
    // fits comes back unchanged.
    QVERIFY(format_elide_text(longText, label.font(), 40).endsWith(QChar(0x2026)));
    const QString middle = format_middle_elide_text(longText, label.font(), 80);
    QVERIFY(middle.contains(QChar(0x2026)) && !middle.endsWith(QChar(0x2026)));
    QCOMPARE(format_elide_text(QStringLiteral("ok"), label.font(), 1000), QStringLiteral("ok"));
}

QTEST_MAIN(TestTextFormat)
#include "TestTextFormat.moc"
