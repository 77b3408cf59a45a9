#pragma once

// The folder chooser every "change folder" button opens: the toolkit's file dialog in folder mode, made a window of
// its own so that it keeps the desktop's look instead of taking the opener's style sheets, sized so that its columns
// and fields show whole, and centred over the opener. GUI thread only.

#include <QString>

class QFileDialog;
class QWidget;

namespace FolderDialog
{

// Runs the chooser over `opener` starting in `start`; the chosen folder, or an empty string when cancelled.
QString choose(QWidget *opener, const QString &caption, const QString &start);
// Lays out a folder chooser as choose() shows it (for callers that run it themselves, and for tests).
void prepare(QFileDialog *dialog, QWidget *opener);

} // namespace FolderDialog
