#pragma once

// The application object. Besides QApplication it has a debug mode, switched on by a folder named "debug"
// beside the executable, in which F10 / F9 cycle the interface language and Ctrl+1 returns to English.

#include <QApplication>
#include <QStringList>

class GlobalApplication final : public QApplication
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GlobalApplication)

public:
    GlobalApplication(int &argc, char **argv);
    ~GlobalApplication() override;

    static bool isDebugMode();

    bool notify(QObject *receiver, QEvent *event) override;

private:
    static bool bDebugMode;
};

// True when the arguments hold "-m" (a start at login), as a whole argument.
bool isStartedOnBoot(const QStringList &args);

// Copies the arguments, as local 8-bit text, leaving out those beginning with "-active=", "-product=" or
// "-version="; count and array receive the kept arguments, which live until the process ends.
void filterArgs(int argc, char **argv, int &count, char **&array);
