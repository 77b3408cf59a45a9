#pragma once

// The main line of an ordinary search result: its number, a 160x90 thumbnail with the duration (or a LIVE badge),
// the title and the views/date line. The search page builds one for every result inside its window of live rows.
// Remote texts (titles, view lines) are shown as plain text and escaped in the tool tip.
//
// The thumbnail is fetched once per result uuid for the whole run (BaseSearchItemObject::m_thumbnailMap); the
// cropped, rounded picture is made in memory and never written over the shared snapshot file. GUI thread only.

#include "config/LanguageNotify.h"
#include "search/BaseSearchItemObject.h"

#include <QPixmap>
#include <QString>

class QLabel;
class QStackedWidget;

class SearchResultRow : public BaseSearchItemObject, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchResultRow)

public:
    SearchResultRow(int type, QListWidgetItem *item, ListItemPrivateData *record, QWidget *parent);

    void setRow(int row);
    void setTitle(const QString &title);
    void setViewLabel(const QString &text);
    void setUrl(const QString &url) { m_url = url; }
    void setDuration(const QString &duration, bool isShort);
    void setThumbnail(const QString &url);
    void setPlayer(const QString &player) { m_player = player; }
    void setFormat(const QString &format) { m_format = format; }
    void setBit(int bit) { m_bit = bit; }
    void setRepeatDown(bool flag);
    void setChecked(bool checked);

    int row() const { return m_row; }
    QString rowText() const { return m_rowText; }
    QString titleText() const { return m_title; }
    QString viewText() const;
    QString durationText() const;
    bool isLiveBadge() const { return m_live; }
    bool isDurationShown() const;
    bool hasThumbnail() const { return m_hasThumbnail; }
    int thumbnailCallId() const { return m_thumbnailCallId; }

    void stopPlaying() override;
    void stopParse() override;
    void initUiDetail() override {}
    void resizeItem() override;
    void itemClicked() override;
    void refreshBatchState() override;
    void onLanguageChangedNotify() override {}

    // The four sites whose pages stream live; an empty duration there means a live stream.
    static bool isLiveHost(const QString &url);
    // The rows' looks, set once on the area that holds the result lists: one style sheet for every row is far
    // cheaper to apply than a sheet of each row's own.
    static QString styleSheetText();
    // What the row shows of a downloaded thumbnail: rounded, and cut to the 124:70 shape when it is taller.
    static QPixmap thumbnailPicture(const QImage &image, int type);

public slots:
    void onUpdateImage(int callbackId, QString filePath);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showPicture(const QPixmap &picture);
    void elideTitle();

    QLabel *m_index;
    QLabel *m_snapshot;
    QLabel *m_durationLabel;
    QLabel *m_titleLabel;
    QLabel *m_viewsLabel;
    QLabel *m_downloadedMark = nullptr;

    QString m_title;
    QString m_url;
    QString m_player;
    QString m_format;
    QString m_thumbnailUrl;
    QString m_rowText;
    int m_row = 0;
    int m_bit = -1;
    int m_thumbnailCallId = -1;
    bool m_live = false;
    bool m_hasThumbnail = false;
};
