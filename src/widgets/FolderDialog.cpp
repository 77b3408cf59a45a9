#include "widgets/FolderDialog.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

namespace
{
// Room for the name column beside size, kind and date, and for the fields below.
constexpr int kWidth = 860;
constexpr int kHeight = 540;
} // namespace

namespace FolderDialog
{

void prepare(QFileDialog *dialog, QWidget *opener)
{
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly, true);
    dialog->setWindowModality(Qt::ApplicationModal);
    QWidget *window = opener ? opener->window() : nullptr;
    const QScreen *screen = window ? window->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, kWidth, kHeight);
    const QSize size(qMin(kWidth, area.width()), qMin(kHeight, area.height()));
    dialog->resize(size);
    const QPoint centre = window && window->isVisible() ? window->geometry().center() : area.center();
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(centre);
    placed.moveLeft(qBound(area.left(), placed.left(), qMax(area.left(), area.right() - size.width() + 1)));
    placed.moveTop(qBound(area.top(), placed.top(), qMax(area.top(), area.bottom() - size.height() + 1)));
    dialog->move(placed.topLeft());
    // The name takes what the other columns leave; each of those is as wide as its title and values.
    if (auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = tree->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column) {
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
    }
}

QString choose(QWidget *opener, const QString &caption, const QString &start)
{
    // No parent: a child dialog would take the style sheets of the opener and the windows around it.
    QFileDialog dialog(nullptr, caption, start);
    dialog.setObjectName(QStringLiteral("folderChooser"));
    prepare(&dialog, opener);
    if (dialog.exec() != QDialog::Accepted) {
        return QString();
    }
    return dialog.selectedFiles().value(0);
}

} // namespace FolderDialog
