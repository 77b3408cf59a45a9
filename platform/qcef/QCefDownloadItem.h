#pragma once

// One download a page started. The view hands it to its download hooks, first when the page asks for it (the
// receiver then starts or cancels it) and again on every change of progress or state. The runtime behind it
// is a subclass; the id stays the same for the whole download.

#include <QMetaType>
#include <QSharedPointer>
#include <QString>

#include <functional>

class QCefDownloadItem
{
public:
    // Asks the user where to save a download; gets the proposed full path and returns the chosen one, or an
    // empty text when the user declined.
    using SavePathChooser = std::function<QString(const QString &proposedPath)>;

    virtual ~QCefDownloadItem();

    virtual quint32 id() const = 0;
    virtual QString suggestedFileName() const = 0;
    virtual QString fullPath() const = 0;
    virtual int percentComplete() const = 0;
    virtual qint64 totalBytes() const = 0;
    virtual qint64 receivedBytes() const = 0;
    virtual bool isCanceled() const = 0;
    virtual bool isComplete() const = 0;

    // Accepts the download. `path`: a folder or a full file path; empty means the default download folder.
    // With `showDialog` the user confirms or changes the place first and may decline, which cancels it. An
    // existing file is never overwritten: a free name next to it is taken. Only effective while the download
    // is being offered to the hooks; later calls do nothing.
    virtual void start(const QString &path, bool showDialog) = 0;
    virtual void cancel() = 0;

    // Replaces the save dialog (tests pre-answer it); an empty chooser restores the file dialog.
    static void setSavePathChooser(const SavePathChooser &chooser);
    static QString chooseSavePath(const QString &proposedPath);

    // The full path a download is saved to: `path` as given by start(), the default folder and the suggested
    // name, with the name reduced to a bare file name and made free in its folder.
    static QString resolveTargetPath(const QString &path, const QString &defaultFolder, const QString &suggestedName);
    // "name.ext", then "name (1).ext", "name (2).ext", ... whichever does not exist yet.
    static QString freeFilePath(const QString &folder, const QString &fileName);
};

Q_DECLARE_METATYPE(QSharedPointer<QCefDownloadItem>)
