/*
 * Runs a dialog with exec unless answers are queued. In that case the oldest queued answer acts on
 * the shown dialog directly, and its result is returned.
 */
#include "dialogs/DialogRunner.h"

#include <QPointer>
#include <QQueue>

namespace
{
QQueue<DialogRunner::Answer> &answers()
{
    static QQueue<DialogRunner::Answer> queue;
    return queue;
}
} // namespace

int DialogRunner::exec(QDialog *dialog)
{
    if (answers().isEmpty()) {
        return dialog->exec();
    }
    const Answer answer = answers().dequeue();
    QPointer<QDialog> guard(dialog);
    // Delete-on-close is held off so the result can still be read. Rejected is preset, so an
    // answer that does nothing counts as a refusal.
    const bool deleteOnClose = dialog->testAttribute(Qt::WA_DeleteOnClose);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setResult(QDialog::Rejected);
    dialog->show();
    answer(dialog);
    if (!guard) {
        return QDialog::Rejected;
    }
    if (dialog->isVisible()) {
        dialog->hide();
    }
    const int result = dialog->result();
    if (deleteOnClose) {
        delete dialog;
    }
    return result;
}

void DialogRunner::setNextAnswer(const Answer &answer)
{
    answers().enqueue(answer);
}

int DialogRunner::pendingAnswers()
{
    return answers().size();
}

void DialogRunner::clearAnswers()
{
    answers().clear();
}
