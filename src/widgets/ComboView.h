#pragma once

// The drop-downs' list view: item texts left-aligned and vertically centred, item icons at the right end of the row.

#include <QListView>

class ComboView : public QListView
{
    Q_OBJECT

public:
    explicit ComboView(QWidget *parent = nullptr);

protected:
    QStyleOptionViewItem viewOptions() const override;
};
