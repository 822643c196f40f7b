/*
 * Gives size classes their display names and photo limits, and converts them to and from key
 * texts. One constant array feeds both the limit, found by a scan on each call, and the name
 * table, which is translated once on first use and then serves look-ups in both directions.
 */
#include "productproperties/values/RVSpaceMagnitude.h"

#include "productbase/types/RVLookUpTable.h"

#include <QCoreApplication>

namespace {

constexpr char NAME_CONTEXT[] = "RVSpaceMagnitude";
/// The reverse look-up translates in the general context, not in the names' own.
constexpr char LOOK_UP_CONTEXT[] = "QObject";

struct SizeClass
{
    RVSpaceMagnitudeEnum value;
    const char *name;
    int maxImagesPerPage;
};

// Names and limits both come from these rows, so a further class needs one row here to get both.
const SizeClass SIZE_CLASSES[] = {
    {SPACE_MAGNITUDE_150CM2, QT_TRANSLATE_NOOP("RVSpaceMagnitude", "Mini"), 1},
    {SPACE_MAGNITUDE_200CM2, QT_TRANSLATE_NOOP("RVSpaceMagnitude", "Klein"), 4},
    {SPACE_MAGNITUDE_280CM2, QT_TRANSLATE_NOOP("RVSpaceMagnitude", "Compact"), 5},
    {SPACE_MAGNITUDE_310CM2, QT_TRANSLATE_NOOP("RVSpaceMagnitude", "A5"), 5},
    {SPACE_MAGNITUDE_400CM2, QT_TRANSLATE_NOOP("RVSpaceMagnitude", "Quadratisch"), 6},
    {SPACE_MAGNITUDE_600CM2, QT_TRANSLATE_NOOP("RVSpaceMagnitude", "A4"), 8},
    {SPACE_MAGNITUDE_900CM2, QT_TRANSLATE_NOOP("RVSpaceMagnitude", "XL"), 12},
    {SPACE_MAGNITUDE_1200CM2, QT_TRANSLATE_NOOP("RVSpaceMagnitude", "XXL"), 14},
};

// Stands outside the array because it names no size class; it is the table's default text.
const char *const UNDEFINED = QT_TRANSLATE_NOOP("RVSpaceMagnitude", "Undefiniert");
constexpr int DEFAULT_MAX_IMAGES_PER_PAGE = 1;

using NameTable = RVLookUpTable<RVSpaceMagnitude, QString>;

const NameTable &names()
{
    // A function-local static is initialised once even when several threads arrive together. The
    // lambda lets the table be filled before it becomes const.
    static const NameTable theNames = [] {
        NameTable table;
        table.setDefaults(SPACE_MAGNITUDE_NONE, QCoreApplication::translate(NAME_CONTEXT, UNDEFINED));
        for (const SizeClass &sizeClass : SIZE_CLASSES)
            table.insert(sizeClass.value, QCoreApplication::translate(NAME_CONTEXT, sizeClass.name));
        return table;
    }();
    return theNames;
}

} // namespace

// An empty text yields all eight classes, so isValid() is true, whereas a default-constructed
// object holds none and is not valid.
RVSpaceMagnitude::RVSpaceMagnitude(const QString &theKeys)
    : myValue(EnumHelper::decodeSpaceMagnitudeEnum(theKeys))
{
}

int RVSpaceMagnitude::maxReasonableImagesPerPage() const
{
    for (const SizeClass &sizeClass : SIZE_CLASSES) {
        // Compares the whole value, not single flags: A4 alone gives 8, but A4 combined with A5
        // equals no row and falls through to 1.
        if (sizeClass.value == myValue)
            return sizeClass.maxImagesPerPage;
    }
    return DEFAULT_MAX_IMAGES_PER_PAGE;
}

QString RVSpaceMagnitude::humanReadableName() const
{
    return names().findByKey(*this);
}

RVSpaceMagnitude RVSpaceMagnitude::createFromHumanReadable(const QString &theName)
{
    // tr reads its source text as UTF-8, so a name with umlauts finds itself.
    return names().findByValue(QCoreApplication::translate(LOOK_UP_CONTEXT, theName.toUtf8().constData()));
}

QString RVSpaceMagnitude::encode() const
{
    return EnumHelper::encodeSpaceMagnitudeEnum(myValue);
}
