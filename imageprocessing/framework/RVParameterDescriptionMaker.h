#pragma once

#include "guiwidgets/parameters/RVParameterDescription.h"
#include "guiwidgets/parameters/RVParameterDescriptionNumber.h"

#include <QSharedPointer>
#include <QString>
#include <QVariant>

/// The parameters that effects and settings declare, each starting at its default value.
class RVParameterDescriptionMaker
{
public:
    /// The type of theDefault is the parameter's type.
    static QSharedPointer<RVParameterDescriptionNumber> number(const QString &theName, const QString &theVisibleName,
                                                               const QVariant &theDefault, const QVariant &theMinimum,
                                                               const QVariant &theMaximum);
    static QSharedPointer<RVParameterDescription> plain(const QString &theName, const QString &theVisibleName,
                                                        const QVariant &theDefault);
};
