/*
 * Builds the placeholder page with only a name, a 600×400 size and a title.
 */
#include "mainwindow/EraseWatermarkWd.h"

EraseWatermarkWd::EraseWatermarkWd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EraseWatermarkWdClass"));
    resize(600, 400);
    setWindowTitle(tr("EraseWatermarkWd"));
}
