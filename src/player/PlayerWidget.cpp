#include "player/PlayerWidget.h"

#include "config/EditionSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace
{
// Each play mode: normal, disabled and hover pictures (%1: the edition key).
struct ModePictures {
    const char *normal;
    const char *disabled;
    const char *hover;
};
const ModePictures kModes[] = {
    {":/image/player_recycle.png", ":/image/player_recycle-disable.png", ":/image/player_recycle_h_%1.png"},
    {":/image/player_random.png", ":/image/player_random-disable.png", ":/image/player_random_h_%1.png"},
    {":/image/player_recycle-1.png", ":/image/player_recycle-1-disable.png", ":/image/player_recycle-1_h_%1.png"},
};
} // namespace

PlayerWidget::PlayerWidget(QWidget *parent)
    : QWidget(parent)
    , m_snapshot(new QLabel(this))
    , m_play(new QPushButton(this))
    , m_mode(new QPushButton(this))
    , m_queue(new QPushButton(tr("Play Queue"), this))
{
    setObjectName(QStringLiteral("playerwd"));
    setFixedHeight(64);
    auto *layout = new QHBoxLayout(this);
    m_snapshot->setFixedSize(40, 40);
    m_snapshot->setScaledContents(true);
    layout->addWidget(m_snapshot);
    const QString key = EditionSettings::productKey();
    m_play->setObjectName(QStringLiteral("player_play"));
    m_play->setCheckable(true);
    m_play->setFixedSize(32, 32);
    m_play->setStyleSheet(QStringLiteral("QPushButton { border: 0; image: url(:/image/player_play_%1.png); }"
                                         "QPushButton:hover { image: url(:/image/player_hoverplay_%1.png); }"
                                         "QPushButton:checked { image: url(:/image/player_pause_%1.png); }"
                                         "QPushButton:checked:hover { image: url(:/image/player_hoverpause_%1.png); }"
                                         "QPushButton:disabled { image: url(:/image/player_play-disable.png); }")
                              .arg(key));
    layout->addWidget(m_play);
    m_mode->setObjectName(QStringLiteral("player_mode"));
    m_mode->setFixedSize(24, 24);
    connect(m_mode, &QPushButton::clicked, this, [this] {
        m_modeIndex = (m_modeIndex + 1) % int(std::size(kModes));
        applyModeStyle();
    });
    applyModeStyle();
    layout->addWidget(m_mode);
    layout->addStretch(1);
    m_queue->setObjectName(QStringLiteral("player_queue"));
    m_queue->setCheckable(true);
    connect(m_queue, &QPushButton::toggled, this, [this](bool shown) {
        if (shown) {
            emit playlistShow();
        } else {
            emit playlistHide();
        }
    });
    layout->addWidget(m_queue);
    auto *voice = new QPushButton(tr("Volume"), this);
    voice->setObjectName(QStringLiteral("player_voice"));
    connect(voice, &QPushButton::clicked, this, &PlayerWidget::sVoiceCtrlClicked);
    layout->addWidget(voice);
}

void PlayerWidget::applyModeStyle()
{
    const ModePictures &mode = kModes[m_modeIndex];
    m_mode->setStyleSheet(QStringLiteral("QPushButton { border: 0; image: url(%1); }"
                                         "QPushButton:hover { image: url(%3); }"
                                         "QPushButton:disabled { image: url(%2); }")
                              .arg(QLatin1String(mode.normal),
                                  QLatin1String(mode.disabled),
                                  QString::fromLatin1(mode.hover).arg(EditionSettings::productKey())));
}

void PlayerWidget::setSnapshot(const QPixmap &pixmap)
{
    m_snapshot->setPixmap(pixmap);
}

void PlayerWidget::deleteLaters()
{
    m_queue->setChecked(false);
}

void PlayerWidget::onChangeCurrentVolume(int volume)
{
    m_volume = qBound(0, volume, 100);
}
