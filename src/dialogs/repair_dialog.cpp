/*
 * A modal, frameless notice with a title, a rich-text body and one button, built in code.
 * initContent() picks between two texts of the remote configuration. The first, that a repair is
 * under way, is shown on every call while it is configured. The second, that the repair is
 * finished, is shown once, after an earlier notice set the Config flag. In the finished text the
 * braced parts become one link to the contact page or support address, and a click on it goes to
 * contectLink, which opens a web address or a prefilled support mail.
 */
#include "dialogs/repair_dialog.h"

#include "account/User.h"
#include "common/LinkHelpers.h"
#include "common/SystemHelpers.h"
#include "config/AppColor.h"
#include "config/AppInfo.h"
#include "config/AppUrl.h"
#include "data/Config.h"
#include "widgets/ShellSurface.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QSysInfo>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
// kHeading takes the title as %1; kBody takes the content as %1 and its colour as %2.
const QString kHeading = QStringLiteral(
    "\n        <div style=\"font-size: 16px; font-weight: 600; line-height: 22px; text-align: center; color: "
    "#101417\">\n            %1 <br>\n        </div>\n    ");
const QString kBody = QStringLiteral(
    "\n        <div style=\"font-size: 16px; font-weight: 400; line-height: 14px; text-align: center; color: %2\">\n "
    "           %1 \n        </div>\n    ");
const QString kBodyColour = QStringLiteral("rgba(16, 20, 23, 0.7)");

// A named empty row; a height of 0 or less leaves the height to the layout.
QWidget *fixedRow(QWidget *parent, const char *name, int height)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QLatin1String(name));
    if (height > 0) {
        row->setFixedHeight(height);
    }
    return row;
}
} // namespace

repair_dialog::repair_dialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("repair_dialogClass"));
    resize(588, 414);
    setWindowTitle(tr("repair_dialog"));
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    // The visible box sits inside a larger translucent window, 90 in from the left and 80 down
    // from the top of the 588 by 414 dialog.
    m_frame->setGeometry(90, 80, 400, 208);
    m_frame->setMinimumSize(400, 208);
    m_frame->setStyleSheet(QStringLiteral(
        "QFrame\n{\nbackground:rgba(255,255,255,1);\nborder:1px solid rgba(0, 0, 0, 0.05);\nbox-shadow:0px 8px 21px "
        "0px rgba(0, 0, 0, 0.1);\nborder-radius:16px;\n}\n"));
    auto *column = new QVBoxLayout(m_frame);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    QWidget *top = fixedRow(m_frame, "widget", 20);
    top->setCursor(Qt::PointingHandCursor);
    auto *topRow = new QHBoxLayout(top);
    topRow->setSpacing(0);
    topRow->setContentsMargins(0, 0, 4, 0);
    topRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_closeBtn = new QPushButton(top);
    m_closeBtn->setObjectName(QStringLiteral("close_btn"));
    m_closeBtn->setFixedSize(20, 20);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setStyleSheet(QStringLiteral("border: 0;"));
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/dialog/close.png")));
    m_closeBtn->setIconSize(QSize(20, 20));
    topRow->addWidget(m_closeBtn);
    column->addWidget(top);

    QWidget *body = fixedRow(m_frame, "widget_2", 0);
    body->setMinimumSize(400, 188);
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setSpacing(16);
    bodyColumn->setContentsMargins(24, 0, 24, 24);
    QWidget *titleRow = fixedRow(body, "title_wd", 22);
    auto *titleLayout = new QHBoxLayout(titleRow);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    m_titleLab = new QLabel(titleRow);
    m_titleLab->setObjectName(QStringLiteral("title_lab"));
    m_titleLab->setAlignment(Qt::AlignCenter);
    titleLayout->addWidget(m_titleLab);
    bodyColumn->addWidget(titleRow);
    QWidget *contentRow = fixedRow(body, "content_wd", 0);
    auto *contentLayout = new QHBoxLayout(contentRow);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    m_contentLab = new QLabel(contentRow);
    m_contentLab->setObjectName(QStringLiteral("content_lab"));
    m_contentLab->setAlignment(Qt::AlignCenter);
    m_contentLab->setWordWrap(true);
    contentLayout->addWidget(m_contentLab);
    bodyColumn->addWidget(contentRow);
    QWidget *buttonRow = fixedRow(body, "widget_3", 40);
    auto *buttonLayout = new QHBoxLayout(buttonRow);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_pushButton = new QPushButton(buttonRow);
    m_pushButton->setObjectName(QStringLiteral("pushButton"));
    m_pushButton->setMinimumSize(180, 40);
    m_pushButton->setCursor(Qt::PointingHandCursor);
    buttonLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonLayout->addWidget(m_pushButton);
    buttonLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bodyColumn->addWidget(buttonRow);
    column->addWidget(body);

    // Texts shown until initContent() replaces them with the configured ones.
    m_titleLab->setText(tr("YouTube downloads are being fixed"));
    m_contentLab->setText(tr("We are working on it."));
    m_pushButton->setText(tr("Got It"));

    m_frame->setFrameShape(QFrame::NoFrame);
    setModal(true);
    // Without a window frame and on a translucent background, only the frame's rounded white box
    // shows.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ShellSurface::follow(this, m_frame);
    initStyleSheet();
    // The content label does not open links itself, so a click hands the href to contectLink.
    connect(m_contentLab, &QLabel::linkActivated, this, &repair_dialog::contectLink);
    connect(m_closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pushButton, &QPushButton::clicked, this, &QDialog::accept);
}

repair_dialog::~repair_dialog() = default;

void repair_dialog::initStyleSheet()
{
    m_pushButton->setStyleSheet(
        QStringLiteral("font-size: 14px;  color: %2; background: %1; border-radius: 8px; ")
            .arg(QStringLiteral("rgba(28, 141, 252, 1)"), AppColor::Instance()->appButtonText()));
    m_titleLab->setStyleSheet(
        QStringLiteral("QLabel#title_lab{color: #101417;border: 0px;font-size: 16px;font-weight:460;}"));
    m_contentLab->setStyleSheet(QStringLiteral("QLabel#content_lab{border: 0px;}"));
}

QString repair_dialog::extractFirstBracedContent(const QString &text)
{
    // Lazy match: in "a{b}c{d}" it captures "b", the first pair only, and an unclosed "{b" gives
    // an empty string.
    static const QRegularExpression braced(QStringLiteral("\\{(.*?)\\}"));
    const QRegularExpressionMatch match = braced.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString repair_dialog::replaceAllBracedContent(const QString &text, const QString &replacement)
{
    // Lazy, so each pair is replaced on its own: "a{b}c{d}" with "X" gives "aXcX", not "aX".
    static const QRegularExpression braced(QStringLiteral("\\{.*?\\}"));
    QString result = text;
    return result.replace(braced, replacement);
}

bool repair_dialog::initContent()
{
    // Every text here comes from the remote configuration: it is escaped before it goes into rich text.
    QString title;
    QString content;
    QString button;
    const QJsonObject progress = AppUrl::Instance()->getFixProgress();
    // A configured repair notice wins. It also sets the flag that a notice was shown, so the
    // finished notice can follow once the repair notice stops being configured.
    if (!progress.isEmpty()) {
        title = progress.value(QLatin1String("title")).toString();
        content = kBody.arg(progress.value(QLatin1String("content")).toString().toHtmlEscaped(), kBodyColour);
        button = progress.value(QLatin1String("button")).toString();
        Config::Instance()->setYoutubeUpdate(true);
    } else {
        // The finished notice needs both the flag from an earlier notice and a configured text;
        // otherwise the dialog has nothing to show.
        if (!Config::Instance()->getYoutubeUpdate()) {
            return false;
        }
        const QJsonObject completed = AppUrl::Instance()->getFixCompleted();
        if (completed.isEmpty()) {
            return false;
        }
        title = completed.value(QLatin1String("title")).toString();
        button = completed.value(QLatin1String("button")).toString();
        // The link goes to the contact page, or to the support address when no page is configured;
        // contectLink tells the two apart.
        QString target = AppUrl::Instance()->contactUs();
        if (target.isEmpty()) {
            target = AppUrl::Instance()->supportEmail();
        }
        const QString raw = completed.value(QLatin1String("content")).toString();
        const QString linkText = extractFirstBracedContent(raw);
        const QString anchor =
            QStringLiteral("<a style='color: %1;' href=\"%2\"> %3 </a>")
                .arg(QStringLiteral("rgba(28, 141, 252, 1)"), target.toHtmlEscaped(), linkText.toHtmlEscaped());
        // Escape the parts around the braces, then put the one anchor in place of each braced part.
        const QStringList parts = raw.split(QRegularExpression(QStringLiteral("\\{.*?\\}")));
        QStringList escaped;
        for (const QString &part : parts) {
            escaped << part.toHtmlEscaped();
        }
        // For "Ask {us} or {mail}" the parts are "Ask ", " or " and "", so both braced parts
        // become the same anchor with the text "us". Without braces the text stays whole and no
        // link appears.
        content = kBody.arg(escaped.join(anchor), kBodyColour);
        // Clearing the flag means the finished notice is shown only once.
        Config::Instance()->setYoutubeUpdate(false);
    }
    m_pushButton->setText(button);
    m_titleLab->setOpenExternalLinks(true);
    m_titleLab->setText(kHeading.arg(title.toHtmlEscaped()));
    m_contentLab->setText(content);
    // The frame is resized to fit the new texts, which may be longer than the defaults.
    m_frame->adjustSize();
    return true;
}

QString repair_dialog::supportMailUrl(const QString &address)
{
    // The subject carries the application name. Only the body is percent-encoded, so the head up
    // to and including "&body=" stays as written.
    const QString mail = QStringLiteral("mailto:%1?subject=%2 Update Complete&body=%3")
                             .arg(address,
                                 AppInfo::Instance()->appName(),
                                 tr("Please describe your problem and attach the screenshot, so we can help you "
                                    "solve the problem."));
    const QString separator = QStringLiteral("&body=");
    // The split falls right after the first "&body=", which the template puts after the address
    // and subject.
    const int at = mail.indexOf(separator) + separator.size();
    const QString head = mail.left(at);
    QString body = mail.mid(at);
    // With a version 1.2 and a second version 3.1, the product line ends in "1.2_3.1"; an empty
    // second version leaves "1.2".
    QString version = AppInfo::Instance()->appVersion();
    if (!AppInfo::Instance()->pyVersion().isEmpty()) {
        version += QLatin1Char('_') + AppInfo::Instance()->pyVersion();
    }
    body += QStringLiteral("\nProduct: ")
        + QStringLiteral("%1 %2 %3")
              .arg(AppInfo::Instance()->appName(), AppUrl::Instance()->argPlatformName(), version);
    body += QStringLiteral("\nOs Version: ") + QSysInfo::prettyProductName();
    body += QStringLiteral("\nCountry: ") + User::Instance()->userCountry();
    // The product, system and country lines are appended to the translated request before the
    // whole body is encoded, newlines included.
    return head + QString::fromLatin1(QUrl::toPercentEncoding(body));
}

void repair_dialog::contectLink(const QString &link)
{
    if (is_url(link)) {
        // A "www." address has no scheme of its own; the desktop needs one to open it.
        open_url(QUrl::fromUserInput(link).toString());
        return;
    }
    // Anything that is not a web address is taken as the support e-mail address that initContent
    // put into the link.
    open_url(supportMailUrl(link));
}
