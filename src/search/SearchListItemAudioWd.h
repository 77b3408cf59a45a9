#pragma once

// The heading row "Audio" above the audio options of a parsed result. GUI thread only.

#include <QWidget>

class QLabel;

class SearchListItemAudioWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchListItemAudioWd)

public:
    explicit SearchListItemAudioWd(QWidget *parent);

    QString text() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_text;
};
