#pragma once

// The filter panel of YouTube keyword searches: eleven chips in three columns (features, upload date, duration)
// whose states and addresses come from the filter data of the latest search answer. Pressing a chip repeats the
// search through the chip's address. The page builds a fresh panel every time it reopens one that was hidden.
// GUI thread only.

#include <QJsonObject>
#include <QList>
#include <QWidget>

class filterItemBtn;

class filterWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(filterWd)

public:
    explicit filterWd(QWidget *parent = nullptr);

    // Applies the "fit" array of a search answer's data to the chips.
    void updateConfig(const QString &fitResponse);
    void setFilterBtnState(const QJsonObject &entry);
    const QList<filterItemBtn *> &buttons() const { return m_btnList; }

public slots:
    void onFilterClicked(QString strFilter);

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QList<filterItemBtn *> m_btnList;
    bool m_mouseInside = false;
};
