/*
 * A single QObject whose every method emits one signal with the same arguments. Code holding the
 * instance asks for navigation by calling a method, and windows connected to the signals act on
 * it. The instance lives in a named ProcessObject holder: createInstance and destroyInstance set
 * and free it, and Instance only reads it.
 */
#include "widgets/Pages.h"

#include "common/ProcessObject.h"

namespace
{
ProcessObject<Pages> g_instance("Pages");
} // namespace

Pages *Pages::Instance()
{
    return g_instance.get();
}

void Pages::createInstance()
{
    g_instance.set(new Pages);
}

void Pages::destroyInstance()
{
    // take() removes the pointer from the holder before it is deleted.
    delete g_instance.take();
}

Pages::Pages()
    : QObject(nullptr)
{
}

void Pages::browseFirstPage()
{
    emit sBrowseFirstPage();
}

void Pages::openFrameUrl(QString url)
{
    emit sOpenFrameUrl(url);
}

void Pages::openFullWebviewUrl(QString url)
{
    emit sOpenFullWebviewUrl(url);
}

void Pages::gotoHome()
{
    emit sGotoHome();
}

void Pages::gotoDownloaded()
{
    emit sGotoDownloaded();
}

void Pages::gotoHelp()
{
    emit sGotoHelp();
}

void Pages::openAboutDialog()
{
    emit sOpenAboutDialog();
}

void Pages::openSettingDialog()
{
    // The method name and the signal name differ; listeners connect to sShowSettingPage.
    emit sShowSettingPage();
}

void Pages::openDownloadSettings()
{
    emit sShowDownloadSettingPage();
}

void Pages::searchPlaylistUrl(QString url)
{
    emit sSearchPlaylistUrl(url);
}

void Pages::browseUrl(QString url, bool bnew)
{
    emit sBrowseUrl(url, bnew);
}
