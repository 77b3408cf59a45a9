#pragma once

// Free helpers that turn numbers and texts into the forms the program shows, stores or uses as file names.
// None keeps state, throws or logs. All may run on any thread except the widget and font helpers (GUI thread).

#include <QString>

#include <functional>

class QFont;
class QWidget;

// Bytes in powers of 1024: "512B", "1.50KB", "3.00MB", "1.00GB"; "--" for size <= 0 when dash is set.
QString format_size_string(long long size, bool dash);
// "mm:ss" below an hour, "hh:mm:ss" from an hour on; "00:00" for negative values.
QString format_duration_string(int seconds);
// "01m01s" / "01h01m01s"; "00m00s" for 0 or less.
QString format_duration_string_use_hms(int seconds);
// A title made safe for a file name: simplified, the characters \/:*?"<>|'%_# replaced by spaces, at most
// 128 UTF-16 code units (never cut inside a surrogate pair).
QString format_path_name_string(const QString &title);
// Backslashes become "/" and a trailing "/" is added; empty stays empty.
QString format_dir_path(const QString &folder);
// Every apostrophe doubled. For display and legacy texts only: SQL in this program binds its values.
QString format_sqlite_text(const QString &text);
QString format_elide_text(const QString &text, const QFont &font, int width);
QString format_middle_elide_text(const QString &text, const QFont &font, int width);
int format_text_width(const QString &text, const QFont &font);
// Fixes the widget's width to the text plus twice the padding, or to the minimum when that is wider. The text is
// measured in the font the widget draws it in (its style sheet's included); the padding is the room the widget keeps
// on either side of its text.
void reset_widget_width(const QString &text, int minimum, QWidget *widget, int padding);
// The rich-text form of a tool tip; the text is HTML-escaped, since titles come from web sites.
QString format_tooltip_text(const QString &text);
// Removes every run of spaces that stands directly before a "/".
QString removeSpacesBeforeSlashes(const QString &text);
// Whether anything stands at path: a file, a folder, a socket, or a symbolic link (even one that leads nowhere).
bool nameTaken(const QString &path);
// A name relative to folder (which must end in "/") that names nothing yet: name + suffix, or name(1) + suffix,
// name(2) + suffix, ... The name may start with "music/" or "video/" and may hold sub-folders; "." and ".."
// segments are dropped so the result always stays inside the folder.
QString generate_not_duplication_filename(const QString &folder, const QString &name, const QString &suffix);
// The same, passing over the candidates (relative to folder) that `alsoTaken` says are spoken for, as if they were
// there already.
QString generate_not_duplication_filename(const QString &folder,
    const QString &name,
    const QString &suffix,
    const std::function<bool(const QString &candidate)> &alsoTaken);
// MD5 of the text's UTF-8 bytes, 32 lower-case hexadecimal digits.
QString md5(const QString &text);
