#pragma once

#include "enums/RVImageFXs.h"
#include "rvtemplates_export.h"
#include "templates/areas/RVAreaPositioningConstraint.h"

#include <QDomElement>
#include <QHash>
#include <QString>

/*
 * The keyword tables of the attributes every area element carries: where the area may be
 * placed ("align") and its image effect ("imageFX"). Built on first use and only read
 * afterwards, so any thread may look up; the template readers share them.
 */
class RVTEMPLATES_EXPORT RVTemplateAreaWords
{
public:
    /// "align" through positioningConstraints(); anywhere for a word not in it.
    static RVAreaPositioningConstraint positioningConstraint(const QDomElement &theElement);
    /// "imageFX" through imageFXs(); none for a word not in it.
    static RVImageFXs imageFX(const QDomElement &theElement);

    static const QHash<QString, RVAreaPositioningConstraint> &positioningConstraints();
    static const QHash<QString, RVImageFXs> &imageFXs();
};
