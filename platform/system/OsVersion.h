#pragma once

// The running OS: its version as "major.minor.micro" where the platform has one that updates are checked against
// (empty elsewhere), and its name as usage reports give it.

#include <QString>

QString platformOsVersion();

// "Linux", "Mac", ...
QString platformOsName();
