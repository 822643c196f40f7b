#pragma once

#include "rvfoto_export.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

/// Reads settings of an online source's group (its internal name) at run time.
class RVFOTO_EXPORT RVExternalServiceSettings
{
public:
    static QString value(const QString &theGroup, const QString &theKey, const QString &theDefault);
    /// The values of the keys, each with its default, in their order; one opening of the store.
    static QStringList values(const QString &theGroup, const QList<QPair<QString, QString>> &theKeysAndDefaults);
};
