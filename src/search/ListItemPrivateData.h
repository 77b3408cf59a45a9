#pragma once

// The record of one stored search result. The result list keeps only a window of live row widgets and builds
// them again as the user scrolls; the record outlives them and keeps what a row built again must find: the batch
// tick, the already-downloaded flag and the answer of a parse started for the result.
//
// Ownership: the result store that holds the record releases it (deleteLater) when the store forgets it; rows
// refer to it through a guarded pointer. Records are made without a parent, on the GUI thread, and used only
// there; the engine's parse answers reach them queued.

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

class ListItemPrivateData final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListItemPrivateData)

public:
    ListItemPrivateData(QJsonObject result, QObject *parent);

    void setParseCallbackId(int id) { parseCallbackId = id; }
    // Always emits sChecked, also when the value does not change.
    void setChecked(bool value);
    // True when the stored parse answer is a JSON object whose code.error is "0000" and that carries download
    // options (videos, audios or images). The search's answer for a single link names the page alone: its options
    // come from a parse of their own.
    bool isParse() const;
    // false forgets the stored parse answer; true changes nothing.
    void setParse(bool parsed);
    // Connects the record to the engine's parse answers; a second call adds no second connection.
    void connectParseAnswers();

    bool isParsed = false;
    bool checked = false;
    bool checkUntouched = true;
    bool repeatDown = false;
    int bit = 0;
    int parseCallbackId = -1;
    QString thumbnail;
    QString title;
    QString duration;
    QString url;
    QString downloadUrl;
    QString playlistTitle;
    QString searchType;
    QString parseResponse;
    QJsonArray downloadInfo;

signals:
    void sChecked(bool checked);
    void sParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);

public slots:
    void onParseUtubedlUrl(int callbackId, int httpcode, const QString &response, int page, int downloadIdx);
    void onUpdateRepeatDownState(QString format);

private:
    void analysisJson(QJsonObject result);
};
