/*
 * Builds a two-page stack. Page 0 asks for a login with a picture, a title, three text lines and a
 * Login button. Page 1 says the content cannot be reached, with the same picture, a title and two
 * lines. retranslate sets the texts. For one app name only, setNormalContent replaces some of them
 * two seconds after construction and after every language change. The owning page switches pages,
 * replaces texts and receives sLogin, which is forwarded straight from the button's click.
 */
#include "search/RequestLoginWd.h"

#include "config/AppInfo.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
// Centred label with its own style sheet; callers pass the font size and weight.
QLabel *centredLabel(QWidget *parent, const char *name, const QString &style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(style);
    return label;
}

// A 155 px tall row holding one 160 by 155 picture, centred; both pages use the same picture.
QWidget *pictureRow(QWidget *parent, const char *rowName, const char *pictureName)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QLatin1String(rowName));
    row->setFixedHeight(155);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *picture = new QLabel(row);
    picture->setObjectName(QLatin1String(pictureName));
    picture->setFixedSize(160, 155);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(QStringLiteral(":/image/download_list_widget/noFind.png")));
    layout->addWidget(picture, 0, Qt::AlignCenter);
    return row;
}
} // namespace

RequestLoginWd::RequestLoginWd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RequestLoginWd"));
    resize(600, 553);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(11, 11, 11, 11);
    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    outer->addWidget(m_stackedWidget);

    // Shared sizes; the no-access page prefixes them with the Poppins family.
    const QString titleStyle = QStringLiteral("font-size:20px;font-weight:600;");
    const QString lineStyle = QStringLiteral("font-size:16px;font-weight:400;");

    auto *loginPage = new QWidget(m_stackedWidget);
    loginPage->setObjectName(QStringLiteral("loginPage"));
    auto *login = new QVBoxLayout(loginPage);
    login->setSpacing(0);
    login->setContentsMargins(0, 0, 0, 0);
    login->addStretch(1);
    login->addWidget(pictureRow(loginPage, "widget_2", "label_4"));
    login->addSpacing(48);
    m_loginTitle = centredLabel(loginPage, "label", titleStyle);
    login->addWidget(m_loginTitle);
    login->addSpacing(16);
    m_loginFirst = centredLabel(loginPage, "label_2", lineStyle);
    login->addWidget(m_loginFirst);
    login->addSpacing(10);
    m_loginSecond = centredLabel(loginPage, "label_3", lineStyle);
    login->addWidget(m_loginSecond);
    login->addSpacing(10);
    m_mixcloudLab = centredLabel(loginPage, "mixcloudLab", lineStyle);
    login->addWidget(m_mixcloudLab);
    login->addSpacing(28);
    auto *buttonRow = new QWidget(loginPage);
    buttonRow->setObjectName(QStringLiteral("widget"));
    buttonRow->setMinimumHeight(48);
    auto *buttonLayout = new QHBoxLayout(buttonRow);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_loginBtn = new QPushButton(buttonRow);
    m_loginBtn->setObjectName(QStringLiteral("loginBtn"));
    m_loginBtn->setFixedSize(220, 48);
    m_loginBtn->setCursor(Qt::PointingHandCursor);
    buttonLayout->addWidget(m_loginBtn, 0, Qt::AlignCenter);
    login->addWidget(buttonRow);
    login->addStretch(1);
    m_stackedWidget->addWidget(loginPage);

    auto *noAccessPage = new QWidget(m_stackedWidget);
    noAccessPage->setObjectName(QStringLiteral("noAccessPage"));
    auto *noAccess = new QVBoxLayout(noAccessPage);
    noAccess->setSpacing(0);
    noAccess->setContentsMargins(0, 0, 0, 0);
    noAccess->addStretch(1);
    noAccess->addWidget(pictureRow(noAccessPage, "widget_3", "label_8"));
    noAccess->addSpacing(48);
    m_noAccessTitle = centredLabel(noAccessPage, "label_7", QStringLiteral("font-family:Poppins;") + titleStyle);
    noAccess->addWidget(m_noAccessTitle);
    noAccess->addSpacing(16);
    m_noAccessFirst = centredLabel(noAccessPage, "label_5", QStringLiteral("font-family:Poppins;") + lineStyle);
    noAccess->addWidget(m_noAccessFirst);
    noAccess->addSpacing(10);
    m_noAccessSecond = centredLabel(noAccessPage, "label_6", QStringLiteral("font-family:Poppins;") + lineStyle);
    noAccess->addWidget(m_noAccessSecond);
    noAccess->addStretch(1);
    m_stackedWidget->addWidget(noAccessPage);
    m_stackedWidget->setCurrentIndex(0);

    retranslate();
    // The click is forwarded as sLogin with no handling here.
    connect(m_loginBtn, &QPushButton::clicked, this, &RequestLoginWd::sLogin);
    // Runs setNormalContent after 2000 ms; with this as context, the call is dropped if the panel
    // is destroyed first. For the matching app name, texts set by setPrivateContent before then
    // are overwritten and the second no-access line is hidden again.
    QTimer::singleShot(2000, this, &RequestLoginWd::setNormalContent);
}

void RequestLoginWd::retranslate()
{
    m_loginTitle->setText(tr("This content is private or unavailable"));
    m_loginFirst->setText(tr("Please authorize to unlock downloads of age-restricted"));
    m_loginSecond->setText(tr("videos, Watch Later, Liked videos, and other private content."));
    m_mixcloudLab->setText(tr("After logging in, please search again to access the content."));
    m_loginBtn->setText(tr("Login"));
    m_noAccessTitle->setText(tr("No access to this content"));
    m_noAccessFirst->setText(tr("Please kindly ask the uploader to grant you access, and"));
    m_noAccessSecond->setText(tr("then you can download it."));
}

// true shows page 0 (login), false shows page 1 (no access).
void RequestLoginWd::switchLoginPage(bool login)
{
    m_stackedWidget->setCurrentIndex(login ? 0 : 1);
}

bool RequestLoginWd::isLoginPage() const
{
    return m_stackedWidget->currentIndex() == 0;
}

// Replaces only the login title; the next language change's retranslate sets the default back.
void RequestLoginWd::setLoginWdTitle(QString title)
{
    m_loginTitle->setText(title);
}

void RequestLoginWd::setPrivateContent(QString first, QString second)
{
    m_noAccessFirst->setText(first);
    m_noAccessSecond->setText(second);
    // Shown again, since setNormalContent may have hidden it.
    m_noAccessSecond->show();
}

void RequestLoginWd::setNormalContent()
{
    // Any app name but the one compared here keeps the texts from retranslate.
    if (AppInfo::Instance()->appName() != QLatin1String("Pimbly")) {
        return;
    }
    m_loginFirst->setText(tr("Authorize TikTok to enable in-app search and unlock downloads"));
    m_loginSecond->setText(tr("of favorites, liked videos, and private content."));
    m_noAccessFirst->setText(tr("You can only download your own Favorites."));
    // Hidden, so the no-access page shows a single line under its title.
    m_noAccessSecond->hide();
}

void RequestLoginWd::showMixcloudLab(bool show)
{
    // A hidden label gives up its height in the layout, but the spacings around it remain.
    m_mixcloudLab->setVisible(show);
}

void RequestLoginWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslate runs first so that setNormalContent's texts win for that app name. Texts
        // given through setLoginWdTitle or setPrivateContent go back to their defaults here.
        retranslate();
        setNormalContent();
    }
    QWidget::changeEvent(event);
}
