/*
 * Builds the issue-report dialog: a heading, an introduction, a read-only selectable label with
 * the report, a note that nothing is sent, and a Cancel button. Each setter stores its value and
 * rebuilds the label from reportText, so the label always shows the current fields. The country
 * and city are static, shared by every dialog, written by the callback that getCityInfos hands to
 * geCityInfo, and read by reportText, both under s_locationLock.
 */
#include "services/ReportAnIssue.h"

#include "account/User.h"
#include "config/AppInfo.h"
#include "config/AppUrl.h"
#include "services/CityLookup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMutexLocker>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QSysInfo>
#include <QVBoxLayout>

QMutex ReportAnIssue::s_locationLock;
QString ReportAnIssue::s_country;
QString ReportAnIssue::s_city;

void ReportAnIssue::getCityInfos()
{
    // The account object lives on the GUI thread, where the answer arrives.
    User *user = User::Instance();
    // The callback first stores the pair for every later report, then passes it to the account.
    geCityInfo(user, [user](const QString &city, const QString &country) {
        {
            QMutexLocker locker(&s_locationLock);
            s_country = country;
            s_city = city;
        }
        // The account is told outside the lock, so the lock is held only while the two strings are
        // assigned.
        user->setUserCountry(country, city);
    });
}

ReportAnIssue::ReportAnIssue(QWidget *parent)
    : QDialog(parent)
    , m_report(new QLabel(this))
{
    setObjectName(QStringLiteral("ReportAnIssue"));
    setWindowTitle(tr("Report an issue"));
    setMaximumWidth(500);
    resize(500, 320);
    setStyleSheet(QStringLiteral("QWidget#ReportAnIssue { background: #FAFAFA; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 24);
    layout->setSpacing(8);
    auto *headingRow = new QHBoxLayout;
    headingRow->addStretch(1);
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("label_2"));
    icon->setFixedSize(16, 16);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(QStringLiteral(":/image/msg_info_icon@2x.png")));
    headingRow->addWidget(icon);
    auto *heading = new QLabel(tr("Report an issue"), this);
    heading->setObjectName(QStringLiteral("not_files_yet_label"));
    heading->setMinimumHeight(50);
    heading->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 460; color: #000000;"));
    headingRow->addWidget(heading);
    headingRow->addStretch(1);
    layout->addLayout(headingRow);
    auto *intro = new QLabel(tr("If the download fails, please report the issue to us. "), this);
    intro->setObjectName(QStringLiteral("label_4"));
    intro->setMinimumHeight(34);
    intro->setStyleSheet(QStringLiteral("font-size: 14px; color: #000000;"));
    layout->addWidget(intro);
    m_report->setObjectName(QStringLiteral("label"));
    // The address and format come from web sites: shown as text.
    m_report->setTextFormat(Qt::PlainText);
    m_report->setWordWrap(true);
    // Selectable by mouse so that the user can copy the report text.
    m_report->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_report->setStyleSheet(QStringLiteral("font-size: 12px; color: #9C9C9C; background: #F0F0F0; border: 1px solid "
                                           "#C5C5C5; padding: 10px 8px;"));
    layout->addWidget(m_report);
    auto *unsent = new QLabel(tr("No support service is configured in this build, so the report is not sent."), this);
    unsent->setObjectName(QStringLiteral("reportAnIssure_errorLabel"));
    unsent->setWordWrap(true);
    unsent->setStyleSheet(QStringLiteral("font-size: 12px; color: #585858;"));
    layout->addWidget(unsent);
    layout->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *close = new QPushButton(tr("Cancel"), this);
    close->setObjectName(QStringLiteral("cancelBtn"));
    close->setMinimumSize(120, 40);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // Cancel is the only button and closes the dialog as rejected.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The first fill shows the defaults: error code 0, an empty address and format, and quality 0.
    showReport();
}

void ReportAnIssue::setErrCodeAndUrl(int code, const QString &url)
{
    m_errCode = code;
    m_url = url;
    // Each setter refreshes the label at once, so the order in which the setters are called does
    // not matter.
    showReport();
}

void ReportAnIssue::setFormat(const QString &format)
{
    m_format = format;
    showReport();
}

void ReportAnIssue::setQuality(int quality)
{
    m_quality = quality;
    showReport();
}

QString ReportAnIssue::reportText() const
{
    AppInfo *info = AppInfo::Instance();
    // The product line is the application name, the platform argument and the version, separated
    // by spaces; a non-empty pyVersion adds "_" and that text.
    QString product =
        QStringLiteral("%1 %2 %3").arg(info->appName(), AppUrl::Instance()->argPlatformName(), info->appVersion());
    if (!info->pyVersion().isEmpty()) {
        product += QLatin1Char('_') + info->pyVersion();
    }
    QStringList lines{QStringLiteral("Product: ") + product,
        QStringLiteral("Os Version: ") + QSysInfo::prettyProductName(),
        QStringLiteral("ErrorCode: ") + QString::number(m_errCode),
        QStringLiteral("Url: ") + m_url,
        QStringLiteral("Format: ") + m_format,
        QStringLiteral("Quality: ") + QString::number(m_quality)};
    // Held to the end, so the country and city are read as one consistent pair.
    QMutexLocker locker(&s_locationLock);
    // Location lines are added only when both the country and the city are known, so a report has
    // six lines, or eight with a location.
    if (!s_country.isEmpty() && !s_city.isEmpty()) {
        lines << QStringLiteral("Country: ") + s_country << QStringLiteral("City: ") + s_city;
    }
    return lines.join(QLatin1Char('\n'));
}

void ReportAnIssue::showReport()
{
    m_report->setText(reportText());
}
