/*
 * Turns paper flags into key texts and display names, and reads both back. Key texts go through
 * the EnumHelper functions, while display names come from one table that both directions of
 * look-up share. The table is filled and translated on first use and stays constant afterwards, so
 * a translator installed later does not change the names.
 */
#include "productproperties/values/RVPaperType.h"

#include "productbase/types/RVLookUpTable.h"

#include <QCoreApplication>

namespace {

// Must equal the context written out in the QT_TRANSLATE_NOOP marks, because the catalogue files
// the texts under that literal.
constexpr char TRANSLATION_CONTEXT[] = "QObject";

using PaperTable = RVLookUpTable<RVPaperType, QString>;

const PaperTable &names()
{
    static const PaperTable theNames = [] {
        PaperTable table;
        // A paper without an entry of its own gets the unknown-paper text; a name without one gets
        // indigo.
        table.setDefaults(
            PAPER_TYPE_INDIGO,
            QCoreApplication::translate(TRANSLATION_CONTEXT, QT_TRANSLATE_NOOP("QObject", "unbekannter Papiertyp")));
        table.insert(PAPER_TYPE_INDIGO,
                     QCoreApplication::translate(TRANSLATION_CONTEXT, QT_TRANSLATE_NOOP("QObject", "Digitaldruck")));
        table.insert(PAPER_TYPE_GLOSSY,
                     QCoreApplication::translate(
                         TRANSLATION_CONTEXT, QT_TRANSLATE_NOOP("QObject", "Digitaldruck mit Hochglanz-Veredelung")));
        table.insert(PAPER_TYPE_INDIGO_MATT,
                     QCoreApplication::translate(TRANSLATION_CONTEXT,
                                                 QT_TRANSLATE_NOOP("QObject", "Digitaldruck Premium-Matt")));
        table.insert(PAPER_TYPE_FOTOPAPER,
                     QCoreApplication::translate(TRANSLATION_CONTEXT, QT_TRANSLATE_NOOP("QObject", "Fotopapier matt")));
        table.insert(
            PAPER_TYPE_FOTOPAPER_GLOSSY,
            QCoreApplication::translate(TRANSLATION_CONTEXT, QT_TRANSLATE_NOOP("QObject", "Fotopapier glänzend")));
        return table;
    }();
    return theNames;
}

} // namespace

// An empty text gives indigo here, whereas a default-constructed object holds PAPER_TYPE_UNKNOWN.
RVPaperType::RVPaperType(const QString &theKeys)
    : myValue(EnumHelper::decodePaperTypeEnum(theKeys))
{
}

QString RVPaperType::humanReadableName() const
{
    return names().findByKey(*this);
}

RVPaperType RVPaperType::createFromHumanReadable(const QString &theName)
{
    // tr reads its source text as UTF-8, so a name with umlauts finds itself.
    return names().findByValue(QCoreApplication::translate(TRANSLATION_CONTEXT, theName.toUtf8().constData()));
}

QString RVPaperType::encode() const
{
    return EnumHelper::encodePaperTypeEnum(myValue);
}
