#pragma once

#include "guiwidgets/parameters/RVParameterDescriptionAbstract.h"

#include <QHash>
#include <QLatin1String>
#include <QPoint>
#include <QSharedData>
#include <QSharedPointer>
#include <QString>

/// The type name of a container that has none.
constexpr QLatin1String RVParameterDescriptionContainerImplUndefinedTypeString("containerTypeUndefined");

/*
 * The shared data of RVParameterDescriptionContainer. A copy holds clones of the
 * parameter handles, which share their bodies with the originals until they change.
 */
class RVParameterDescriptionContainerImpl : public QSharedData
{
public:
    RVParameterDescriptionContainerImpl(const QString &theTypeName, const QString &theXMLTagName);
    RVParameterDescriptionContainerImpl(const RVParameterDescriptionContainerImpl &theOther);
    RVParameterDescriptionContainerImpl &operator=(const RVParameterDescriptionContainerImpl &theOther);
    ~RVParameterDescriptionContainerImpl();

    /// The tag name, or the type name when the tag name is empty.
    QString elementTag() const;

    QString myTypeName;
    QHash<QString, QSharedPointer<RVParameterDescriptionAbstract>> myParameters;
    QHash<QString, QPoint> myPositions;
    QString myXMLTagName;
    bool myIsCheckableFlag = false;
    bool myIsCheckedFlag = false;
};
