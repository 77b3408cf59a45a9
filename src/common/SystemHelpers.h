#pragma once

// Free helpers over the desktop, the file system, the clipboard and the operating system: opening links, files
// and folders, testing and creating folders, copying files and folder trees, the clipboard, the OS description,
// free disk space, fonts and starting at login. Nothing throws; failures are return values and log lines.
// The opening, clipboard and font helpers run on the GUI thread; the rest may run on any thread.

#include <QString>

#include <functional>

class QFont;
class QSaveFile;
enum class Placing;

// Opening with the desktop's handlers (QDesktopServices, so tests can record what is opened). False when the desktop
// could not take it (no program for it, no desktop at all): the hand-off failure handler is then told.
bool open_url(const QString &url);
bool open_file_folder(const QString &folderPath);
bool open_file(const QString &filePath);
// Opens the folder that holds the file; the file itself is not selected.
bool open_file_folder_and_select_file(const QString &filePath);
// Told the address or path the desktop could not open, so that the user learns of it and can copy it. Set once at
// start-up by the interface; without one only the log says so. GUI thread.
using HandOffFailedHandler = std::function<void(const QString &target)>;
void set_hand_off_failed_handler(HandOffFailedHandler handler);

// Files and folders. Relative paths resolve against the working folder.
QString file_dir(const QString &path);
bool file_exists(const QString &path);
// True for a file that loads as an image and starts with the PNG signature or a JPEG start marker.
bool is_png_file(const QString &path);
bool dir_exists(const QString &path);
// True when the folder exists or could be created with its parents.
bool mkpath_dir(const QString &path);
// Creates the folder when missing and returns the path unchanged, whether or not creation worked.
QString check_and_makedir(const QString &path);
QString check_and_makedir_with_subdir(const QString &base, const QString &sub);
QString system_picture_path();

// Copies one file to `target` through a hidden temporary name beside it, put at `target` once complete and only
// while nothing stands there (system/FilePlacing.h: a name the file system takes for the same counts as taken). On
// Taken or Failed nothing is left of the copy; `*error` gets the errno of a failure.
Placing copyFileNoReplace(const QString &source, const QString &target, int *error = nullptr);
// Moves one file to `target`, never over anything standing there: renamed on one file system; across file systems
// copied as copyFileNoReplace does, the source removed once the copy stands in place.
Placing moveFileNoReplace(const QString &source, const QString &target, int *error = nullptr);
// Copies one file. An existing target is kept (and counts as success) unless overwrite is set; an overwritten
// target is replaced only once the copy is complete, so a failed copy never loses it.
bool copyFile(const QString &source, const QString &target, bool overwrite);
// Commits a save file only once every byte written to it is on the disk. QSaveFile::commit() alone writes out
// what it still buffers while closing and does not look at that write's result, nor at fsync's: on a full disk it
// puts an empty or cut-short file in place and returns true. False when anything could not be written (the file
// is then cancelled: the target stays as it was and the temporary file goes); `*error`, when given, gets the
// errno (ENOSPC for a full disk, EIO when the cause is unknown).
bool commitWhole(QSaveFile &file, int *error = nullptr);
// Copies a folder tree without hidden entries; stops at the first failure and keeps what was copied.
bool copyDirectory(const QString &source, const QString &target, bool overwrite);

// The system clipboard's text; writers are serialised by one process-wide mutex.
QString clipboard_text();
void clipboard_set_text(const QString &text);

// The system's product name followed by the CPU architecture, e.g. "Debian GNU/Linux 12 (bookworm) x86_64".
QString os_version();
// "major.minor.micro" where the platform has a versioned desktop OS of its own; empty elsewhere.
QString get_os_version();
// False when less than 10 % of the volume holding the path is available; true for an unknown volume. An empty path
// checks the default download folder; a folder that does not exist yet, the volume of its nearest existing parent.
bool check_disk_has_free_space(const QString &path);
// The decision of check_disk_has_free_space for a volume's available and total bytes.
bool disk_has_free_space(qint64 available, qint64 total);
// Registers a font file with the application and returns its first family name; empty on failure.
QString loadFontFamilyFromFiles(const QString &path);

// Adds this application to (enable) or removes it from the user's login items. 0 when done, -1 when the login items
// could not be changed.
int auto_os_start_up(bool enable);

// Predicates and text.
bool is_account(const QString &kind);
bool is_channel(const QString &kind);
bool is_show_quality(int type, int quality);
QString AdjustText(const QString &text, const QFont &font, int width);
