#pragma once

// The pieces the update windows share: the picture panel they are drawn on, the close cross, the round label
// buttons, the release-notes view, and the "Click here to download >" link to the manual download page.

#include <QRect>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QWidget;
class StdLabel;

namespace UpgradeDialogParts
{

// The blue and the grey round label buttons (the grey one with text of `fontPx` pixels).
QString blueButtonStyle();
QString greyButtonStyle(int fontPx = 20);

// A widget named "widget" that fills `host` and carries the picture `image` (a resource name).
QWidget *makeBackground(QWidget *host, const QString &image);
// The card of the update windows' picture, in the window: what is left of it where translucency is not shown (no
// compositing manager), since the picture's transparent margin would show as a plain frame around it.
QRect cardRect();
// Keeps the update window `window` drawn on that picture right without a compositing manager (only its card), and
// places it over its parent's middle, within the parent and the screen.
void followCard(QWidget *window, QWidget *background);
void placeOverParent(QWidget *window);
// An 18 x 18 cross button named "closeBtn" at `x`, `y` with the picture `image` (a resource name).
QPushButton *makeCloseButton(QWidget *parent, const QString &image, int x, int y);
// The window's title named "label": 24 px semibold black text, centred in `geometry`.
QLabel *makeHeading(QWidget *parent, const QString &text, const QRect &geometry);
// A label button with the pointing hand, centred text that wraps, at the given place.
StdLabel *makeLabelButton(QWidget *parent, const QString &name, const QRect &geometry, const QString &style);
// A borderless text view; network text in it never navigates (links are not followed).
QTextBrowser *makeTextView(QWidget *parent, const QString &name, const QRect &geometry, const QString &style);
// Release notes: formatted when they look like HTML, else shown as they are.
void setReleaseNotes(QTextBrowser *view, const QString &remark);

// The form the two package download windows share, drawn on `host`: title, text, the manual download link, the
// bar with its percentage and "Failed", and the cross.
struct DownloadForm {
    QWidget *widget = nullptr;
    QPushButton *clickHereDownloadBtn = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *progressLabel = nullptr;
    QLabel *failedLabel = nullptr;
    QPushButton *closeBtn = nullptr;
};
DownloadForm makeDownloadForm(QWidget *host);
void showProgress(const DownloadForm &form, int percent);

// The manual download page: the partner's product page in partner mode (system browser or built-in site browser,
// as the URL table says), else the product website's download page in the system browser.
void openManualDownloadPage();

} // namespace UpgradeDialogParts
