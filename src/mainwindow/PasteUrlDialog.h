#pragma once

// The modal window into which links are pasted for download, or in which the clipboard watcher offers the links
// it found. The user picks format, quality, subtitle and audio-track languages and the save folder; every choice
// is stored the moment it is made and restored at the next opening. The download button is enabled only while the
// text holds a usable link. One object lives for one modal run.

#include "dialogs/BaseDialog.h"

#include <QJsonArray>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class BubbleTipsWidget;
class QFrame;
class QLabel;
class QPushButton;
class QShortcut;
class QTextEdit;
class QVBoxLayout;
class StdCheckIconButton;
class StdIconDropdown;
class StdLabel;

class PasteUrlDialog final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PasteUrlDialog)

public:
    // True while a paste dialog exists; the clipboard watcher offers nothing meanwhile.
    static bool _bOpen;

    // The folder chooser (a system dialog); tests answer in its place. Returns the chosen folder or "".
    using FolderChooser = std::function<QString(QWidget *parent, const QString &caption, const QString &start)>;
    static void setFolderChooser(const FolderChooser &chooser);

    explicit PasteUrlDialog(QWidget *parent);
    ~PasteUrlDialog() override;

    void setUrls(const QString &text);
    void setAnimationStartPos(const QPoint &point) { m_animationStartPos = point; }
    void setLocationDir(const QString &dir);
    void setFormat(const QJsonArray &formats);

    // The built-in format list, with "Best" translated.
    static QJsonArray pasteFormatList();
    // The parameter text of a pasted link's parse request: the item's file id, then "#audiotrack:" and the
    // audio-track language's display name when one other than the original audio was chosen.
    static QString pasteParseParam(int fileId, const QString &audioTrack);

    // Splits pasted text into single links (replacing `urls`) and list links (`playlistUrls`). A link to a video
    // inside a playlist asks whether the whole playlist is meant; this dialog is accepted (and disappears) before
    // the question is shown.
    void parseUrls(const QString &text, QStringList &urls, QStringList &playlistUrls);

    QString locationDir() const { return m_locationDir; }
    QString audioTrack() const { return m_audioTrack; }
    int fileType() const { return m_fileType; }
    int quality() const { return m_quality; }
    bool isReady() const { return m_bReady; }
    QPoint animationStartPos() const { return m_animationStartPos; }

signals:
    void sShowSettingPage();
    void sSearchUrl(const QString &url);
    // The single links of a click were handed to the media library: the main window flies its ball from the
    // pointer to the download list.
    void sLinksHandedOver();

public slots:
    void onDownloadClicked();
    void onFormatIndexChange(int nIndex);
    void onQualityIndexChange(int nIndex);
    void onAudioTrackIndexChange(int nIndex);
    void onSubtitlesLangIndexChange(int nIndex);
    void onLocationBtnClicked();
    void onUrlTextEditChanged();
    void onParseAutoCheckToggled(bool flag);
    void onClose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildForm();
    void buildUrlSection(QFrame *form, QVBoxLayout *column);
    void buildOptionsSection(QFrame *form, QVBoxLayout *column);
    void buildLocationSection(QFrame *form, QVBoxLayout *column);
    void buildBottomRow(QFrame *form, QVBoxLayout *column);
    void initSubtitleLanguage();
    void initAudioTrack();
    QString comboSheet(const QString &name) const;

    QString m_locationDir;
    QString m_audioTrack;
    QJsonArray m_formats;
    QJsonArray m_qualities;
    int m_fileType = 1;
    int m_quality = 0;
    int m_defaultQualityIndex = -1;
    int m_qualityIndex = 0;
    bool m_bReady = false;
    BubbleTipsWidget *m_pQualityTip = nullptr;
    QPoint m_animationStartPos;
    // Escape's shortcut, off while a drop-down's list is open.
    QShortcut *m_escape = nullptr;

    QPushButton *m_closeBtn = nullptr;
    QLabel *m_tipsLabel = nullptr;
    QTextEdit *m_urlEdit = nullptr;
    StdLabel *m_noticeLabel = nullptr;
    QPushButton *m_helpBtn = nullptr;
    StdIconDropdown *m_formatCombo = nullptr;
    StdIconDropdown *m_qualityCombo = nullptr;
    QWidget *m_subtitleColumn = nullptr;
    QLabel *m_subtitlesLabel = nullptr;
    StdIconDropdown *m_subtitlesCombo = nullptr;
    QWidget *m_languageRow = nullptr;
    StdIconDropdown *m_audioTrackCombo = nullptr;
    QLabel *m_locationLabel = nullptr;
    QPushButton *m_locationBtn = nullptr;
    StdCheckIconButton *m_autoCheck = nullptr;
    QLabel *m_autoCheckLabel = nullptr;
    QPushButton *m_downloadBtn = nullptr;
};
