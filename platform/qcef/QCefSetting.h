#pragma once

// Per-view browser settings, given to a view when it is created (and handed to new-browser hooks, where a
// receiver may adjust them for the view it creates).

#include <QColor>
#include <QMetaType>

class QCefSetting
{
public:
    QCefSetting();

    void setWindowlessFrameRate(int rate) { m_windowlessFrameRate = rate; }
    int windowlessFrameRate() const { return m_windowlessFrameRate; }

    void setJavascriptAccessClipboard(bool allowed) { m_javascriptAccessClipboard = allowed; }
    bool javascriptAccessClipboard() const { return m_javascriptAccessClipboard; }

    void setBackgroundColor(const QColor &color) { m_backgroundColor = color; }
    QColor backgroundColor() const { return m_backgroundColor; }

private:
    int m_windowlessFrameRate = 30;
    bool m_javascriptAccessClipboard = false;
    QColor m_backgroundColor = Qt::white;
};

Q_DECLARE_METATYPE(QCefSetting)
