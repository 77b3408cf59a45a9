#pragma once

// A grey painted bubble attached to a target widget. Without a close button it follows the pointer: shown while
// the pointer is over the target, hidden when it leaves (also when it moves onto the bubble). With a close button
// it is shown and placed by getShowMove() and hidden only by that button. Closing deletes it.

#include <QColor>
#include <QSize>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

// Where the bubble stands relative to its target.
enum ENDIRECT {
    ENDIRECT_RIGHT = 1,
    ENDIRECT_BOTTOM = 2,
    ENDIRECT_LEFT = 3,
    ENDIRECT_TOP = 4,
};

class BubbleTipsWidget : public QWidget
{
    Q_OBJECT

public:
    BubbleTipsWidget(QWidget *parent, bool closeButton);

    // Sets the target and watches the pointer over it.
    void setObjectTip(QWidget *target);
    // Placement and the arrow's position along the edge, 0 to 1.
    void setDirect(ENDIRECT direction, double position);
    void setContent(const QString &text, const QColor &color, bool wordWrap);
    // Rich text with the label's own sheet; callers escape any outside text they put into it.
    void setContent(const QString &richText, const QString &sheet);
    void setContentFont(const QFont &font);
    void setFixWidth(int width);
    void setAlignment(Qt::Alignment alignment);
    // A component outside 0..255 makes the colour invalid.
    void setBackColor(int r, int g, int b, int a);
    void setLeftTopMargin(int left, int top, int right);
    void setBubbleButtonStyle(QPushButton *button, QHBoxLayout *layout, const QSize &size);
    void getShowMove();

    QColor backColor() const { return m_color; }
    QLabel *textLabel() const { return m_label; }
    QPushButton *closeButton() const { return m_closeBtn; }

signals:
    void sTipResult();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyMargins(int right);

    bool m_showClose;
    QColor m_color = QColor(92, 92, 92);
    ENDIRECT m_direction = ENDIRECT_TOP;
    int m_radius = 4;
    double m_arrowPosition = 0.75;
    int m_leftMargin = 8;
    int m_topMargin = 4;
    QLabel *m_label;
    QWidget *m_target = nullptr;
    QPushButton *m_closeBtn;
    QHBoxLayout *m_layout;
};
