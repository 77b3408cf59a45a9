#pragma once

// A small tab button: an icon and a text side by side, with normal, hover and checked pictures and text colours.
// It never checks itself: its owner reacts to sClicked and calls setChecked on the buttons of its row.

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;

class ImageButton : public QWidget
{
    Q_OBJECT

public:
    explicit ImageButton(QWidget *parent = nullptr);

    // Resource paths of the three pictures; the normal one is shown at once, whatever the checked state.
    void setIcon(const QString &normal, const QString &hover, const QString &checked);
    void setText(const QString &text);
    // Builds the sheets and applies the normal one at once, whatever the checked state.
    void setTextColor(const QString &normal, const QString &hover, const QString &checked);
    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    void setSpacing(int spacing);
    void setMargin(int left, int top, int right, int bottom);
    void setIconSize(int width, int height);

    QLabel *iconLabel() const { return m_icon; }
    QLabel *textLabel() const { return m_text; }

signals:
    // Every mouse press, whatever the button.
    void sClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void showPicture(const QString &path);

    QHBoxLayout *m_layout;
    QLabel *m_icon;
    QLabel *m_text;
    QString m_normalIcon;
    QString m_hoverIcon;
    QString m_checkedIcon;
    QString m_normalColor;
    QString m_hoverColor;
    QString m_checkedColor;
    bool m_checked = false;
    QString m_normalSheet;
    QString m_hoverSheet;
    QString m_checkedSheet;
};
