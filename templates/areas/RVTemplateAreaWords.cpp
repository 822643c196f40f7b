/*
 * Turns the words of two area attributes into enum values through hash tables. Each lookup reads
 * its attribute with lowerAttribute() and falls back to a fixed value when the table lacks the
 * word. The tables are filled by the create functions, once per process, and handed out as
 * constant references.
 */
#include "templates/areas/RVTemplateAreaWords.h"

#include "xml/dom/RVXMLParser.h"

namespace {
// More than either table holds (nine and three entries), so neither has to grow while it is
// filled.
const int TABLE_ROOM = 50;

// Several words may lead to one value, such as "left" and "leftpage", so the table can't be
// reversed to find the one word for a constraint. New keys must be lower case to be found.
QHash<QString, RVAreaPositioningConstraint> createPositioningConstraints()
{
    QHash<QString, RVAreaPositioningConstraint> table;
    table.reserve(TABLE_ROOM);
    table.insert(QStringLiteral("nowhere"), AREA_POSITION_NOWHERE);
    table.insert(QStringLiteral("leftpage"), AREA_POSITION_LEFT_PAGE);
    table.insert(QStringLiteral("left"), AREA_POSITION_LEFT_PAGE);
    table.insert(QStringLiteral("rightpage"), AREA_POSITION_RIGHT_PAGE);
    table.insert(QStringLiteral("right"), AREA_POSITION_RIGHT_PAGE);
    table.insert(QStringLiteral("spinepage"), AREA_POSITION_SPINE);
    table.insert(QStringLiteral("spine"), AREA_POSITION_SPINE);
    table.insert(QStringLiteral("anywhere"), AREA_POSITION_ANYWHERE);
    // The key looked up when the attribute is missing.
    table.insert(QString(), AREA_POSITION_ANYWHERE);
    return table;
}

QHash<QString, RVImageFXs> createImageFXs()
{
    QHash<QString, RVImageFXs> table;
    table.reserve(TABLE_ROOM);
    table.insert(QString(), IMAGE_FX_NONE);
    table.insert(QStringLiteral("none"), IMAGE_FX_NONE);
    table.insert(QStringLiteral("gray"), IMAGE_FX_GRAYSCALE);
    return table;
}
} // namespace

RVAreaPositioningConstraint RVTemplateAreaWords::positioningConstraint(const QDomElement &theElement)
{
    return positioningConstraints().value(RVXMLParser::lowerAttribute(theElement, QStringLiteral("align"), QString()),
                                          AREA_POSITION_ANYWHERE);
}

RVImageFXs RVTemplateAreaWords::imageFX(const QDomElement &theElement)
{
    return imageFXs().value(RVXMLParser::lowerAttribute(theElement, QStringLiteral("imageFX"), QString()),
                            IMAGE_FX_NONE);
}

const QHash<QString, RVAreaPositioningConstraint> &RVTemplateAreaWords::positioningConstraints()
{
    // C++ lets only one thread run this initialiser while others wait, so the first calls may come
    // from several threads at once.
    static const QHash<QString, RVAreaPositioningConstraint> table = createPositioningConstraints();
    return table;
}

const QHash<QString, RVImageFXs> &RVTemplateAreaWords::imageFXs()
{
    static const QHash<QString, RVImageFXs> table = createImageFXs();
    return table;
}
