/*
 * Reads short and long word forms from XML, singly or as a list from an element's children; the
 * weekday and month lists are built on it.
 */
#include "xml/calendar/RVCalendarLocalizedNamedAtomic.h"

namespace {
const QString WORD_SHORTNAME = QStringLiteral("shortname");
const QString WORD_LONGNAME = QStringLiteral("longname");
const QString WORD_NAME = QStringLiteral("name");
} // namespace

RVCalendarLocalizedNamedAtomic::RVCalendarLocalizedNamedAtomic()
    : myShortName(QStringLiteral("nn"))
    , myLongName(QStringLiteral("unknown"))
{
}

RVCalendarLocalizedNamedAtomic::RVCalendarLocalizedNamedAtomic(const QDomElement &theElement)
    : myShortName(theElement.firstChildElement(WORD_SHORTNAME).attribute(WORD_NAME))
    , myLongName(theElement.firstChildElement(WORD_LONGNAME).attribute(WORD_NAME))
{
}

QList<RVCalendarLocalizedNamedAtomic> RVCalendarLocalizedNamedAtomic::wordsOf(const QDomElement &theParent,
                                                                              const QString &theChildName)
{
    QList<RVCalendarLocalizedNamedAtomic> words;
    // Siblings with other tag names are skipped, and a null parent ends the loop at once.
    for (QDomElement child = theParent.firstChildElement(theChildName); !child.isNull();
         child = child.nextSiblingElement(theChildName))
        words.append(RVCalendarLocalizedNamedAtomic(child));
    return words;
}
