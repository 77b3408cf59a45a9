/*
 * Every drop-down row is drawn with its text at the left, vertically centred, and its icon at the
 * right end.
 */
#include "widgets/ComboView.h"

ComboView::ComboView(QWidget *parent)
    : QListView(parent)
{
}

QStyleOptionViewItem ComboView::viewOptions() const
{
    QStyleOptionViewItem option = QListView::viewOptions();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationAlignment = Qt::AlignRight | Qt::AlignCenter;
    option.decorationPosition = QStyleOptionViewItem::Right;
    return option;
}
