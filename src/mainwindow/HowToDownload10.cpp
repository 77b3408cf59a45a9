/*
 * Builds the whole guide in the constructor, then fills every visible text through retranslate,
 * which runs again on each language change. The three step pictures are picked by the edition's
 * product key, and a row of three labels below them holds the step texts. Close, "Got it!" and the
 * help link all end in close(). Because of WA_DeleteOnClose, close() also frees the dialog. The
 * help link emits sOpenHelpCenter first.
 */
#include "mainwindow/HowToDownload10.h"

#include "config/AppColor.h"
#include "config/EditionSettings.h"
#include "mainwindow/HowToGuideFrame.h"
#include "widgets/ShellSurface.h"
#include "widgets/StdLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

HowToDownload10::HowToDownload10(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HowToDownload10"));
    resize(1024, 656);
    setMinimumSize(1024, 640);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(6);
    // The 50 px side margins leave exactly the panel's fixed width: 1024 − 2 × 50 = 924.
    layout->setContentsMargins(50, 11, 50, 11);

    m_background = new QWidget(this);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setAttribute(Qt::WA_StyledBackground);
    m_background->setFixedSize(924, 538);
    layout->addWidget(m_background, 0, Qt::AlignCenter);

    // The close button is not in any layout. It is placed by hand at (20, 20) once the dialog's
    // geometry is set below.
    m_closeBtn = new QPushButton(m_background);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(14, 14);
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/x.png")));
    m_closeBtn->setStyleSheet(QStringLiteral("border: 0;"));
    m_closeBtn->setCursor(Qt::PointingHandCursor);

    m_title = new QLabel(m_background);
    m_title->setObjectName(QStringLiteral("label"));
    // The title spans the panel's full 924 px, so AlignCenter centres it on the panel.
    m_title->setGeometry(0, 38, 924, 30);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("\nfont-size: 24px;\nfont-weight:460;\ncolor: #101417;\n"));

    auto *pictures = new QWidget(m_background);
    pictures->setObjectName(QStringLiteral("widget"));
    pictures->setGeometry(32, 92, 860, 321);
    const QString key = EditionSettings::productKey();
    const char *pictureStyles[3] = {
        "border-image:url(:/image/HowToDownload_1_%1.png)",
        "border-image:url(:/image/HowToDownload_2_%1.png)",
        "border-image:url(:/image/HowToDownload_3_%1.png)",
    };
    for (int i = 0; i < 3; ++i) {
        auto *picture = new QWidget(pictures);
        picture->setObjectName(QStringLiteral("HowToDownload_%1").arg(i + 1));
        picture->setAttribute(Qt::WA_StyledBackground);
        // The pictures start at x 0, 300 and 600 and are 260 px wide, leaving 40 px gaps. The last
        // one ends at 860, the row's width.
        picture->setGeometry(300 * i, 0, 260, 196);
        picture->setStyleSheet(QString::fromLatin1(pictureStyles[i]).arg(key));
    }
    auto *texts = new QWidget(pictures);
    texts->setObjectName(QStringLiteral("widget_2"));
    // The text row starts at y 190 with a 20 px top margin, so the texts begin at 210, below the
    // pictures, which end at 196.
    texts->setGeometry(0, 190, 860, 130);
    auto *textLayout = new QHBoxLayout(texts);
    textLayout->setSpacing(40);
    textLayout->setContentsMargins(0, 20, 0, 0);
    for (int i = 0; i < 3; ++i) {
        m_steps[i] = new QLabel(texts);
        m_steps[i]->setObjectName(QStringLiteral("howtodl_label%1").arg(i + 1));
        // 3 × 260 + 2 × 40 spacing = 860, the row's width, so each text lines up under its
        // picture.
        m_steps[i]->setMaximumWidth(260);
        m_steps[i]->setStyleSheet(QStringLiteral("\nfont-size: 14px;\ncolor: #101417;"));
        m_steps[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_steps[i]->setWordWrap(true);
        textLayout->addWidget(m_steps[i]);
    }

    m_gotItBtn = new QPushButton(m_background);
    m_gotItBtn->setObjectName(QStringLiteral("howtodownload_gotitBtn"));
    // x 355 centres the 214 px button on the 924 px panel: (924 − 214) / 2 = 355.
    m_gotItBtn->setGeometry(355, 412, 214, 40);
    m_gotItBtn->setCursor(Qt::PointingHandCursor);

    auto *helpRow = new QWidget(m_background);
    helpRow->setObjectName(QStringLiteral("widget_3"));
    helpRow->setGeometry(0, 476, 924, 31);
    auto *helpLayout = new QHBoxLayout(helpRow);
    helpLayout->setContentsMargins(0, 0, 0, 0);
    // Equal stretches on both sides centre the help label in its row.
    helpLayout->addStretch(1);
    m_helpLabel = new StdLabel(helpRow);
    m_helpLabel->setObjectName(QStringLiteral("stillHaveQuestionLabel"));
    m_helpLabel->setMinimumHeight(40);
    m_helpLabel->setCursor(Qt::PointingHandCursor);
    m_helpLabel->setStyleSheet(QStringLiteral("\nfont-size: 14px;\ncolor: #797979;\nline-height: 30px;"));
    m_helpLabel->setAlignment(Qt::AlignCenter);
    helpLayout->addWidget(m_helpLabel);
    helpLayout->addStretch(1);

    setModal(true);
    // The dialog is sized to the main window only after all children exist. This fixed size
    // overrides the resize and minimum size set above.
    HowToGuideFrame::coverMainWindow(this);
    m_closeBtn->move(20, 20);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ShellSurface::follow(this, m_background);
    // A closed guide has no further use; the next opening builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);

    // The object-name selector keeps the rounded panel colour on the background widget and off
    // every other child.
    setStyleSheet(QStringLiteral("QWidget#background { border-radius: 8px; background-color: %1; }")
                      .arg(HowToGuideFrame::panelColor()));
    // %3 appears before %2 in the text, but arg fills by ascending number. So %1 is the button
    // colour, %2 the hover colour and %3 the text colour.
    m_gotItBtn->setStyleSheet(
        QStringLiteral("QPushButton#howtodownload_gotitBtn{ background: %1; border-radius:8px; font-size:16px; "
                       "font-weight:460; color: %3;}QPushButton#howtodownload_gotitBtn:hover { background: %2; }")
            .arg(HowToGuideFrame::buttonColor(),
                HowToGuideFrame::buttonHoverColor(),
                AppColor::Instance()->appButtonText()));

    connect(m_closeBtn, &QPushButton::clicked, this, &HowToDownload10::onCloseClicked);
    connect(m_gotItBtn, &QPushButton::clicked, this, &HowToDownload10::onGotItClicked);
    connect(m_helpLabel, &StdLabel::sClicked, this, &HowToDownload10::onHelpClicked);
    // The constructor sets no visible text itself; everything comes from this call.
    retranslate();
}

QString HowToDownload10::helpCenterText()
{
    return tr("<html><head/><body><p>Have question? Go to <span style=\"text-decoration: underline;\">Help "
              "Center</span> &gt;</p></body></html>");
}

void HowToDownload10::retranslate()
{
    setWindowTitle(tr("How to download"));
    m_title->setText(tr("How to Download?"));
    m_gotItBtn->setText(tr("Got it!"));
    // The close button's text is emptied so only its icon shows.
    m_closeBtn->setText(QString());
    setLabel1Text(tr("Search by keywords or paste URLs. Then, click on the Search button."));
    setLabel2Text(tr("Tip 1. Click \"MP3\" or \"MP4\" button to download directly according to your Settings."));
    setLabel3Text(tr("Tip 2. Click \"Download\" button to select formats and quality, and download."));
    setHelpText(helpCenterText());
}

void HowToDownload10::setLabel1Text(const QString &text)
{
    m_steps[0]->setText(text);
}

void HowToDownload10::setLabel2Text(const QString &text)
{
    m_steps[1]->setText(text);
}

void HowToDownload10::setLabel3Text(const QString &text)
{
    m_steps[2]->setText(text);
}

void HowToDownload10::setHelpText(const QString &text)
{
    m_helpLabel->setText(text);
}

void HowToDownload10::onCloseClicked()
{
    close();
}

void HowToDownload10::onGotItClicked()
{
    close();
}

void HowToDownload10::onHelpClicked()
{
    // The signal goes out before close(), because close() with WA_DeleteOnClose schedules this
    // dialog's deletion.
    emit sOpenHelpCenter();
    close();
}

void HowToDownload10::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // The dim is painted over the dialog's own surface only. Child widgets paint after their
    // parent, so the panel stays undimmed on top.
    HowToGuideFrame::dim(this);
}

void HowToDownload10::changeEvent(QEvent *event)
{
    // A language change is fully handled by retranslate and is not passed on to QDialog.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QDialog::changeEvent(event);
}
