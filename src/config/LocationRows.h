#pragma once

// The rows StoragePath records save locations in. The application database provides them; StoragePath only knows
// this interface, so the path code does not depend on the storage code.

#include <QString>

class LocationRows
{
public:
    virtual ~LocationRows() = default;

    // Makes `path` the current location, adding a row when it has none; returns its id (0 or less on failure).
    virtual int useLocationAndGetId(const QString &path) = 0;
    // The path of location `id`; empty when there is no such row.
    virtual QString getLocation(int id) = 0;
    // The id of that exact path; -1 when unknown.
    virtual int locationGetId(const QString &path) = 0;
    // Adds a row for `path` and returns its id; 0 on failure.
    virtual int insertLocation(const QString &path) = 0;
};
