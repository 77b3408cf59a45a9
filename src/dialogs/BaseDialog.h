#pragma once

// The frameless window shell under every dialog and under the main window: a translucent window with an optional
// 20-pixel shadow band around a white content frame, an optional caption bar, moving by dragging a top band,
// optional resizing from the edges and maximising on double click, rounded corners with a drop shadow, and a dark
// mask layer that dims the window while something modal stands in front of it. Subclasses lay out their form on
// m_pMainFrame. GUI thread only.

#include <QDialog>
#include <QPoint>
#include <QRect>

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

class BaseDialog : public QDialog
{
    Q_OBJECT

public:
    // With customFrame false (the main window) there is no shadow band and no dragging, resizing or double click.
    BaseDialog(QWidget *parent, bool customFrame);

    // Window size = content frame + shadow band (+ the caption while shown), position kept; then centred.
    void useFrameSize();
    // Over the parent, or on the first screen without one or when screen is true.
    void centerWindow(bool screen);
    // The content frame's rectangle in global coordinates; the caption is not counted.
    QRect frameGeometry() const;
    void setWindowSize(int width, int height);
    void enableStretch(bool enable);
    void enableCaptionCanMove(bool enable);
    void enableCaptionCanDBClick(bool enable);
    // Also the height of the draggable top band when the caption is hidden.
    void setCaptionHeight(int height);
    void setCaptionText(const QString &text);
    void showCaption(bool show);
    void setBorderRadius(int radius);
    void setMaskLayer(bool show, bool transparent);
    void setShadowEffect(QWidget *widget, double value);

    int captionHeight() const { return m_captionHeight; }
    bool isCustomFrame() const { return m_customFrame; }
    QWidget *maskLayer() const { return m_maskLayer; }
    bool isDragging() const { return m_dragging; }
    bool isResizing() const { return m_resizing; }
    int resizeEdges() const { return m_resizeEdges; }

    // The window rectangle a resize drag gives: from the geometry at the press, the pointer moved by delta, the
    // edges (1 right, 2 bottom, 4 left, 8 top), never smaller than the content frame's minimum plus the band.
    static QRect resizedGeometry(const QRect &start, const QPoint &delta, int edges, const QSize &frameMinimum);
    // Where a move drag puts the window's top-left: kept so that part of the window stays reachable on the screens.
    static QPoint clampedDragPosition(QPoint position, int availableBottom, int screensWidth);

signals:
    void windowShowState(bool showmax);

public slots:
    void maximizedOrNormalWindow();
    void minimizedWindow();
    void onCaptionCloseBtnClick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    QFrame *m_pMainFrame;
    // While false, Escape, Return and Enter are swallowed: Escape does not reject, Return presses no default.
    bool m_bEnableDialogKeys = false;

private:
    int edgesAt(const QPoint &global) const;
    // The window's drop shadow, while a compositing manager runs and a corner radius was given.
    void applyShadow();
    void updateCursor(const QPoint &global);

    QWidget *m_centralWidget;
    QVBoxLayout *m_contentLayout;
    bool m_resizeEnabled = false;
    bool m_resizing = false;
    int m_resizeEdges = 0;
    QPoint m_pressPoint;
    QRect m_pressGeometry;
    bool m_moveEnabled = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_doubleClickEnabled = false;
    int m_captionHeight = 30;
    QLabel *m_captionLabel;
    QLabel *m_captionLogo;
    QPushButton *m_captionCloseBtn;
    bool m_captionShown = true;
    bool m_customFrame;
    QWidget *m_maskLayer = nullptr;
    bool m_rounded = false;
};
