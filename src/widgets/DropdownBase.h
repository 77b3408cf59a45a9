#pragma once

// What the program's drop-downs share: an optional icon label at the left and a tail label at the right inside
// the box, a frameless translucent popup list (ComboView) of at most 6 visible rows, a closed box that never
// draws the current item's icon, and a mouse wheel that never changes the selection. The variants differ in
// their geometry table, their default style sheet and whether the tail shows arrow pictures.

#include <QComboBox>
#include <QMargins>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSize>

class QAbstractItemView;
class QLabel;

// What sets one drop-down variant apart from another.
struct DropdownLook {
    // Default sheet with %1 for the gap between box and list (h / 5); empty for none.
    QString defaultTemplate;
    bool arrows = true;
    // Layout margins and label sizes as functions of the height h.
    QMargins (*margins)(int h) = nullptr;
    QSize (*iconSize)(int h) = nullptr;
    QSize tailSize;
    bool scaledTail = false;
    int popupRow = 28;
    int popupExtra = 10;
};

class DropdownBase : public QComboBox
{
    Q_OBJECT

public:
    void setIcon(const QPixmap &pixmap);
    // With arrows the picture lasts until the list is next opened or closed.
    void setTailIcon(const QPixmap &pixmap);

    bool isPopupOpenMarked() const { return m_popupOpen; }
    QLabel *iconLabel() const { return m_iconLabel; }
    QLabel *tailLabel() const { return m_tailLabel; }

    // Opens the list as high as the entries it holds now need (up to maxVisibleItems rows), without empty rows.
    void showPopup() override;
    void hidePopup() override;

public slots:
    // A variant with a default sheet puts its default for the current height in front of a sheet that lacks it;
    // a default left from an earlier height is replaced, never kept beside the new one.
    void setStyleSheet(const QString &sheet);
    void onToggled(bool checked);

protected:
    DropdownBase(const DropdownLook &look, QWidget *parent);

    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString defaultSheet() const;
    void updatePopupHeight();
    // The part of the popup window the list's box covers, in the window's coordinates; without a compositing
    // manager only that part is shown.
    QRect popupListPart();

    const DropdownLook m_look;
    int m_height = 30;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_tailLabel = nullptr;
    QPixmap m_down;
    QPixmap m_up;
    bool m_popupOpen = false;
    QPointer<QAbstractItemView> m_listPainted;
    QSize m_listPaintedSize;
    QRect m_listPart;
    bool m_measuring = false;
};
