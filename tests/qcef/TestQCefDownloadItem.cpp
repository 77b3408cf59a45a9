/*
 * Checks how a download's save path is decided. resolveTargetPath takes an optional given path, a
 * default folder and the server's suggested name. A given file path is used as it is, while a
 * given folder or the default folder receives a cleaned-up suggested name. When the target already
 * exists, " (n)" goes before the last suffix with the first free n. chooseSavePath goes through a
 * replaceable static chooser, which the test sets so it can answer directly.
 */
#include "qcef/QCefDownloadItem.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestQCefDownloadItem : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void targetPath_data();
    void targetPath();
    void chooserCanBePreAnswered();

private:
    QTemporaryDir m_dir;
};

// The empty files set up the name clashes. taken.mp4 and taken (1).mp4 push the next name to taken
// (2).mp4, and chosen/x.bin makes a given file path clash.
void TestQCefDownloadItem::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QDir(m_dir.path()).mkpath(QStringLiteral("default"));
    QDir(m_dir.path()).mkpath(QStringLiteral("chosen"));
    for (const char *name : {"default/taken.mp4", "default/taken (1).mp4", "default/archive.tar.gz", "chosen/x.bin"}) {
        QFile file(m_dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void TestQCefDownloadItem::targetPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("expected");
    QTest::newRow("default folder") << ""
                                    << "clip.mp4"
                                    << "default/clip.mp4";
    QTest::newRow("free name") << ""
                               << "taken.mp4"
                               << "default/taken (2).mp4";
    // Only the last suffix counts, so archive.tar.gz becomes archive.tar (1).gz.
    QTest::newRow("double suffix") << ""
                                   << "archive.tar.gz"
                                   << "default/archive.tar (1).gz";
    QTest::newRow("folder given") << "chosen"
                                  << "clip.mp4"
                                  << "chosen/clip.mp4";
    QTest::newRow("file given") << "chosen/own.bin"
                                << "clip.mp4"
                                << "chosen/own.bin";
    QTest::newRow("given file exists") << "chosen/x.bin"
                                       << "clip.mp4"
                                       << "chosen/x (1).bin";
    // Separators become underscores, then leading dots are dropped: "../../etc/passwd" turns into
    // ".._.._etc_passwd" and then "_.._etc_passwd", which stays inside the folder. ".bashrc" loses
    // its dot, and an empty name falls back to "download".
    QTest::newRow("separators in name") << ""
                                        << "../../etc/passwd"
                                        << "default/_.._etc_passwd";
    QTest::newRow("hidden name") << ""
                                 << ".bashrc"
                                 << "default/bashrc";
    QTest::newRow("empty name") << ""
                                << ""
                                << "default/download";
}

void TestQCefDownloadItem::targetPath()
{
    QFETCH(QString, path);
    QFETCH(QString, suggested);
    QFETCH(QString, expected);
    // An empty data path becomes a null QString, which stands for nothing given.
    const QString given = path.isEmpty() ? QString() : m_dir.filePath(path);
    QCOMPARE(QCefDownloadItem::resolveTargetPath(given, m_dir.filePath(QStringLiteral("default")), suggested),
        m_dir.filePath(expected));
}

void TestQCefDownloadItem::chooserCanBePreAnswered()
{
    QString proposed;
    QCefDownloadItem::setSavePathChooser([&proposed](const QString &path) {
        proposed = path;
        return QStringLiteral("/somewhere/else.bin");
    });
    QCOMPARE(QCefDownloadItem::chooseSavePath(QStringLiteral("/a/b.bin")), QStringLiteral("/somewhere/else.bin"));
    QCOMPARE(proposed, QStringLiteral("/a/b.bin"));
    // The chooser is shared by the whole class, so it is reset to an empty function once the test
    // is done.
    QCefDownloadItem::setSavePathChooser({});
}

QTEST_GUILESS_MAIN(TestQCefDownloadItem)
#include "TestQCefDownloadItem.moc"
