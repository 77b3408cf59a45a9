#pragma once

// One chip of the search filter panel: a label with a close button, in a selected, normal or disabled look. It
// keeps the site-relative filter address the site gave for it and reports that address when pressed. GUI thread
// only.

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

class filterItemBtn final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(filterItemBtn)

public:
    enum CheckState {
        ChipSelected = 0,
        ChipNormal = 1,
        ChipDisabled = 2,
    };

    explicit filterItemBtn(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    void setChecked(filterItemBtn::CheckState state);
    CheckState checkState() const { return m_checkState; }
    void setFilter(const QString &filter) { m_filter = filter; }
    QString filter() const { return m_filter; }
    bool isClickable() const { return m_clickable; }

signals:
    void sClicked(QString url);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyColours(const QString &background, const QString &textColour);

    QWidget *m_inner;
    QLabel *m_text;
    QPushButton *m_closeBtn;
    QString m_filter;
    CheckState m_checkState = ChipNormal;
    bool m_clickable = true;
};
