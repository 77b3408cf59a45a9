// The embedded pictures and style sheet: every ":/..." name the sources use exists in the built resources, every
// picture of resources/image/images.txt is drawn at its size and is named by the code or the style sheet once the
// classes that show it exist, and a few controls are rendered with their icons (build/screenshots/).

#include "ImageTable.h"
#include "config/EditionSettings.h"
#include "support/LogCapture.h"
#include "support/Prerequisites.h"
#include "support/Screenshots.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// Prefix of every picture name; ImageEntry::resourceName gives the part after it.
const QString imagePrefix = QStringLiteral(":/image/");

// A name the code builds with QString::arg: every "%N" may stand for anything.
QString wildcards(const QString &name)
{
    // Splits on "%N": "logo/%1/title_logo.png" gives "logo/" and "/title_logo.png", and after
    // escaping, the join gives "logo\/.*\/title_logo\.png".
    QStringList parts = name.split(QRegularExpression(QStringLiteral("%\\d")));
    for (QString &part : parts) {
        part = QRegularExpression::escape(part);
    }
    return parts.join(QStringLiteral(".*"));
}

QRegularExpression namePattern(const QString &name)
{
    // anchoredPattern makes the whole resource name match, not just a part of it.
    return QRegularExpression(QRegularExpression::anchoredPattern(wildcards(name)));
}

// True for names the code completes with arg(), which can only be matched against the resource
// listing as patterns.
bool hasPlaceholder(const QString &name)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    return name.contains(placeholder);
}

// The string literals of a C++ file, without comments (so that "://" in a URL or a comment's example name is not
// taken for code).
QStringList stringLiterals(const QString &code)
{
    QStringList literals;
    const int size = code.size();
    // A one-pass scanner: comments are skipped, raw strings and quoted literals are copied out,
    // and everything else is passed over.
    for (int i = 0; i < size; ++i) {
        const QChar c = code.at(i);
        // A line comment runs to the newline; a file that ends inside one ends the scan.
        if (c == QLatin1Char('/') && i + 1 < size && code.at(i + 1) == QLatin1Char('/')) {
            i = code.indexOf(QLatin1Char('\n'), i);
            if (i < 0) {
                break;
            }
        } else if (c == QLatin1Char('/') && i + 1 < size && code.at(i + 1) == QLatin1Char('*')) {
            i = code.indexOf(QLatin1String("*/"), i + 2);
            if (i < 0) {
                break;
            }
            ++i;
        } else if (c == QLatin1Char('R') && code.midRef(i, 2) == QLatin1String("R\"")) {
            const int open = code.indexOf(QLatin1Char('('), i);
            const QString end = QLatin1Char(')') + code.mid(i + 2, open - i - 2) + QLatin1Char('"');
            const int close = code.indexOf(end, open);
            if (open < 0 || close < 0) {
                break;
            }
            literals << code.mid(open + 1, close - open - 1);
            // i is left on the last character of the closing sequence, and the loop's increment
            // moves past it.
            i = close + end.size() - 1;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            QString literal;
            int j = i + 1;
            // A backslash keeps the escaped character but drops the backslash itself, so "a\"b"
            // gives a"b and an escaped quote does not end the literal.
            for (; j < size && code.at(j) != c; ++j) {
                if (code.at(j) == QLatin1Char('\\') && j + 1 < size) {
                    ++j;
                }
                literal += code.at(j);
            }
            // Character literals are read the same way but not kept, so '"' cannot open a string.
            if (c == QLatin1Char('"')) {
                literals << literal;
            }
            i = j;
        }
    }
    return literals;
}

// What the program's sources and its style sheet name.
struct NamesInUse {
    // Each entry is a name as it appears in the code, or in the form collectNames extracts it.
    QStringList resources; // ":/..." names, "%N" where the code fills in a value
    // Picture file names the code puts into a ":/image/<folder>/%1" name: only a sign that a picture is used, since
    // a file name such as "cover.png" may as well name a file on disk.
    QStringList bareImages;
    // Filled from headers only; a forward declaration does not count.
    QSet<QString> classes; // widget classes that exist: a header of that name declares it with a base class
};

void collectNames(const QString &source, NamesInUse *names)
{
    // Style sheets escape "@" ("nav_option\@2x.png"), which would otherwise start an at-rule.
    QString text = source;
    text.replace(QRegularExpression(QStringLiteral("\\\\([^0-9A-Fa-f\\s])")), QStringLiteral("\\1"));
    // "qrc:" names are resource names too; a drive letter ("C:/") is not.
    static const QRegularExpression resource(
        QStringLiteral("(?<![A-Za-z0-9])(?:qrc)?(:/[A-Za-z_%][A-Za-z0-9_@%./-]*)"));
    // Style sheets also reach resources as "url(:image/...)".
    static const QRegularExpression rootless(QStringLiteral("url\\(\\s*:(?!/)([A-Za-z_%][A-Za-z0-9_@%./-]*)"));
    // The lookbehind rules out a letter or digit before the match, so "C:/dir" is not taken;
    // "qrc:/web/x.html" gives ":/web/x.html" because the capture starts at ":".
    auto it = resource.globalMatch(text);
    while (it.hasNext()) {
        names->resources << it.next().captured(1);
    }
    it = rootless.globalMatch(text);
    while (it.hasNext()) {
        // "url(:image/a.png)" is recorded as ":/image/a.png".
        names->resources << QStringLiteral(":/") + it.next().captured(1);
    }
}

NamesInUse namesInUse(const QString &styleSheet)
{
    NamesInUse names;
    // Needs two name characters in a row before ".png", so a name that is only a placeholder, such
    // as "%1.png", is not taken; spaces rule out sentences.
    static const QRegularExpression bareImage(
        QStringLiteral("^[A-Za-z0-9_@%./-]*[A-Za-z0-9_@-]{2}[A-Za-z0-9_@%./-]*\\.png$"));
    // Walks every file under src, in all its subfolders.
    QDirIterator files(QStringLiteral(KORVANE_SOURCE_DIR "/src"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QFileInfo info(path);
        QFile file(path);
        // Files that cannot be opened are skipped without notice.
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QString text = QString::fromUtf8(file.readAll());
        // A class without a base (a helper that holds some of a screen's logic) shows no pictures yet.
        const QString className = info.completeBaseName();
        // A header counts only if it declares a class of its own base name with a base class, e.g.
        // "class Foo : public QWidget" in Foo.h; "[^;{]*" stops at a forward declaration.
        if (info.suffix() == QLatin1String("h")
            && text.contains(QRegularExpression(QStringLiteral("class\\s+%1\\b[^;{]*:\\s*(public|protected|private)")
                                                    .arg(QRegularExpression::escape(className))))) {
            names.classes.insert(className);
        }
        // Form files are searched as a whole, not by literals, and then skip the C++ checks.
        if (info.suffix() == QLatin1String("ui")) {
            collectNames(text, &names);
            continue;
        }
        if (info.suffix() != QLatin1String("cpp") && info.suffix() != QLatin1String("h")) {
            continue;
        }
        // Only literals are searched, so names in comments or identifiers do not count.
        for (const QString &literal : stringLiterals(text)) {
            collectNames(literal, &names);
            // A literal that starts with ":" is already a resource name and is not also kept as a
            // bare picture name.
            if (!literal.startsWith(QLatin1Char(':')) && bareImage.match(literal).hasMatch()) {
                names.bareImages << literal;
            }
        }
    }
    // Strips style sheet comments, across line breaks and non-greedily, so that names in a
    // commented-out rule are not counted.
    QString withoutComments = styleSheet;
    withoutComments.remove(
        QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    collectNames(withoutComments, &names);
    // The same name found in several files is kept once.
    names.resources.removeDuplicates();
    names.bareImages.removeDuplicates();
    return names;
}

QStringList allResourceFiles()
{
    QStringList files;
    // Lists every embedded file by its full ":/" path; the placeholder patterns are matched
    // against this list.
    QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << it.next();
    }
    return files;
}

QString editionStyleSheet()
{
    // The style sheet is picked by the product key; it is empty when missing or unreadable, which
    // initTestCase rejects.
    QFile file(QStringLiteral(":/qss/vellumcrest_%1.qss").arg(EditionSettings::productKey()));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// True as soon as any pixel has non-zero alpha, so only a fully transparent image counts as empty;
// converting first lets each scan line be read as QRgb.
bool imageHasInk(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) > 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class TestImageResources : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void tableRejectsMalformedLines_data();
    void tableRejectsMalformedLines();
    void everyEntryIsDrawnAtItsSize();
    void iconsComeFromTheIconPackage();
    void namesInSourcesExist();
    void styleSheetPicturesExist();
    void everyEntryIsUsed();
    void controlsWithIcons();
    void pictureGallery();

private:
    ImageTable m_table;
    QString m_key;
    QString m_styleSheet;
};

void TestImageResources::initTestCase()
{
    QString error;
    // On failure, the parser's own message is printed with the test failure.
    QVERIFY2(m_table.load(QStringLiteral(KORVANE_SOURCE_DIR "/resources/image/images.txt"), &error), qPrintable(error));
    QVERIFY(!m_table.entries().isEmpty());
    m_key = EditionSettings::productKey();
    m_styleSheet = editionStyleSheet();
    QVERIFY(!m_styleSheet.isEmpty());
}

void TestImageResources::tableRejectsMalformedLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    // One valid line, reused by the "duplicate" row.
    const QString good = QStringLiteral("a.png icon:outline/x #000000 16 Some\n");
    QTest::newRow("too few fields") << "a.png icon:outline/x #000000 16"
                                    << "line 1: expected";
    QTest::newRow("not a png") << "a.svg icon:outline/x #000000 16 Some"
                               << "line 1: the name";
    QTest::newRow("leaves the folder") << "../a.png icon:outline/x #000000 16 Some"
                                       << "line 1: the name";
    QTest::newRow("unknown source") << "a.png file:x.png #000000 16 Some"
                                    << "line 1: unknown source";
    QTest::newRow("icon path") << "a.png icon:x #000000 16 Some"
                               << "line 1: an icon";
    QTest::newRow("svg path") << "a.png svg:../x.svg #000000 16 Some"
                              << "line 1: an SVG";
    QTest::newRow("bad size") << "a.png icon:outline/x #000000 16x Some"
                              << "line 1: size";
    // A size of zero is refused just like a malformed one.
    QTest::newRow("zero size") << "a.png icon:outline/x #000000 0 Some"
                               << "line 1: size";
    // "scale=2" is a bad option, while "scale=0.5" is accepted as an option, so the next row fails
    // only for lacking users.
    QTest::newRow("bad scale") << "a.png icon:outline/x #000000 16 scale=2 Some"
                               << "line 1: bad option";
    QTest::newRow("unknown option") << "a.png icon:outline/x #000000 16 blur=2 Some"
                                    << "line 1: bad option";
    QTest::newRow("option instead of users") << "a.png icon:outline/x #000000 16 scale=0.5"
                                             << "line 1: the last";
    QTest::newRow("duplicate") << good + good << "line 2: 'a.png' is already on line 1";
}

void TestImageResources::tableRejectsMalformedLines()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    ImageTable table;
    QString message;
    QVERIFY(!table.parse(text, &message));
    // Only the beginning of the message is fixed, so its wording may go on.
    QVERIFY2(message.startsWith(error), qPrintable(message));
    // A failed parse leaves the table empty, with no entries from the lines before the error.
    QVERIFY(table.entries().isEmpty());
}

void TestImageResources::everyEntryIsDrawnAtItsSize()
{
    for (const ImageEntry &entry : m_table.entries()) {
        const QString name = imagePrefix + entry.resourceName(m_key);
        const QImage image(name);
        QVERIFY2(!image.isNull(), qPrintable(name + QStringLiteral(" is not embedded")));
        // Pixel size is logical size times scale, e.g. 16 at scale 2 gives 32x32.
        QCOMPARE(image.size(), entry.logicalSize * entry.pixelScale());
        QVERIFY2(imageHasInk(image), qPrintable(name + QStringLiteral(" is empty")));
    }
    // The "@2x" names are twice their logical size; Qt reads that from the name.
    const QImage twice(imagePrefix + QStringLiteral("opt_settings@2x.png"));
    // 32 pixels are 16 logical pixels at ratio 2.
    QCOMPARE(twice.size(), QSize(32, 32));
    QCOMPARE(twice.devicePixelRatio(), 2.0);
}

void TestImageResources::iconsComeFromTheIconPackage()
{
    // The test is skipped when the build had no icon package.
    REQUIRE_PREREQUISITE(KORVANE_ICON_PACKAGE_FOUND,
        QStringLiteral("the icon package at build time (scripts/setup fetches it); icons are placeholders"));
    // Without the package every icon would be the same framed square: two different icons of one colour and
    // size must differ.
    const QImage search(imagePrefix + QStringLiteral("home_menu/Search@2x.png"));
    const QImage home(imagePrefix + QStringLiteral("home_menu/home@2x.png"));
    QCOMPARE(search.size(), home.size());
    // Same size, so they differ in their pixels.
    QVERIFY(search != home);
}

void TestImageResources::namesInSourcesExist()
{
    const NamesInUse names = namesInUse(m_styleSheet);
    const QStringList resources = allResourceFiles();
    // An empty list would mean the scan found nothing, and then the check below would pass without
    // testing anything.
    QVERIFY(!names.resources.isEmpty());
    QStringList missing;
    for (const QString &name : names.resources) {
        bool found = false;
        // Placeholder names are matched against the resource listing; plain names are looked up
        // directly.
        if (hasPlaceholder(name)) {
            const QRegularExpression pattern = namePattern(name);
            found = std::any_of(resources.cbegin(), resources.cend(), [&](const QString &file) {
                return pattern.match(file).hasMatch();
            });
        } else {
            found = QFileInfo::exists(name);
        }
        if (!found) {
            missing << name;
        }
    }
    QVERIFY2(missing.isEmpty(),
        qPrintable(QStringLiteral("named in src/ but not embedded (add pictures to resources/image/images.txt): ")
            + missing.join(QStringLiteral(", "))));
}

void TestImageResources::styleSheetPicturesExist()
{
    // Captures the argument of each url(), without surrounding spaces; every one must lie under
    // ":/image/" and be embedded.
    static const QRegularExpression url(QStringLiteral("url\\(\\s*([^)\\s]+)\\s*\\)"));
    auto it = url.globalMatch(m_styleSheet);
    int count = 0;
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        QVERIFY2(name.startsWith(imagePrefix), qPrintable(name));
        QVERIFY2(QFileInfo::exists(name), qPrintable(name + QStringLiteral(" is not embedded")));
        ++count;
    }
    // At least one url() must exist, or the loop above checked nothing.
    QVERIFY(count > 0);
}

void TestImageResources::everyEntryIsUsed()
{
    // A picture must be named once every class that shows it exists; pictures of screens still to be built are
    // reserved for them. Names whose last part the code fills in (":/image/%1") name no picture in particular.
    const NamesInUse names = namesInUse(m_styleSheet);
    QVector<QRegularExpression> specific;
    for (const QString &name : names.resources) {
        // Only names whose last part is written out can vouch for a particular picture.
        if (name.startsWith(imagePrefix) && !name.section(QLatin1Char('/'), -1).startsWith(QLatin1Char('%'))) {
            specific << namePattern(name);
        }
    }
    QVector<QRegularExpression> bare;
    for (const QString &name : names.bareImages) {
        // A bare name is matched by its file part only, e.g. "sub/cover.png" gives a pattern for
        // "cover.png".
        bare << namePattern(name.section(QLatin1Char('/'), -1));
    }

    QStringList unused;
    int reserved = 0;
    for (const ImageEntry &entry : m_table.entries()) {
        // An entry is due only when every user is "qss" or an existing class; one missing class
        // leaves it reserved, while an empty user list is due.
        const bool due = std::all_of(entry.users.cbegin(), entry.users.cend(), [&](const QString &user) {
            return user == QLatin1String("qss") || names.classes.contains(user);
        });
        if (!due) {
            ++reserved;
            continue;
        }
        const QString name = imagePrefix + entry.resourceName(m_key);
        const QString fileName = name.section(QLatin1Char('/'), -1);
        // An entry counts as used if its full name matches a specific pattern or its file name
        // matches a bare one.
        const bool used =
            std::any_of(specific.cbegin(), specific.cend(), [&](const auto &p) { return p.match(name).hasMatch(); })
            || std::any_of(bare.cbegin(), bare.cend(), [&](const auto &p) { return p.match(fileName).hasMatch(); });
        if (!used) {
            unused << QStringLiteral("%1 (line %2, for %3)")
                          .arg(name)
                          .arg(entry.line)
                          .arg(entry.users.join(QLatin1Char(',')));
        }
    }
    // Only reported, never asserted.
    qInfo("%d of %d pictures are reserved for classes not built yet", reserved, int(m_table.entries().size()));
    QVERIFY2(unused.isEmpty(),
        qPrintable(QStringLiteral("pictures that neither src/ nor the style sheet names: ")
            + unused.join(QStringLiteral("; "))));
}

void TestImageResources::controlsWithIcons()
{
    // Collects log messages for the duration of the test; the parse warnings are read from it at
    // the end.
    TestSupport::LogCapture log;
    // Applied to the whole application so the edition sheet styles the object names used below.
    qApp->setStyleSheet(m_styleSheet);
    QWidget panel;
    panel.setObjectName(QStringLiteral("MainWindow"));
    panel.setStyleSheet(QStringLiteral("QWidget#MainWindow { background: #FFFFFF; }"));
    auto *layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(14);
    const QString key = m_key;
    // Replaces every "%1" with the product key, e.g. "logo/%1/title_logo.png" becomes
    // "logo/<key>/title_logo.png".
    auto image = [key](const QString &name) { return imagePrefix + QString(name).replace(QLatin1String("%1"), key); };
    // A fixed square, borderless and transparent, whose icon fills it.
    auto iconButton = [&](const QString &name, int side, QWidget *parent) {
        auto *button = new QPushButton(parent);
        button->setFixedSize(side, side);
        button->setStyleSheet(QStringLiteral("border: 0; background: transparent;"));
        button->setIcon(QIcon(image(name)));
        button->setIconSize(QSize(side, side));
        return button;
    };

    // Title bar: logo, search box with its search button, paste button and the window buttons.
    auto *title = new QWidget(&panel);
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(0, 0, 0, 0);
    auto *logo = new QLabel(title);
    logo->setFixedSize(32, 32);
    logo->setScaledContents(true);
    logo->setPixmap(QPixmap(image(QStringLiteral("logo/%1/title_logo.png"))));
    titleRow->addWidget(logo);
    auto *name = new QLabel(QStringLiteral("Korvane"), title);
    name->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600; color: #101417;"));
    titleRow->addWidget(name);
    titleRow->addSpacing(24);
    auto *search = new QLineEdit(title);
    search->setObjectName(QStringLiteral("title_searchedit"));
    search->setPlaceholderText(QStringLiteral("Search or Paste URL"));
    search->setFixedSize(240, 28);
    // The right margin of 28 leaves room for the 16-pixel button at x 214 (240 - 16 - 10), centred
    // vertically at y 6 ((28 - 16) / 2).
    search->setTextMargins(12, 0, 28, 0);
    auto *searchButton = iconButton(QStringLiteral("title_tool/nav_search@2x.png"), 16, search);
    searchButton->setObjectName(QStringLiteral("title_enterbtn"));
    searchButton->move(214, 6);
    titleRow->addWidget(search);
    auto *paste = new QPushButton(QIcon(image(QStringLiteral("nav_paste.png"))), QStringLiteral("Paste URL"), title);
    paste->setObjectName(QStringLiteral("title_pasteBtn"));
    paste->setFixedHeight(30);
    titleRow->addWidget(paste);
    titleRow->addStretch();
    const QStringList windowButtons = {QStringLiteral("nav_option"),
        QStringLiteral("nav_min"),
        QStringLiteral("nav_max"),
        QStringLiteral("nav_close")};
    for (const QString &button : windowButtons) {
        auto *b = new QPushButton(title);
        b->setFixedSize(24, 24);
        // The URL is quoted inside image:, and the sheet is set on each button itself.
        b->setStyleSheet(
            QStringLiteral("QPushButton { border-radius: 4px; background: transparent; image: url(\"%1\"); }")
                .arg(image(QStringLiteral("title_tool/%1/") + button + QStringLiteral("@2x.png"))));
        titleRow->addWidget(b);
    }
    layout->addWidget(title);

    // Navigation of the middle area, the first entry active.
    auto *nav = new QWidget(&panel);
    auto *navRow = new QHBoxLayout(nav);
    navRow->setContentsMargins(0, 0, 0, 0);
    const QList<QPair<QString, QString>> entries = {{QStringLiteral("home"), QStringLiteral("Home")},
        {QStringLiteral("Search"), QStringLiteral("Search")},
        {QStringLiteral("Sites"), QStringLiteral("Browse")},
        {QStringLiteral("Downloading"), QStringLiteral("Downloading")},
        {QStringLiteral("Downloaded"), QStringLiteral("Downloaded")}};
    for (int i = 0; i < entries.size(); ++i) {
        const QString file = QStringLiteral("home_menu/%1%2@2x.png")
                                 .arg(entries.at(i).first, i == 0 ? QStringLiteral("_active") : QString());
        auto *entry = new QPushButton(QIcon(image(file)), entries.at(i).second, nav);
        entry->setIconSize(QSize(20, 20));
        entry->setStyleSheet(i == 0 ? QStringLiteral("border: 0; padding: 6px 12px; color: #1C8DFC; "
                                                     "background: #EAF4FF; border-radius: 8px;")
                                    : QStringLiteral("border: 0; padding: 6px 12px; color: #5C5C5C;"));
        navRow->addWidget(entry);
    }
    navRow->addStretch();
    layout->addWidget(nav);

    // A download row's controls, check boxes and quality badges.
    auto *row = new QWidget(&panel);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto *thumb = new QLabel(row);
    thumb->setFixedSize(128, 72);
    thumb->setScaledContents(true);
    thumb->setPixmap(QPixmap(image(QStringLiteral("downloading_picture.png"))));
    rowLayout->addWidget(thumb);
    for (const QString &badge : {QStringLiteral("quality_HD@2x.png"),
             QStringLiteral("quality_4K@2x.png"),
             QStringLiteral("quality_HQ@2x.png"),
             QStringLiteral("download_list_widget/live.png")}) {
        auto *label = new QLabel(row);
        const QPixmap picture(image(badge));
        label->setPixmap(picture);
        rowLayout->addWidget(label);
    }
    for (const QString &button : {QStringLiteral("download_list_widget/downloading_operate_pause_active_%1.png"),
             QStringLiteral("download_list_widget/downloading_operate_delete.png"),
             QStringLiteral("download_list_widget/open_folder_n.png"),
             QStringLiteral("download_list_widget/more_n.png")}) {
        rowLayout->addWidget(iconButton(button, 24, row));
    }
    auto *speed = new QPushButton(row);
    speed->setCheckable(true);
    speed->setChecked(true);
    speed->setFixedSize(42, 22);
    // border-image switches with the checked state, and since the button starts checked, the
    // enabled picture is shown.
    speed->setStyleSheet(
        QStringLiteral("QPushButton {border-image: url(%1);border:none;} "
                       "QPushButton:checked{border-image: url(%2);}")
            .arg(image(QStringLiteral("speed_up_disabled.png")), image(QStringLiteral("speed_up_enabled_%1.png"))));
    rowLayout->addWidget(speed);
    for (bool checked : {true, false}) {
        auto *box = new QCheckBox(checked ? QStringLiteral("Remember") : QStringLiteral("Subtitles"), row);
        box->setChecked(checked);
        box->setStyleSheet(
            QStringLiteral("QCheckBox { font-size: 14px; color: #101417; } QCheckBox::indicator { width: 16px; "
                           "height: 16px; } QCheckBox::indicator:unchecked { image: url(%1); } "
                           "QCheckBox::indicator:checked { image: url(%2); }")
                .arg(image(QStringLiteral("setting/checkbox.png")),
                    image(QStringLiteral("setting/%1/checkbox_checked.png"))));
        rowLayout->addWidget(box);
    }
    rowLayout->addStretch();
    layout->addWidget(row);

    // The music player bar, styled by the edition's style sheet.
    auto *player = new QWidget(&panel);
    player->setObjectName(QStringLiteral("mainPlayerWd"));
    // Without this attribute, a plain QWidget does not paint the background its style sheet gives
    // it.
    player->setAttribute(Qt::WA_StyledBackground);
    auto *playerRow = new QHBoxLayout(player);
    for (const QString &objectName : {QStringLiteral("playwd_recyclebtn"),
             QStringLiteral("playwd_prebtn"),
             QStringLiteral("playwd_playbtn"),
             QStringLiteral("playwd_nextbtn"),
             QStringLiteral("playwd_voicebtn"),
             QStringLiteral("playwd_playlistbtn")}) {
        auto *button = new QPushButton(player);
        button->setObjectName(objectName);
        // The play button is 36 wide, the others 28; all are 36 high.
        button->setFixedSize(objectName == QLatin1String("playwd_playbtn") ? 36 : 28, 36);
        playerRow->addWidget(button);
    }
    // Found by the object names set in the loop above, so these two buttons get their own rules on
    // top of the edition sheet.
    player->findChild<QPushButton *>(QStringLiteral("playwd_playbtn"))
        ->setStyleSheet(QStringLiteral("QPushButton#playwd_playbtn { background: transparent; image: url(%1); }")
                            .arg(image(QStringLiteral("player_play_%1.png"))));
    player->findChild<QPushButton *>(QStringLiteral("playwd_recyclebtn"))
        ->setStyleSheet(QStringLiteral("QPushButton#playwd_recyclebtn { image: url(%1); }")
                            .arg(image(QStringLiteral("player_recycle.png"))));
    auto *track = new QLabel(QStringLiteral("Morning Light"), player);
    track->setObjectName(QStringLiteral("playwd_musictitle"));
    playerRow->addWidget(track);
    auto *time = new QLabel(QStringLiteral("01:12 / 03:45"), player);
    time->setObjectName(QStringLiteral("playwd_musictime"));
    playerRow->addWidget(time);
    playerRow->addStretch();
    layout->addWidget(player);

    // Empty-state pictures.
    auto *states = new QWidget(&panel);
    auto *statesRow = new QHBoxLayout(states);
    statesRow->setContentsMargins(0, 0, 0, 0);
    for (const QString &picture : {QStringLiteral("no_result_found@2x.png"),
             QStringLiteral("parse_failed@2x.png"),
             QStringLiteral("webview_network_error.png"),
             QStringLiteral("HowDLSites_3_%1.png")}) {
        auto *label = new QLabel(states);
        QPixmap pixmap(image(picture));
        // Pictures with a ratio above 1 (the "@2x" ones) keep their size; the others are scaled to
        // a height of 120.
        label->setPixmap(pixmap.devicePixelRatio() > 1 ? pixmap : pixmap.scaledToHeight(120, Qt::SmoothTransformation));
        statesRow->addWidget(label);
    }
    statesRow->addStretch();
    layout->addWidget(states);

    // The width is fixed at 940, and the height follows the layout.
    panel.resize(940, panel.sizeHint().height());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // A non-empty result is expected from saving the screenshot.
    QVERIFY(!TestSupport::saveScreenshot(&panel, QStringLiteral("resources_controls_with_icons")).isEmpty());
    // Qt reports a style sheet it cannot parse only as a warning, and then ignores the whole sheet.
    const QStringList styleWarnings = log.messages().filter(QStringLiteral("Could not parse"));
    // Cleared before the assertion, so a failure does not leave this sheet on the application for
    // later tests.
    qApp->setStyleSheet(QString());
    QVERIFY2(styleWarnings.isEmpty(), qPrintable(styleWarnings.join(QLatin1Char('\n'))));
}

void TestImageResources::pictureGallery()
{
    // Every picture at its logical size, for a person to look over after a build.
    QWidget gallery;
    gallery.setStyleSheet(QStringLiteral("background: #F7F9FB;"));
    auto *grid = new QGridLayout(&gallery);
    grid->setSpacing(6);
    // Twelve columns: cell 13 goes to row 1, column 1.
    const int columns = 12;
    int cell = 0;
    for (const ImageEntry &entry : m_table.entries()) {
        QPixmap pixmap(imagePrefix + entry.resourceName(m_key));
        // With the ratio set, the size checks below are in logical pixels.
        pixmap.setDevicePixelRatio(entry.pixelScale());
        // Anything above 72x56 logical pixels is shrunk, keeping its aspect ratio, e.g. 200x100 at
        // scale 1 becomes 72x36.
        if (pixmap.width() / entry.pixelScale() > 72 || pixmap.height() / entry.pixelScale() > 56) {
            pixmap = pixmap.scaled(QSize(72, 56) * entry.pixelScale(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            pixmap.setDevicePixelRatio(entry.pixelScale());
        }
        auto *label = new QLabel(&gallery);
        // Two pixels larger than the 72x56 limit on each axis, so every picture fits centred.
        label->setFixedSize(76, 60);
        label->setAlignment(Qt::AlignCenter);
        label->setPixmap(pixmap);
        // The tooltip gives the table name, so each cell can be traced back to its entry.
        label->setToolTip(entry.name);
        grid->addWidget(label, cell / columns, cell % columns);
        ++cell;
    }
    gallery.adjustSize();
    QVERIFY(!TestSupport::saveScreenshot(&gallery, QStringLiteral("resources_picture_gallery")).isEmpty());
}

QTEST_MAIN(TestImageResources)
#include "TestImageResources.moc"
