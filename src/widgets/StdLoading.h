#pragma once

// A spinner of 8 dots on a circle, shrinking from a head dot backwards; the head moves one place clockwise at
// every paint, and a 50 ms timer repaints while the spinner runs. Geometry is computed once per resize.
// The timer runs only while the spinner is started and visible: hiding it stops the timer, showing it again
// resumes a started spinner.

#include <QColor>
#include <QPointF>
#include <QVector>
#include <QWidget>

class QTimer;

class StdLoading : public QWidget
{
    Q_OBJECT

public:
    explicit StdLoading(QWidget *parent = nullptr);

    void start();
    // The dots stay as last painted.
    void stop();
    bool isRunning() const { return m_running; }
    bool isTimerActive() const;

    // Take effect at the next resize.
    void setMaxDiameter(float diameter) { m_maxDiameter = diameter; }
    void setMinDiameter(float diameter) { m_minDiameter = diameter; }
    void setDotCount(int count) { m_dotCount = count; }
    void setDotColor(const QColor &color) { m_dotColor = color; }

    int frameCounter() const { return m_counter; }
    float ringRadius() const { return m_ringRadius; }
    QVector<float> dotRadii() const { return m_radii; }
    QVector<QPointF> dotCenters() const { return m_centers; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void refresh();

private:
    void caculate();

    int m_counter = 0;
    QColor m_dotColor;
    int m_dotCount = 12;
    float m_minDiameter = 3.0f;
    float m_maxDiameter = 8.0f;
    int m_interval = 50;
    QTimer *m_timer;
    bool m_running = false;
    float m_side = 0;
    float m_ringRadius = 0;
    QVector<float> m_radii;
    QVector<QPointF> m_centers;
};
