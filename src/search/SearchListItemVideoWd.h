#pragma once

// The heading row "Video" above the video options of a parsed result. GUI thread only.

#include <QWidget>

class QLabel;

class SearchListItemVideoWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchListItemVideoWd)

public:
    explicit SearchListItemVideoWd(QWidget *parent);

    QString text() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_text;
};
