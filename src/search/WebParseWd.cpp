#include "search/WebParseWd.h"

#include <QLabel>
#include <QVBoxLayout>

WebParseWd::WebParseWd(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("WebParseWd"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(tr("Parse"), this);
    layout->addWidget(title);
    m_urlLabel = new QLabel(this);
    m_urlLabel->setObjectName(QStringLiteral("web_parse_url"));
    m_urlLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(m_urlLabel);
    layout->addStretch(1);
}

void WebParseWd::setUrl(const QString &url)
{
    if (url == m_url) {
        return;
    }
    m_url = url;
    m_urlLabel->setText(url);
    show();
}
