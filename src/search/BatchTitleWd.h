#pragma once

// The bar that takes the place of a search page's result header in batch mode: the output format (MP3 or MP4) and
// its quality, the save folder with "Change", "Skip downloaded", Close and Download. The bar holds no results:
// Download checks the click (a second click within a second is ignored; a nearly full disk asks first) and
// announces the choice with sDownload; the page turns its ticked results into the batch request.
// GUI thread only.

#include "config/LanguageNotify.h"

#include <QWidget>

#include <functional>

class Button;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpacerItem;
class StdIconDropdown;

class BatchTitleWd final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BatchTitleWd)

public:
    static constexpr int kFullHeight = 141;
    static constexpr int kThinHeight = 113;

    explicit BatchTitleWd(QWidget *parent = nullptr);

    void setAllDownBtnEnable(bool enable);
    bool isAllDownBtnEnabled() const;
    // The thin form of photo and short-video results: no format row and no skip box, a second Close beside the
    // folder. The page sets the height.
    void showThinState(bool thin);
    bool isThinState() const { return m_thin; }
    // "mp3" or "mp4".
    QString getCheckedFormat() const;
    // Selects the format the settings name ("MP3" for "mp3", otherwise "MP4").
    void setDownloadFormat();
    // Kept for the page's calls; the bar keeps its choice.
    void selectDefaultQuality() {}
    void showAudioOptions(bool) {}
    void showVideoOptions(bool) {}
    // The bar follows the widget's language-change event instead.
    void onLanguageChangedNotify() override {}

    QString location() const { return m_location; }

    // What Download sends for a quality item: false for an item outside the table.
    static bool qualityOf(const QString &item, int *type, QString *quality);

    // Replace the folder dialog and the clock of the double-click guard (tests); an empty function restores the
    // real one.
    using FolderChooser = std::function<QString(QWidget *parent, const QString &caption, const QString &start)>;
    static void setFolderChooser(const FolderChooser &chooser);
    static void setClock(const std::function<qint64()> &clock);

signals:
    void sClose();
    void sDownload(int type, const QString &quality, const QString &path);
    void sUpdateRepeatDownState(QString format);

public slots:
    void onBatchTitleCloseBtnClicked();
    void onBatchTitlePathBtnClicked();
    void onBatchTitleDownloadBtnClicked();
    void onFmtComboxIndexChanged(int index);
    void onSkipDownloadedChange();
    void onGlobalLocationChange(QString path);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslate();
    void applyLook();
    void showLocation();
    Button *makeCloseButton(QWidget *parent, const char *name, const char *iconName, const char *labelName);

    QWidget *m_formatRow = nullptr;
    QLabel *m_formatLabel = nullptr;
    QLabel *m_qualityLabel = nullptr;
    StdIconDropdown *m_fmtCombox = nullptr;
    StdIconDropdown *m_qualityCombox = nullptr;
    Button *m_closeBtn = nullptr;
    Button *m_closeBtn2 = nullptr;
    QSpacerItem *m_rowGap = nullptr;
    QLabel *m_locationTitle = nullptr;
    QLabel *m_pathLabel = nullptr;
    QPushButton *m_pathBtn = nullptr;
    QPushButton *m_downloadBtn = nullptr;
    QCheckBox *m_skipDownCheckbox = nullptr;

    bool m_thin = false;
    bool m_bSelfLocation = false;
    QString m_selfLocation;
    QString m_location;
    qint64 m_lastDownloadTime = 0;
};
