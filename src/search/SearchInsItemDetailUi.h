#pragma once

// The widgets of a photo row's detail panel ("SearchInsItemDetailInfoWd"), built once on the row's detailBlockWd:
// the options block with the quality list, the save folder and the download button, the preview block and the
// (never shown) banner block. A plain record of pointers; the widgets belong to the row's widget tree.

#include "search/SearchInsListItemWd.h"

class ButtonV2;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

struct SearchInsListItemWd::DetailUi {
    QFrame *detailBlock = nullptr;
    QWidget *qualityWd = nullptr;
    QLabel *searchItemPathLabel = nullptr;
    QPushButton *searchItemChangeBtn = nullptr;
    ButtonV2 *searchItemQualityDownloadBtn = nullptr;
    QLabel *mp3BtnTitle_2 = nullptr;
    QLabel *mp3BtnIcon_2 = nullptr;
    QFrame *moviePlayerBlock = nullptr;
    QFrame *adBlock = nullptr;
};
