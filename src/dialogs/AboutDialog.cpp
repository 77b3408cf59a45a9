/*
 * Builds the About dialog in code, on a BaseDialog with the custom shadow frame and no caption.
 * The form holds a top column (logo, product name, version row, date row, update button), an
 * expanding gap, and a wrapping link line at the bottom. The close button sits outside the layouts
 * and is pinned to (20, 20). The translated texts are set in retranslate(), which runs again on
 * every LanguageChange, while version and date are filled once. The slots either close the dialog
 * (setting m_bCheckUpdate for the update button) or open a product page.
 */
#include "dialogs/AboutDialog.h"

#include "common/SystemHelpers.h"
#include "config/AppColor.h"
#include "config/AppInfo.h"
#include "config/AppUrl.h"
#include "config/EditionSettings.h"
#include "widgets/Pages.h"
#include "widgets/StdLabel.h"
#include "widgets/WidgetsLog.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace
{
// Colour of the update button, and of "Learn More" in the platform line when users are not hidden.
const QString kAccent = QStringLiteral("rgba(28, 141, 252, 1)");
// Shared by the caption labels ("Version:", "Updated: ") and their value labels in the two centred
// rows.
const QString kCaptionSheet = QStringLiteral("font-size: 14px;\ncolor: #585858;");
const QString kValueSheet = QStringLiteral("font-size: 14px;\nfont-family: \"Open Sans\";\ncolor: #585858;");

// Only creates the row's layout. Callers centre the row's labels by putting a stretch on each side
// of them.
QHBoxLayout *centredRow(QWidget *row, const QMargins &margins, int spacing)
{
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}
} // namespace

// The true argument asks BaseDialog for the 20-pixel shadow band. Dialog keys are left on, so
// Escape reaches QDialog and closes the box. With the caption hidden, setCaptionHeight only stores
// 365. mousePressEvent then starts a drag for any press above 365 + 20 = 385 pixels, so nearly the
// whole box works as a drag handle.
AboutDialog::AboutDialog(QWidget *parent)
    : BaseDialog(parent, true)
{
    m_bCheckUpdate = false;
    m_bEnableDialogKeys = true;
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(365);

    // The 387 by 460 form is what useFrameSize later measures to size the window.
    QFrame *form = m_pMainFrame;
    form->resize(387, 460);
    form->setMaximumHeight(460);
    form->setStyleSheet(QStringLiteral("QFrame\n{\nbackground-color: #FAFAFA;\n}\n"));
    auto *layout = new QVBoxLayout(form);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(35, 40, 35, 35);

    auto *top = new QWidget(form);
    top->setObjectName(QStringLiteral("widget"));
    top->setMinimumHeight(73);
    auto *topColumn = new QVBoxLayout(top);
    topColumn->setSpacing(0);
    topColumn->setContentsMargins(0, 0, 0, 0);
    auto *logo = new QLabel(top);
    logo->setObjectName(QStringLiteral("label"));
    logo->setFixedSize(64, 64);
    logo->setScaledContents(true);
    // The logo file is picked per edition through the product key in the resource path.
    logo->setPixmap(QPixmap(QStringLiteral(":/image/logo/%1/logo_2x.png").arg(EditionSettings::productKey())));
    topColumn->addWidget(logo, 0, Qt::AlignHCenter);
    m_productName = new QLabel(top);
    m_productName->setObjectName(QStringLiteral("label_2"));
    m_productName->setStyleSheet(
        QStringLiteral("font-size: 18px;\nfont-weight:460;\nmargin-top: 8px;\ncolor: #000000;"));
    topColumn->addWidget(m_productName, 0, Qt::AlignHCenter);
    topColumn->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto *versionRow = new QWidget(top);
    versionRow->setObjectName(QStringLiteral("versionRow"));
    // A bottom margin of 16 and spacing of 6 separate this row from the date row below.
    QHBoxLayout *versionLayout = centredRow(versionRow, QMargins(0, 0, 0, 16), 6);
    m_versionLabel = new QLabel(versionRow);
    m_versionLabel->setObjectName(QStringLiteral("label_3"));
    m_versionLabel->setStyleSheet(kCaptionSheet);
    m_version = new QLabel(versionRow);
    m_version->setObjectName(QStringLiteral("labelVersion"));
    m_version->setStyleSheet(kValueSheet);
    versionLayout->addStretch();
    versionLayout->addWidget(m_versionLabel);
    versionLayout->addWidget(m_version);
    versionLayout->addStretch();
    topColumn->addWidget(versionRow);

    auto *dateRow = new QWidget(top);
    dateRow->setObjectName(QStringLiteral("widget_4"));
    // No spacing here; the gap between caption and date comes from the trailing space in "Updated:
    // ".
    QHBoxLayout *dateLayout = centredRow(dateRow, QMargins(0, 0, 0, 10), 0);
    m_dateLabel = new QLabel(dateRow);
    m_dateLabel->setObjectName(QStringLiteral("label_4"));
    m_dateLabel->setStyleSheet(kCaptionSheet);
    m_date = new QLabel(dateRow);
    m_date->setObjectName(QStringLiteral("labelDate"));
    m_date->setStyleSheet(kValueSheet);
    dateLayout->addStretch();
    dateLayout->addWidget(m_dateLabel);
    dateLayout->addWidget(m_date);
    dateLayout->addStretch();
    topColumn->addWidget(dateRow);

    m_checkUpdateBtn = new QPushButton(top);
    m_checkUpdateBtn->setObjectName(QStringLiteral("checkUpdateBtn"));
    m_checkUpdateBtn->setCursor(Qt::PointingHandCursor);
    topColumn->addWidget(m_checkUpdateBtn, 0, Qt::AlignHCenter);
    layout->addWidget(top);
    // The expanding gap takes any height the window lacks or has spare; the fixed 2 pixels keep
    // the link line off the top block.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addItem(new QSpacerItem(20, 2, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto *bottom = new QWidget(form);
    bottom->setObjectName(QStringLiteral("widget_3"));
    // A fixed 46-pixel strip, so the wrapped link text stays two lines at most inside it.
    bottom->setFixedHeight(46);
    QHBoxLayout *bottomLayout = centredRow(bottom, QMargins(0, 0, 0, 0), 6);
    m_learnMoreLabel = new StdLabel(bottom);
    m_learnMoreLabel->setObjectName(QStringLiteral("learnMoreLabel"));
    m_learnMoreLabel->setCursor(Qt::PointingHandCursor);
    m_learnMoreLabel->setStyleSheet(
        QStringLiteral("font-size: 14px;\nfont-family: \"Open Sans\";\ncolor: #585858;\nbackground: transparent;"));
    m_learnMoreLabel->setAlignment(Qt::AlignCenter);
    m_learnMoreLabel->setWordWrap(true);
    bottomLayout->addWidget(m_learnMoreLabel);
    layout->addWidget(bottom);

    // Not in any layout: the form's layouts never move it, so its position is set by hand here and
    // in resizeEvent, and raise() keeps it above the top block.
    m_closeBtn = new QPushButton(form);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(12, 12);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setStyleSheet(QStringLiteral("border: 0;"));
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/x.png")));
    m_closeBtn->raise();

    // With the band of 2 × 20 and no caption, the window becomes 427 by 500 and is centred on the
    // parent (or the first screen).
    useFrameSize();
    setBorderRadius(16);
    m_closeBtn->move(20, 20);
    // The window is 80 pixels shorter than the form asks for, still centred; the expanding gap gives way.
    setGeometry(geometry().adjusted(0, 40, 0, -40));

    // Must come after the labels exist. Version and date are not translated, so they are set
    // outside retranslate() and only once.
    retranslate();
    m_version->setText(AppInfo::Instance()->appVersion());
    m_date->setText(AppInfo::Instance()->appUpgradeDate());
    m_checkUpdateBtn->setStyleSheet(QStringLiteral("border: 0;font-size: 14px;color: %1; ").arg(kAccent));

    // Escape needs no connection: BaseDialog passes it to QDialog because dialog keys are enabled.
    connect(m_closeBtn, &QPushButton::clicked, this, &AboutDialog::onCloseClicked);
    connect(m_checkUpdateBtn, &QPushButton::clicked, this, &AboutDialog::onCheckUpdateBtnClicked);
    connect(m_learnMoreLabel, &StdLabel::sClicked, this, &AboutDialog::onLearnMoreClicked);
}

// The two translated strings number their placeholders differently. In the first, %1 is the name
// and %2 the colour; in the second, %1 is the accent and %2 the name. Each .arg call matches its
// own string's order, so a change to one string must keep its call in step.
QString AboutDialog::platformsText() const
{
    // The product name comes from the edition's files; it is escaped like any text put into rich text.
    const QString name = AppInfo::Instance()->appName().toHtmlEscaped();
    if (AppInfo::Instance()->hideUser()) {
        return tr("<html><head/><body><p><span style=\"font-size:11pt;\">%1 is available on Windows, macOS. "
                  "</span><span style=\"font-size:11pt; color: %2; \">Learn More &gt;</span></p></body></html>")
            .arg(name, AppColor::Instance()->appButton());
    }
    return tr("<html><head/><body><p><span style=\"font-size:11pt;font-family: 'Poppins', 'Microsoft YaHei';\">%2 is "
              "available on Windows, macOS and Android. </span><span style=\"font-size:11pt;                          "
              "       color:%1;font-family: 'Poppins', 'Microsoft YaHei';\">Learn More &gt;</span></p></body></html>")
        .arg(kAccent, name);
}

// The product name comes from AppInfo, not tr(), so a language change re-reads it but does not
// translate it.
void AboutDialog::retranslate()
{
    m_versionLabel->setText(tr("Version:"));
    m_dateLabel->setText(tr("Updated: "));
    m_checkUpdateBtn->setText(tr("Check for Updates >"));
    m_productName->setText(AppInfo::Instance()->appName());
    m_learnMoreLabel->setText(platformsText());
}

void AboutDialog::onCloseClicked()
{
    close();
}

// The flag is set before close(), so the opener finds it true as soon as the dialog returns.
void AboutDialog::onCheckUpdateBtnClicked()
{
    m_bCheckUpdate = true;
    close();
}

// In the OEM branch the page opens in the system browser or in the program's own Pages view, and
// the dialog stays open. Otherwise the page server plus product page opens and the dialog closes.
void AboutDialog::onLearnMoreClicked()
{
    const AppUrl *urls = AppUrl::Instance();
    if (urls->useOemSitePage()) {
        const QString page = urls->oemProductPage();
        if (urls->useSysBrowseOemSitePage()) {
            open_url(page);
        } else {
            Pages::Instance()->browseUrl(page, false);
        }
        return;
    }
    open_url(urls->pageServer() + urls->productPage());
    close();
}

void AboutDialog::onFacebookClicked()
{
    qCDebug(lcWidgets) << "Facebook";
    open_url(AppUrl::Instance()->shareFacebook());
}

void AboutDialog::onTwitterClicked()
{
    qCDebug(lcWidgets) << "Twitter";
    open_url(AppUrl::Instance()->shareTwitter());
}

void AboutDialog::onYoutubeClicked()
{
    qCDebug(lcWidgets) << "Youtube";
    open_url(AppUrl::Instance()->shareYoutube());
}

// Re-pins the close button to the form's top-left after every resize.
void AboutDialog::resizeEvent(QResizeEvent *event)
{
    BaseDialog::resizeEvent(event);
    m_closeBtn->move(20, 20);
}

// A language change is handled here and not passed on. Every other change event goes straight to
// QWidget::changeEvent.
void AboutDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}
