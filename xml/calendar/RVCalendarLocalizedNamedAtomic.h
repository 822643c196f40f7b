#pragma once

#include "rvxml_export.h"

#include <QDomElement>
#include <QList>
#include <QString>

/// One calendar word in a short and a long form; by default "nn" and "unknown".
class RVXML_EXPORT RVCalendarLocalizedNamedAtomic
{
public:
    RVCalendarLocalizedNamedAtomic();
    /// The "name" attributes of the first "shortname" and "longname" children, as written;
    /// a missing element or attribute gives an empty word.
    explicit RVCalendarLocalizedNamedAtomic(const QDomElement &theElement);

    /// One word per child element of that name, in document order.
    static QList<RVCalendarLocalizedNamedAtomic> wordsOf(const QDomElement &theParent, const QString &theChildName);

    QString shortName() const { return myShortName; }
    QString longName() const { return myLongName; }

private:
    QString myShortName;
    QString myLongName;
};
