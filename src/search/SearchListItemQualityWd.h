#pragma once

// One selectable download option of a parsed result: a flat checkable button showing a check mark, the quality, a
// quality badge, the format and the size, holding the addresses a download of the option needs. The panel that
// makes the entries puts every entry's button into one exclusive button group and finds the chosen entry again as
// the parent of the checked button. GUI thread only.

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

class SearchListItemQualityWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchListItemQualityWd)

public:
    enum OptionType {
        OptionAudio = 1,
        OptionVideo = 2,
        OptionPicture = 4,
    };

    explicit SearchListItemQualityWd(QWidget *parent);

    // Must come before setTypeAndQuality, whose labels read it.
    void setFormat(const QString &format) { m_optionFormat = format; }
    void setTypeAndQuality(int type, bool isHighQuality, const QString &quality);
    void setFileSize(const QString &size);
    void setUrl(const QString &url) { m_optionUrl = url; }
    QString getUrl() const { return m_optionUrl; }
    void setOrginAudioUrl(const QString &url) { m_orginAudioUrl = url; }
    QString getOrginAudioUrl() const { return m_orginAudioUrl; }
    // The format a download of this option uses: an audio option other than m3u8, m4a and mpd converts to mp3.
    QString getFormat() const;
    QObject *getButton() const;

    // What the entry shows (tests and screenshots).
    QString qualityText() const;
    QString formatText() const;
    QString sizeText() const;
    // The resource path of the badge; empty when none.
    QString badge() const { return m_badge; }

    int m_optionType = 0;
    bool m_isHighQuality = false;
    QString m_optionUrl;
    QString m_orginAudioUrl;
    QString m_quality;
    QString m_optionFormat;
    QString m_standbyUrls;
    QString m_audioTrackName;

public slots:
    void onButtonToggled(bool checked);

private:
    void setBadge(const QString &path);

    QPushButton *m_button;
    QLabel *m_checkLabel;
    QLabel *m_qualityLabel;
    QLabel *m_hqLabel;
    QLabel *m_formatLabel;
    QLabel *m_sizeLabel;
    QString m_badge;
};
