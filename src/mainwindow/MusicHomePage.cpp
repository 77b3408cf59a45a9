#include "mainwindow/MusicHomePage.h"

#include "config/EditionSettings.h"
#include "config/SouceInfo.h"
#include "mainwindow/Pages.h"
#include "widgets/Button.h"
#include "widgets/FocusLineEdit.h"
#include "widgets/StdWidget.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MusicHomePage::MusicHomePage(QWidget *parent)
    : QFrame(parent)
    , m_searchEdit(nullptr)
    , m_searchBtn(nullptr)
    , m_clearBtn(nullptr)
    , m_buttonGroup(new QButtonGroup(this))
    , m_buttonsLayout(nullptr)
{
    setObjectName(QStringLiteral("MusicHomePage"));
    // By class: the middle area gives the page its own object name.
    setStyleSheet(QStringLiteral("MusicHomePage { background-color: #FFFFFF; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 45, 0, 0);
    layout->setSpacing(6);

    auto *howRow = new QHBoxLayout;
    howRow->addStretch(1);
    auto *howLink = new StdWidget(this);
    howLink->setObjectName(QStringLiteral("homeHowToDownloadBtn"));
    howLink->setCursor(Qt::PointingHandCursor);
    auto *howLayout = new QHBoxLayout(howLink);
    howLayout->setContentsMargins(0, 0, 0, 0);
    auto *howIcon = new QLabel(howLink);
    howIcon->setObjectName(QStringLiteral("label_how_icon"));
    howIcon->setFixedSize(16, 16);
    howIcon->setScaledContents(true);
    howIcon->setPixmap(QPixmap(QStringLiteral(":/image/home_howtodownload_logo.png")));
    howLayout->addWidget(howIcon);
    auto *howText = new QLabel(tr("How to Download?"), howLink);
    howText->setObjectName(QStringLiteral("label_how_text"));
    howText->setStyleSheet(QStringLiteral("border: 0; font-size: 14px;font-weight:460; color: #797979;"));
    howLayout->addWidget(howText);
    howRow->addWidget(howLink);
    howRow->addStretch(1);
    layout->addLayout(howRow);
    connect(howLink, &StdWidget::sClicked, this, &MusicHomePage::sHomeHowToDownload);

    m_buttonsLayout = new QHBoxLayout;
    m_buttonsLayout->setSpacing(12);
    auto *buttonsRow = new QHBoxLayout;
    buttonsRow->addStretch(1);
    buttonsRow->addLayout(m_buttonsLayout);
    buttonsRow->addStretch(1);
    layout->addSpacing(18);
    layout->addLayout(buttonsRow);
    layout->addSpacing(18);

    auto *boxRow = new QHBoxLayout;
    boxRow->addStretch(1);
    m_searchEdit = new FocusLineEdit(this);
    m_searchEdit->setObjectName(QStringLiteral("homeSearchEdit"));
    m_searchEdit->setFixedSize(660, 48);
    m_searchEdit->setStyleSheet(QStringLiteral(
        "QLineEdit#homeSearchEdit { background: #FFFFFF; border: 2px solid rgba(28, 141, 252, 1); border-radius: "
        "24px; font-size: 14px;  padding: 0 82px 0 22px; color:#9C9C9C}"));
    m_searchEdit->setPlaceholderText(tr("Search or paste URL here"));
    boxRow->addWidget(m_searchEdit);
    boxRow->addStretch(1);
    layout->addLayout(boxRow);

    m_searchBtn = new Button(m_searchEdit);
    m_searchBtn->setObjectName(QStringLiteral("homeSearchBtn"));
    m_searchBtn->setGeometry(624, 12, 24, 24);
    m_searchBtn->setCursor(Qt::PointingHandCursor);
    m_searchBtn->setStyleSheet(QStringLiteral("border: 0;\npadding: 0;"));
    m_searchBtn->setIcon(QIcon(QStringLiteral(":/image/home_search@2x_%1.png").arg(EditionSettings::productKey())));
    m_searchBtn->setIconSize(QSize(24, 24));
    m_clearBtn = new Button(m_searchEdit);
    m_clearBtn->setObjectName(QStringLiteral("homeSearchClearBtn"));
    m_clearBtn->setGeometry(590, 12, 28, 28);
    m_clearBtn->setCursor(Qt::PointingHandCursor);
    m_clearBtn->setStyleSheet(QStringLiteral("border: 0;\npadding: 0;"));
    m_clearBtn->setIcon(QIcon(QStringLiteral(":/image/std_input_x.png")));
    m_clearBtn->setIconSize(QSize(32, 32));
    m_clearBtn->hide();

    // The popular-sites header and the quick-start tip come with the full home page; their pictures are kept in
    // the form so the page looks the same once it is filled in.
    auto *sitesRow = new StdWidget(this);
    sitesRow->setObjectName(QStringLiteral("popularSitesLabel"));
    auto *sitesLayout = new QHBoxLayout(sitesRow);
    sitesLayout->addWidget(new QLabel(tr("View All"), sitesRow));
    auto *arrow = new QLabel(sitesRow);
    arrow->setObjectName(QStringLiteral("label_3"));
    arrow->setFixedSize(6, 10);
    arrow->setScaledContents(true);
    arrow->setPixmap(QPixmap(QStringLiteral(":/image/home_popular_arrow@2x.png")));
    sitesLayout->addWidget(arrow);
    sitesRow->hide();
    connect(sitesRow, &StdWidget::sClicked, this, [] { Pages::Instance()->browseFirstPage(); });
    layout->addWidget(sitesRow);
    auto *tipPointer = new QLabel(this);
    tipPointer->setObjectName(QStringLiteral("label_4"));
    tipPointer->setPixmap(QPixmap(QStringLiteral(":/image/black_triangle_tip@2x.png")));
    tipPointer->hide();
    layout->addStretch(1);

    connect(m_searchEdit, &QLineEdit::returnPressed, this, &MusicHomePage::onSearchEditReturnPressed);
    connect(m_searchBtn, &QPushButton::clicked, this, &MusicHomePage::onSearchEditReturnPressed);
    connect(m_clearBtn, &QPushButton::clicked, this, &MusicHomePage::onSearchEditClearPressed);
    connect(m_searchEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_clearBtn->setVisible(!text.isEmpty());
    });
    setSiteType(1, QString());
}

QString MusicHomePage::getCurSearchType() const
{
    QAbstractButton *checked = m_buttonGroup->checkedButton();
    return checked ? checked->property("key").toString() : QString();
}

void MusicHomePage::setSiteType(int siteType, const QString &text)
{
    Q_UNUSED(text)
    for (QAbstractButton *button : m_buttonGroup->buttons()) {
        m_buttonGroup->removeButton(button);
        delete button;
    }
    QString selected;
    const SouceInfo::TabList tabs = SouceInfo::instance()->getKeywordSearchMap(siteType, selected);
    for (const auto &tab : tabs) {
        auto *button = new QPushButton(tab.second, this);
        button->setCheckable(true);
        button->setProperty("key", tab.first);
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumSize(96, 30);
        button->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #E2E6EB; border-radius: 15px; "
                                             "background: #FFFFFF; color: #5C5C5C; padding: 0 16px; }"
                                             "QPushButton:checked { border-color: #1C8DFC; color: #1C8DFC; }"));
        m_buttonGroup->addButton(button);
        m_buttonsLayout->addWidget(button);
        button->setChecked(tab.first == selected);
    }
}

void MusicHomePage::onSearchEditReturnPressed()
{
    const QString text = m_searchEdit->text().simplified();
    if (text.isEmpty()) {
        return;
    }
    emit searchKeywordOrUrl(text);
    emit updateSearchKeyWord(text);
}

void MusicHomePage::onSearchEditClearPressed()
{
    m_searchEdit->clear();
    m_clearBtn->hide();
    emit updateSearchKeyWord(QString());
}
