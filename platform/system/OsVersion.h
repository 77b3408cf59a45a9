#pragma once

// The running OS version as "major.minor.micro" where the platform has one that updates are checked against;
// empty elsewhere.

#include <QString>

QString platformOsVersion();
