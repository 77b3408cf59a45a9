#pragma once

// Runs dialogs modally, the one place where the program enters a dialog's own event loop. A test queues answers
// with setNextAnswer: the next exec() then shows the dialog, hands it to the answer (which presses a button,
// reads its texts or takes a screenshot) instead of entering a nested loop, closes it if the answer left it
// open, and returns its result. A dialog that deletes itself on close is deleted afterwards, as exec() does.

#include <QDialog>

#include <functional>

class DialogRunner
{
public:
    using Answer = std::function<void(QDialog *dialog)>;

    static int exec(QDialog *dialog);

    // Answers are used in the order they were queued, one per exec().
    static void setNextAnswer(const Answer &answer);
    static int pendingAnswers();
    static void clearAnswers();
};
