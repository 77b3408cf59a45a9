#pragma once

// The page behind the hidden "Erase Watermark" menu entry: empty, and never shown.

#include <QWidget>

class EraseWatermarkWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EraseWatermarkWd)

public:
    explicit EraseWatermarkWd(QWidget *parent = nullptr);
};
