/*
 * Builds the widgets the update windows are made of, and holds the two placement helpers they
 * share. Each make function creates its widget as a child of the given parent, so Qt's parent
 * ownership deletes it along with the window. The raw pointer it returns is kept by the caller
 * only for wiring signals or for later updates. cardRect is the single source for the card's
 * position inside the picture: followCard hands it to ShellSurface, and placeOverParent uses it to
 * centre the card rather than the whole window. makeDownloadForm assembles the download panel from
 * these same builders.
 */
#include "upgrade/UpgradeDialogParts.h"

#include "common/SystemHelpers.h"
#include "config/AppColor.h"
#include "config/AppUrl.h"
#include "widgets/Pages.h"
#include "widgets/ShellSurface.h"
#include "widgets/StdLabel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QProgressBar>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>

namespace UpgradeDialogParts
{

QString blueButtonStyle()
{
    // %1 is the resting blue, and %2 is the same blue at 0.7 alpha, shown on hover.
    return QStringLiteral(
        "QLabel{background:%1;border:0px;border-radius:24px;font-size: 20px;color: #FFFFFF;font-weight: "
        "500;}QLabel:hover{background:%2;border:0px;border-radius:24px;}")
        .arg(QStringLiteral("rgba(28, 141, 252, 1)"), QStringLiteral("rgba(28, 141, 252, 0.7)"));
}

QString greyButtonStyle(int fontPx)
{
    // fontPx goes straight into the sheet; for example, 18 gives font-size: 18px.
    return QStringLiteral("QLabel{background:#C6C6C6;border:0px;border-radius:24px;font-size: %1px;color: #FFFFFF;"
                          "font-weight: 600;}")
        .arg(fontPx);
}

QWidget *makeBackground(QWidget *host, const QString &image)
{
    auto *widget = new QWidget(host);
    widget->setObjectName(QStringLiteral("widget"));
    // A plain QWidget paints a style-sheet background only when WA_StyledBackground is set. The
    // #widget selector keeps the picture off the children, which a bare QWidget rule would also
    // match.
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(QStringLiteral("QWidget#widget\n{\n\tbackground-image: url(%1);\n}").arg(image));
    return widget;
}

// In a 459 x 506 window such as Upgrade10Dlg's, this card leaves 24 px on the left, 24 px on the
// right (459 - 24 - 411), 36 px above and 20 px below (506 - 36 - 450).
QRect cardRect()
{
    // The card of ":/image/upgrade_dialog_bg.png" as it is drawn, from the window's top-left corner.
    return QRect(24, 36, 411, 450);
}

void followCard(QWidget *window, QWidget *background)
{
    ShellSurface::follow(window, background, [] { return cardRect(); });
}

void placeOverParent(QWidget *window)
{
    // Without a parent, the window keeps whatever position Qt gives it.
    QWidget *parent = window->parentWidget();
    if (!parent) {
        return;
    }
    const QRect over = parent->window()->frameGeometry();
    const QRect card = cardRect();
    QRect placed(QPoint(0, 0), card.size());
    // Centring uses only the card's size; the window's offset from the card is added back at the
    // end.
    placed.moveCenter(over.center());
    // Within the parent and then within the screen, the top-left edges winning where the card is the larger.
    QList<QRect> bounds{over};
    if (QScreen *screen = parent->window()->screen()) {
        bounds.append(screen->availableGeometry());
    }
    // Worked example: a 450 px card over a 300 px parent whose top is at y 0. The centred card
    // gets top -75 and bottom 374. Clamping the bottom to 299 moves the top to -150. Clamping the
    // top then sets it to 0, so the card overhangs the parent's bottom rather than its top.
    for (const QRect &bound : qAsConst(bounds)) {
        placed.moveRight(qMin(placed.right(), bound.right()));
        placed.moveBottom(qMin(placed.bottom(), bound.bottom()));
        placed.moveLeft(qMax(placed.left(), bound.left()));
        placed.moveTop(qMax(placed.top(), bound.top()));
    }
    // Subtracting the card's offset (24, 36) moves the window so that its card, not its corner,
    // lands on the placed rectangle.
    window->move(placed.topLeft() - card.topLeft());
}

QPushButton *makeCloseButton(QWidget *parent, const QString &image, int x, int y)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("closeBtn"));
    button->setFixedSize(18, 18);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("border: 0;\nimage: url(%1);").arg(image));
    button->move(x, y);
    // raise stacks the cross above the siblings that exist at this moment. A sibling created
    // afterwards is drawn over it, which is why the callers make the cross last.
    button->raise();
    return button;
}

QLabel *makeHeading(QWidget *parent, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(
        QStringLiteral("font-size: 24px; font-family: \"Open Sans Semibold\"; font-weight: 600; color: #000000;"));
    return label;
}

StdLabel *makeLabelButton(QWidget *parent, const QString &name, const QRect &geometry, const QString &style)
{
    auto *label = new StdLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    // Callers react to clicks through StdLabel's sClicked signal, as the dialogs do, since a
    // QLabel has no clicked signal of its own.
    label->setWordWrap(true);
    label->setCursor(Qt::PointingHandCursor);
    label->setStyleSheet(style);
    return label;
}

QTextBrowser *makeTextView(QWidget *parent, const QString &name, const QRect &geometry, const QString &style)
{
    auto *view = new QTextBrowser(parent);
    view->setObjectName(name);
    view->setGeometry(geometry);
    view->setFrameShape(QFrame::NoFrame);
    // The caller's rules are wrapped in a QTextBrowser selector, so they apply to the view itself.
    view->setStyleSheet(QStringLiteral("QTextBrowser { border: none; background: transparent; %1 }").arg(style));
    // The notes come from the network: a link in them must not turn the view into a browser of local files.
    view->setOpenLinks(false);
    view->setOpenExternalLinks(false);
    return view;
}

void setReleaseNotes(QTextBrowser *view, const QString &remark)
{
    // Qt::mightBeRichText only guesses from the text. For example, "<b>Fixed</b>" is set as HTML,
    // "Fixed crashes" is set as plain text, and an empty remark clears the view.
    if (Qt::mightBeRichText(remark)) {
        view->setHtml(remark);
    } else {
        view->setPlainText(remark);
    }
}

DownloadForm makeDownloadForm(QWidget *host)
{
    // The fields start null. The returned struct holds only pointers, and the widgets stay owned
    // by host through their parents.
    DownloadForm form;
    form.widget = makeBackground(host, QStringLiteral(":/image/upgrade_dialog_bg.png"));
    // The strings are translated under the context "UpgradeProgress10Dlg", the same context a tr()
    // call inside that class would use, so the two share one set of translations.
    makeHeading(form.widget,
        QCoreApplication::translate("UpgradeProgress10Dlg", "Downloading Updates"),
        QRect(32, 173, 390, 34));
    QTextBrowser *text = makeTextView(
        form.widget, QStringLiteral("textBrowser"), QRect(32, 217, 390, 64), QStringLiteral("font-size: 14px;"));
    text->setHtml(QCoreApplication::translate("UpgradeProgress10Dlg",
        "<p align=\"center\">Available updates will be downloaded and installed automatically, or you can manually "
        "download updates from our website.</p>"));
    form.clickHereDownloadBtn =
        new QPushButton(QCoreApplication::translate("UpgradeProgress10Dlg", "Click here to download >"), form.widget);
    form.clickHereDownloadBtn->setObjectName(QStringLiteral("clickHereDownloadBtn"));
    form.clickHereDownloadBtn->setGeometry(37, 287, 361, 23);
    form.clickHereDownloadBtn->setCursor(Qt::PointingHandCursor);
    // The link and the bar take the application's button colour, whereas the failure dialog writes
    // a fixed blue.
    const QString accent = AppColor::Instance()->appButton();
    // On the controls themselves: a rule added to the panel's sheet after its children exist does not reach them.
    form.clickHereDownloadBtn->setStyleSheet(
        QStringLiteral("QPushButton#clickHereDownloadBtn { color: %1; border: 0; text-align: left; text-decoration: "
                       "underline; font-size: 14px; font-weight: 600; text-decoration: underline; }")
            .arg(accent));

    auto *row = new QWidget(form.widget);
    row->setObjectName(QStringLiteral("widget_2"));
    row->setGeometry(32, 325, 391, 38);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setSpacing(6);
    // Margins of 11 inside a 38 px high row leave 16 px for the bar (capped at 8 px high) and the
    // labels.
    rowLayout->setContentsMargins(11, 11, 11, 11);
    form.progressBar = new QProgressBar(row);
    form.progressBar->setObjectName(QStringLiteral("progressBar"));
    form.progressBar->setMaximumHeight(8);
    form.progressBar->setTextVisible(false);
    form.progressBar->setValue(0);
    form.progressLabel = new QLabel(QStringLiteral("0%"), row);
    form.progressLabel->setObjectName(QStringLiteral("progressLabel"));
    form.progressLabel->setStyleSheet(
        QStringLiteral("font-size: 14px; font-family: \"Open Sans\"; font-weight: 600; color: #9C9C9C;"));
    form.failedLabel = new QLabel(QCoreApplication::translate("UpgradeProgress10Dlg", "Failed"), row);
    form.failedLabel->setObjectName(QStringLiteral("failedLabel"));
    form.failedLabel->setStyleSheet(
        QStringLiteral("font-size: 14px; font-family: \"Open Sans\"; font-weight: 600; color: #FF0000;"));
    form.failedLabel->hide();
    rowLayout->addWidget(form.progressBar);
    rowLayout->addWidget(form.progressLabel);
    rowLayout->addWidget(form.failedLabel);
    row->setStyleSheet(row->styleSheet()
        + QStringLiteral(
            "QProgressBar#progressBar { border: none; color:#494949; border-radius: 3px; background-color: "
            "#EBEBEB; text-align: center; }QProgressBar#progressBar::chunk{ background-color: %1; "
            "border-radius: 3px; border: none;}")
              .arg(accent));
    form.closeBtn = makeCloseButton(form.widget, QStringLiteral(":/image/white_x.png"), 39, 52);
    return form;
}

void showProgress(const DownloadForm &form, int percent)
{
    // Out-of-range input is clamped before either widget is set, so the label and the bar always
    // agree. For example, 137 shows 100% and -5 shows 0%.
    const int value = qBound(0, percent, 100);
    form.progressLabel->setText(QStringLiteral("%1%").arg(value));
    form.progressBar->setValue(value);
}

void openManualDownloadPage()
{
    AppUrl *urls = AppUrl::Instance();
    // In partner mode, the second flag decides which opener is used. The normal route joins
    // pageServer and downloadPage with no separator added here, so the two parts must fit together
    // as they are given.
    if (urls->useOemSitePage()) {
        const QString url = urls->oemProductPage();
        if (urls->useSysBrowseOemSitePage()) {
            open_url(url);
        } else {
            Pages::Instance()->browseUrl(url, false);
        }
        return;
    }
    open_url(urls->pageServer() + urls->downloadPage());
}

} // namespace UpgradeDialogParts
