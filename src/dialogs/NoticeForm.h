#pragma once

// The form the two self-closing notices share: a rounded coloured strip with an icon and a text, on a frameless
// translucent dialog that does not dim the main window and closes itself (and is deleted) after its time-out.

#include <QString>

class QDialog;
class QLabel;

struct NoticeLook {
    const char *objectName;
    int height;
    QString background;
    int spacing;
    int left;
    int right;
    QString iconPath;
    QString iconSheet;
    QString textSheet;
};

// Builds the form on the dialog and starts the close timer; returns the text label.
QLabel *buildNoticeForm(QDialog *dialog, const NoticeLook &look, int timeoutMs);
