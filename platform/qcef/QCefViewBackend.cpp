/*
 * Defines the abstract backend's constructor, which only passes the parent on, and its default
 * destructor.
 */
#include "qcef/QCefViewBackend.h"

QCefViewBackend::QCefViewBackend(QObject *parent)
    : QObject(parent)
{
}

QCefViewBackend::~QCefViewBackend() = default;
