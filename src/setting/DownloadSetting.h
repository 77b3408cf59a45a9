#pragma once

// The "One-Click Download" page of the settings dialog: the preset of the quick-download buttons (format and
// quality, subtitle and audio-track language), the number of downloads that run at once and the skip box of bulk
// downloads. Values are read from the settings store when the page is built and written as the user changes them;
// for each value that save() writes the page keeps the value last read or written and the value it shows, and
// writes only what differs. GUI thread only.

#include <QFrame>
#include <QJsonArray>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;
class StdIconDropdown;

class DownloadSetting : public QFrame
{
    Q_OBJECT

public:
    explicit DownloadSetting(QWidget *parent = nullptr);

    virtual bool isNeedSave();
    virtual void save();
    void readDefaultSettings();

    bool isLoaded() const { return m_loaded; }

public slots:
    void onFormatIndexChange(int nIndex);
    void onDownloadQualityIndexChange(int nIndex);
    void onDownloadSubtitlesLyricsCheckToggled(bool bFlag);
    void onSubtitleLanguageIndexChange(int nIndex);
    void onMaxDownloadTasksIndexChange(int nIndex);
    void onFilterDuplicateFileCheckToggled(bool bFlag);
    void onSaveLrcLocalToggled(bool bFlag);
    void onSaveLrcTagToggled(bool bFlag);
    void onSkipDownloaded(bool bFlag);
    void onSkipDownloadedChange();
    void onResumeDownload(bool bFlag);
    void onChangeLocationBtnClicked();
    void onLycFormatIndexChange(int nIndex);
    void onAudioTrackIndexChange(int nIndex);

protected:
    void changeEvent(QEvent *event) override;

private:
    template <typename T>
    struct Pair {
        T saved;
        T current;
        bool differs() const { return saved != current; }
        void set(const T &value) { saved = current = value; }
    };

    void buildForm();
    void retranslate();
    void applyStyles();
    void connectControls();
    // The format table: [{"name", "type", "quality": [{"name", "value"}]}], "Best Quality" translated.
    static QJsonArray formatTable();
    static QString fileFormatOf(const QJsonObject &entry);
    void setQualityPopupHeight();

    Pair<QString> m_format{QStringLiteral("mp3"), QStringLiteral("mp3")};
    Pair<int> m_quality{0, 0};
    Pair<bool> m_downloadSubtitles{true, true};
    Pair<QString> m_subtitleLanguage{QStringLiteral("en"), QStringLiteral("en")};
    QString m_audioTrackLanguage;
    Pair<int> m_maxTasks{1, 1};
    Pair<bool> m_filterDuplicate{true, true};
    Pair<bool> m_lyricsLocal{true, true};
    Pair<bool> m_lyricsTag{true, true};

    QJsonArray m_formats;
    QJsonArray m_qualities;
    int m_lastQualityIndex = 0;
    bool m_loaded = false;
    QString m_lyricsFolder;
    QString m_lyricFormat;

    QStackedWidget *m_stack = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_formatLabel = nullptr;
    StdIconDropdown *m_formatCombo = nullptr;
    QLabel *m_qualityLabel = nullptr;
    QPushButton *m_qualityTip = nullptr;
    StdIconDropdown *m_qualityCombo = nullptr;
    QLabel *m_qualityHint = nullptr;
    QWidget *m_languageRow = nullptr;
    QWidget *m_languageBlock = nullptr;
    QLabel *m_subtitleLabel = nullptr;
    QPushButton *m_subtitleTip = nullptr;
    StdIconDropdown *m_subtitleCombo = nullptr;
    QLabel *m_subtitleHint = nullptr;
    QWidget *m_audioTrackBlock = nullptr;
    QLabel *m_audioTrackLabel = nullptr;
    QPushButton *m_audioTip = nullptr;
    StdIconDropdown *m_audioTrackCombo = nullptr;
    QLabel *m_audioTrackHint = nullptr;
    QLabel *m_taskLabel = nullptr;
    StdIconDropdown *m_taskCombo = nullptr;
    QLabel *m_taskTip = nullptr;
    QCheckBox *m_repeatBox = nullptr;
    QCheckBox *m_skipBox = nullptr;
    QCheckBox *m_resumeBox = nullptr;
    // The lyrics page of another edition; never shown here.
    QLabel *m_outputLabel = nullptr;
    QLineEdit *m_downloadEdit = nullptr;
    QPushButton *m_changeBtn = nullptr;
    QLabel *m_lyricLabel = nullptr;
    StdIconDropdown *m_lycFormat = nullptr;
    QCheckBox *m_saveLrcLocalBox = nullptr;
    QCheckBox *m_saveLrcTagBox = nullptr;
};
