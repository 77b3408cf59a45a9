/*
 * A feedback dialog for a failed download. The constructor builds the form, fills in the email
 * from the account and renders a read-only report; the setters for error code and URL, format and
 * quality each re-render that report. Submitting validates the email, shows the spinner and posts
 * a form-encoded body, but only after the address passes the edition and service-address checks.
 * onNetworkFinished matches the reply against m_reply, ends the sending state and shows either a
 * non-modal success box or the service's message. Country and city are static, shared by every
 * instance and guarded by s_locationLock; getCityInfos' callback writes them, and both the report
 * text and the posted body read them.
 */
#include "dialogs/ReportAnIssue.h"

#include "account/User.h"
#include "common/LinkHelpers.h"
#include "common/ServiceUrl.h"
#include "config/AppColor.h"
#include "config/AppInfo.h"
#include "config/AppUrl.h"
#include "config/EditionSettings.h"
#include "data/LibraryItem.h"
#include "dialogs/AutoCloseMessageBox.h"
#include "services/CityLookup.h"
#include "services/ServicesLog.h"
#include "widgets/StdLoading.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QSysInfo>
#include <QUrl>
#include <QVBoxLayout>

// Guards s_country and s_city. setLocation writes them from the lookup callback, and reportText
// and formBody read them.
QMutex ReportAnIssue::s_locationLock;
QString ReportAnIssue::s_country;
QString ReportAnIssue::s_city;

namespace
{

// The string is only marked for translation and is stored untranslated. Each use wraps it in tr()
// in the ReportAnIssue context, so the translation is looked up when the message is shown.
const char *const kNetworkError = QT_TRANSLATE_NOOP("ReportAnIssue", "Network error. Please try again.");

QString labelStyle(const char *colour)
{
    return QStringLiteral("font-size: 12px; color: %1;").arg(QLatin1String(colour));
}

QByteArray formField(const char *name, const QString &value)
{
    return QByteArray(name) + '=' + QUrl::toPercentEncoding(value);
}

} // namespace

void ReportAnIssue::getCityInfos()
{
    // The account object lives on the GUI thread, where the answer arrives.
    User *user = User::Instance();
    // The callback receives (city, country) and passes them to setLocation in the reverse order.
    // setLocation does not re-render an open dialog's report, so only reports rendered afterwards
    // include the location.
    geCityInfo(user, [user](const QString &city, const QString &country) {
        setLocation(country, city);
        user->setUserCountry(country, city);
    });
}

void ReportAnIssue::setLocation(const QString &country, const QString &city)
{
    QMutexLocker locker(&s_locationLock);
    s_country = country;
    s_city = city;
}

bool ReportAnIssue::isValidEmail(const QString &text)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z0-9._%+\\-\\x{4E00}-\\x{9FA5}]+@[A-Za-z0-9_\\-]+(\\.[A-Za-z0-9_\\-]+)+")));
    return pattern.match(text).hasMatch();
}

QString ReportAnIssue::reportUrl()
{
    return AppUrl::Instance()->addFeedback();
}

ReportAnIssue::ReportAnIssue(QWidget *parent)
    : QDialog(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_spinner(new StdLoading(this))
    , m_closeBtn(new QPushButton(this))
    , m_heading(new QLabel(this))
    , m_intro(new QLabel(this))
    , m_sentTo(new QLabel(this))
    , m_report(new QLabel(this))
    , m_describe(new QLabel(this))
    , m_question(new QPlainTextEdit(this))
    , m_contact(new QLabel(this))
    , m_email(new QLineEdit(this))
    , m_error(new QLabel(this))
    , m_cancelBtn(new QPushButton(this))
    , m_submitBtn(new QPushButton(this))
{
    setObjectName(QStringLiteral("ReportAnIssue"));
    resize(500, 492);
    setMaximumWidth(500);
    setStyleSheet(QStringLiteral("QWidget#ReportAnIssue,QWidget#baseMainFrame\n{\nbackground: #FAFAFA;\nborder-radius: "
                                 "16px;\n}"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 0, 24, 24);
    layout->setSpacing(8);

    auto *strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("widget"));
    strip->setMinimumHeight(50);
    strip->setStyleSheet(QStringLiteral("QWidget#widget\n{\nborder-bottom: 1px solid #EDEDED;\n}"));
    auto *headingRow = new QHBoxLayout(strip);
    headingRow->setContentsMargins(0, 0, 0, 0);
    headingRow->addStretch(1);
    auto *icon = new QLabel(strip);
    icon->setObjectName(QStringLiteral("label_2"));
    icon->setFixedSize(16, 16);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(QStringLiteral(":/image/msg_info_icon@2x.png")));
    headingRow->addWidget(icon);
    m_heading->setObjectName(QStringLiteral("not_files_yet_label"));
    m_heading->setParent(strip);
    m_heading->setAlignment(Qt::AlignCenter);
    m_heading->setStyleSheet(QStringLiteral("\nfont-size: 16px;\nfont-weight:460;\n\ncolor: #000000;"));
    headingRow->addWidget(m_heading);
    headingRow->addStretch(1);
    layout->addWidget(strip);

    m_intro->setObjectName(QStringLiteral("label_4"));
    m_intro->setMinimumHeight(34);
    m_intro->setWordWrap(true);
    m_intro->setStyleSheet(QStringLiteral("font-size: 14px; color: #000000;"));
    layout->addWidget(m_intro);
    m_sentTo->setObjectName(QStringLiteral("label_6"));
    m_sentTo->setMinimumHeight(30);
    m_sentTo->setStyleSheet(labelStyle("#585858"));
    layout->addWidget(m_sentTo);

    m_report->setObjectName(QStringLiteral("label"));
    // The address and format come from web sites: shown as text.
    m_report->setTextFormat(Qt::PlainText);
    m_report->setWordWrap(true);
    m_report->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_report->setStyleSheet(QStringLiteral(
        "\nfont-size: 12px;\n\ncolor: #9C9C9C;\nbackground: #F0F0F0;\nborder: 1px solid #C5C5C5;\npadding: 10px 8px;"));
    layout->addWidget(m_report);

    m_describe->setObjectName(QStringLiteral("label_7"));
    m_describe->setStyleSheet(labelStyle("#585858"));
    layout->addWidget(m_describe);
    m_question->setObjectName(QStringLiteral("questionTextEdit"));
    m_question->setFixedHeight(72);
    m_question->setStyleSheet(QStringLiteral("font-size: 13px;"));
    layout->addWidget(m_question);
    m_contact->setObjectName(QStringLiteral("label_8"));
    m_contact->setStyleSheet(labelStyle("#585858"));
    layout->addWidget(m_contact);
    m_email->setObjectName(QStringLiteral("emailLineEdit"));
    m_email->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_email->setMinimumHeight(32);
    m_email->setStyleSheet(QStringLiteral("font-size: 13px;"));
    layout->addWidget(m_email);
    m_error->setObjectName(QStringLiteral("reportAnIssure_errorLabel"));
    m_error->setWordWrap(true);
    m_error->setTextFormat(Qt::PlainText); // the service's message is shown as text
    m_error->setStyleSheet(QStringLiteral("font-size: 12px;\ncolor: #FF0000;"));
    layout->addWidget(m_error);
    layout->addStretch(1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(32);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_cancelBtn->setMinimumSize(120, 40);
    buttons->addWidget(m_cancelBtn);
    m_submitBtn->setObjectName(QStringLiteral("submitBtn"));
    m_submitBtn->setMinimumHeight(40);
    buttons->addWidget(m_submitBtn, 1);
    layout->addLayout(buttons);

    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(12, 12);
    m_closeBtn->setStyleSheet(QStringLiteral("border: 0;\nimage: url(:/image/x.png);"));
    // The close button is placed by hand outside the layout and starts hidden. It and Cancel both
    // call onCloseBtnClicked, which rejects the dialog.
    m_closeBtn->move(21, 21);
    m_closeBtn->hide();
    m_spinner->setObjectName(QStringLiteral("spinner"));
    // The spinner is started once here; afterwards it is only shown and hidden. Its fixed geometry
    // puts it near the middle of the 500x492 dialog.
    m_spinner->setGeometry(219, 220, 60, 60);
    m_spinner->start();
    m_spinner->hide();

    m_email->setText(User::Instance()->m_email);
    // Submit starts out active only when the account supplied an email.
    setSubmitActive(!m_email->text().isEmpty());

    connect(m_closeBtn, &QPushButton::clicked, this, &ReportAnIssue::onCloseBtnClicked);
    connect(m_cancelBtn, &QPushButton::clicked, this, &ReportAnIssue::onCloseBtnClicked);
    connect(m_submitBtn, &QPushButton::clicked, this, &ReportAnIssue::onSubmitBtnClicked);
    connect(m_email, &QLineEdit::textChanged, this, &ReportAnIssue::onSearchEditChanged);
    connect(m_network, &QNetworkAccessManager::finished, this, &ReportAnIssue::onNetworkFinished);

    // The labels get their text here and again on every LanguageChange. The report lines
    // themselves are never translated.
    retranslate();
    showReport();
}

void ReportAnIssue::retranslate()
{
    setWindowTitle(tr("Report an issue"));
    m_heading->setText(tr("Report an issue"));
    m_intro->setText(tr("If the download fails, please report the issue to us. "));
    m_sentTo->setText(tr("The report will be sent to the support team"));
    m_describe->setText(tr("Describe the issue in detail (max. 1,000 characters)"));
    m_question->setPlaceholderText(tr("Write down your question (Not required)"));
    m_contact->setText(tr("Please leave your contact email address"));
    m_email->setPlaceholderText(tr("Enter your Email (Required)"));
    m_cancelBtn->setText(tr("Cancel"));
    m_submitBtn->setText(tr("Submit"));
}

void ReportAnIssue::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    // The event is passed on after retranslating, so QDialog's own handling still runs.
    QDialog::changeEvent(event);
}

void ReportAnIssue::setSubmitActive(bool active)
{
    // Active gives a blue fill with the palette's button-text colour; inactive gives grey text
    // with a border. The enabled state follows the same flag, so the look and the clickability
    // always agree.
    if (active) {
        m_submitBtn->setStyleSheet(
            QStringLiteral("font-size: 14px;  color: %2; background: %1; border-radius: 8px; ")
                .arg(QStringLiteral("rgba(28, 141, 252, 1)"), AppColor::Instance()->appButtonText()));
    } else {
        m_submitBtn->setStyleSheet(
            QStringLiteral("font-size: 14px;  color: %1; border-radius: 8px;border: 1px solid #C5C5C5; ")
                .arg(QStringLiteral("#9C9C9C")));
    }
    m_submitBtn->setEnabled(active);
}

void ReportAnIssue::setErrCodeAndUrl(int code, const QString &url)
{
    m_errCode = code;
    m_url = url;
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
    QString product =
        QStringLiteral("%1 %2 %3").arg(info->appName(), AppUrl::Instance()->argPlatformName(), info->appVersion());
    // The suffix is added only when pyVersion is non-empty. For example, name N, platform P,
    // version V and pyVersion Y give "N P V_Y"; with no pyVersion the result is "N P V".
    if (!info->pyVersion().isEmpty()) {
        product += QLatin1Char('_') + info->pyVersion();
    }
    QStringList lines{QStringLiteral("Product: ") + product,
        QStringLiteral("Os Version: ") + QSysInfo::prettyProductName(),
        QStringLiteral("ErrorCode: ") + QString::number(m_errCode),
        QStringLiteral("Url: ") + m_url,
        QStringLiteral("Format: ") + m_format,
        QStringLiteral("Quality: ") + LibraryItem::qualityText(m_quality)};
    // The lock is held until return. The country and city lines are added only when both values
    // are known.
    QMutexLocker locker(&s_locationLock);
    if (!s_country.isEmpty() && !s_city.isEmpty()) {
        lines << QStringLiteral("Country: ") + s_country << QStringLiteral("City: ") + s_city;
    }
    return lines.join(QLatin1Char('\n'));
}

void ReportAnIssue::showReport()
{
    m_report->setText(reportText());
}

QByteArray ReportAnIssue::formBody() const
{
    AppInfo *info = AppInfo::Instance();
    const QJsonObject systemInfo{
        {QStringLiteral("Product"),
            QStringLiteral("%1 %2 %3_%4")
                .arg(info->appName(), AppUrl::Instance()->argPlatformName(), info->appVersion(), info->pyVersion())},
        {QStringLiteral("Os Version"), QSysInfo::prettyProductName()},
        {QStringLiteral("ErrorCode"), m_errCode},
        {QStringLiteral("Url"), m_url},
    };
    // The JSON is printed indented and then simplified, which turns its newlines and runs of
    // spaces into single spaces, so system_info is sent as one line. QJsonObject writes its keys
    // in sorted order.
    const QString systemText =
        QString::fromUtf8(QJsonDocument(systemInfo).toJson(QJsonDocument::Indented)).simplified();
    // The values are copied under the lock, which is released before the fields are built. Unlike
    // reportText, empty country and city are still sent, as empty fields.
    QString country;
    QString city;
    {
        QMutexLocker locker(&s_locationLock);
        country = s_country;
        city = s_city;
    }
    const QList<QByteArray> fields{formField("system_info", systemText),
        formField("description", m_question->toPlainText()),
        formField("email", m_email->text()),
        formField("format", m_format),
        formField("quality", QString::number(m_quality)),
        formField("Country", country),
        formField("City", city)};
    QByteArray body;
    // The fields are joined with '&' between them and none before the first, for example
    // "system_info=...&description=...".
    for (const QByteArray &field : fields) {
        if (!body.isEmpty()) {
            body += '&';
        }
        body += field;
    }
    return body;
}

void ReportAnIssue::onCloseBtnClicked()
{
    reject();
}

void ReportAnIssue::onSearchEditChanged(const QString &text)
{
    // Any edit re-activates submit unless it is already enabled or a post is in flight, shown by
    // the visible spinner. An empty text then always deactivates it, so clearing the field
    // disables submit in every state.
    if (!m_submitBtn->isEnabled() && !m_spinner->isVisible()) {
        setSubmitActive(true);
    }
    if (text.isEmpty()) {
        setSubmitActive(false);
    }
}

void ReportAnIssue::onSubmitBtnClicked()
{
    // The email is checked first for emptiness and then against the pattern. Either failure leaves
    // its message and keeps the form usable. Only an email that passes both disables submit and
    // shows the spinner before the post.
    m_error->clear();
    const QString email = m_email->text();
    if (email.isEmpty()) {
        m_error->setText(tr("Email can't be empty."));
        return;
    }
    if (!isValidEmail(email)) {
        m_error->setText(tr("Please enter a valid email address."));
        return;
    }
    m_submitBtn->setEnabled(false);
    m_spinner->show();
    m_spinner->raise();
    reportIssue();
}

void ReportAnIssue::reportIssue()
{
    const QString address = reportUrl();
    const QUrl url(address, QUrl::StrictMode);
    // The address without its path and query is checked first. A build without the real service
    // stops here with its own message and sends no request.
    if (!EditionSettings::isRealServiceOrigin(url.toString(QUrl::RemovePath | QUrl::RemoveQuery))) {
        endSending();
        showError(tr("No support service is configured in this build, so the report is not sent."));
        return;
    }
    // Next, the URL must parse in strict mode and pass both is_url and ServiceUrl::isAllowed. Any
    // failure is logged and shows the generic network error.
    if (!url.isValid() || !is_url(address) || !ServiceUrl::isAllowed(url)) {
        qCWarning(lcServices) << "issue report refused: the feedback address is not a service address";
        endSending();
        showError(tr(kNetworkError));
        return;
    }
    if (m_reply) {
        // An earlier post's answer no longer counts.
        m_reply->disconnect(this);
        m_reply->abort();
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // A transfer that stalls for kTransferTimeoutMs is aborted, and the abort reaches
    // onNetworkFinished as an error.
    request.setTransferTimeout(kTransferTimeoutMs);
    m_reply = m_network->post(request, formBody());
}

void ReportAnIssue::endSending()
{
    m_spinner->hide();
    // Submit comes back only when an email is present, the same rule onSearchEditChanged applies.
    setSubmitActive(!m_email->text().isEmpty());
}

void ReportAnIssue::showError(const QString &text)
{
    m_error->setText(text);
}

void ReportAnIssue::onNetworkFinished(QNetworkReply *reply)
{
    // deleteLater is called first, so every reply, stale or current, is freed once control returns
    // to the event loop. A reply that is not m_reply is dropped without touching the form.
    reply->deleteLater();
    if (reply != m_reply) {
        return;
    }
    m_reply = nullptr;
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcServices) << "issue report failed: network error" << reply->error();
        endSending();
        showError(tr(kNetworkError));
        return;
    }
    const QByteArray body = reply->readAll().trimmed();
    qCDebug(lcServices) << "[Json]:" << body.size() << "bytes";
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // Sending ends before the body is judged, so every path after this point leaves the spinner
    // hidden and submit back in its email-driven state.
    endSending();
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        showError(tr(kNetworkError));
        return;
    }
    const QJsonObject code = document.object().value(QLatin1String("code")).toObject();
    // Success is read from a nested object, as in {"code":{"error":"00000"}}. Any other answer
    // shows code.msg, which is an empty string when the field is missing.
    if (code.value(QLatin1String("error")).toString() == QLatin1String("00000")) {
        // Not modal: the form stays usable, and no nested event loop runs inside a network answer.
        AutoCloseMessageBox::show(tr("Success"), QRect(mapToGlobal(QPoint(0, 0)), size()), this, 0, 0, false, false);
        return;
    }
    showError(code.value(QLatin1String("msg")).toString());
}
