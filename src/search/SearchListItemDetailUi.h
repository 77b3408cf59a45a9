#pragma once

// The widgets of an ordinary result row's detail panel ("searchItemDetailInfo"), built once on the row's
// detailBlockWd: the loading block, the retry-or-login block, the options block with its subtitle and audio-track
// choices, save folder and download button, the preview block and the banner block. A plain record of pointers;
// the widgets belong to the row's widget tree.

#include "search/SearchListItemWd.h"

class IconDropdown;
class QFrame;
class StdLoading;

struct SearchListItemWd::DetailUi {
    QFrame *descBlock = nullptr;
    QLabel *searchItemDescLabel = nullptr;
    QFrame *loadingBlock = nullptr;
    StdLoading *loadingLabel = nullptr;
    QLabel *label_3 = nullptr;
    QFrame *retryBlock = nullptr;
    QLabel *label_6 = nullptr;
    QLabel *label_8 = nullptr;
    QLabel *label_10 = nullptr;
    QLabel *label_7 = nullptr;
    QPushButton *searchItemRetryBtn = nullptr;
    QLabel *mp3BtnTitle_3 = nullptr;
    QLabel *mp3BtnIcon_3 = nullptr;
    QFrame *detailBlock = nullptr;
    QWidget *qualityWd = nullptr;
    QWidget *subtitleConWd = nullptr;
    QLabel *label_4 = nullptr;
    IconDropdown *subtitlesCombo = nullptr;
    QWidget *audioTrackWd = nullptr;
    QLabel *audioTrackLab = nullptr;
    QPushButton *helpBtn = nullptr;
    IconDropdown *audioTrackCombo = nullptr;
    QLabel *searchItemPathLabel = nullptr;
    QPushButton *searchItemChangeBtn = nullptr;
    QPushButton *searchItemQualityDownloadBtn = nullptr;
    QLabel *mp3BtnIcon_2 = nullptr;
    QFrame *moviePlayerBlock = nullptr;
    QFrame *adBlock = nullptr;
    StdLabel *adPic = nullptr;
};
