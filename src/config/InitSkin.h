#pragma once

// The edition's configuration files, loaded once at start into process-wide JSON objects: jsInfo (information,
// read by AppInfo), colorInfo (colours, read by AppColor) and urlInfo (URL table, read by AppUrl and replaced
// whole by the remote client configuration). They are written only on the GUI thread during start-up, before
// any other thread exists; readers must use value() and never operator[] so a lookup adds no key.

#include <QJsonObject>
#include <QString>

extern QJsonObject jsInfo;
extern QJsonObject colorInfo;
extern QJsonObject urlInfo;

// Loads the edition's files from the resources; false when one of them does not open or is not a JSON object.
bool InitSkin();
// The same from "<folder>/info_<key>.json", "<folder>/color_<key>.json" and "<folder>/url_<key>.json", then the
// search sources from the resources. A file that fails leaves the earlier objects filled and the later ones empty.
bool InitSkinFrom(const QString &folder, const QString &productKey);
