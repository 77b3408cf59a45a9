#pragma once

// The start view of the search area, shown until the first search of the run: an illustration pointing at the
// title bar's search box and paste button, with the edition's two tips (search by words; paste a link). GUI thread
// only.

#include <QFrame>

class QLabel;

class SearchHome final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchHome)

public:
    explicit SearchHome(QWidget *parent = nullptr);

    // The edition's tips, and tip 2's place for the interface language.
    void setTextForOem();

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_picture;
    QLabel *m_tip1;
    QLabel *m_tip2;
};
