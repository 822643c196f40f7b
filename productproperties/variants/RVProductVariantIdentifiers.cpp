/*
 * Joins two sources to tell which variants a product offers and what they are called. The registry
 * supplies the variant strings of a type, and a fixed table, filled and translated in the
 * constructor, supplies the names. The list of variants keeps only strings known to both, and the
 * default variant and the test for variants build on that list.
 */
#include "productproperties/variants/RVProductVariantIdentifiers.h"

#include "productproperties/registry/RVProductTypeConfigRegistry.h"
#include "productproperties/variants/RVVariantProducts.h"

RVProductVariantIdentifiers *RVProductVariantIdentifiers::instance()
{
    // Created on the first call and never deleted, so the pointer stays usable until the process
    // ends. Translators must be installed before that call, because the names are translated then.
    static RVProductVariantIdentifiers *const theInstance = new RVProductVariantIdentifiers;
    return theInstance;
}

RVProductVariantIdentifiers::RVProductVariantIdentifiers()
{
    for (const char *cup : RVVariantProducts::CUPS) {
        // The second argument tells equal source texts apart: "Schwarz" for a cup and for a bag
        // are separate catalogue entries. Changing it detaches the text from its existing
        // translation.
        add(cup, "color:black", tr("Schwarz", "Farbe für Tasse mit Innenfarbe"));
        add(cup, "color:blue", tr("Blau", "Farbe für Tasse mit Innenfarbe"));
        add(cup, "color:green", tr("Grün", "Farbe für Tasse mit Innenfarbe"));
        add(cup, "color:yellow", tr("Gelb", "Farbe für Tasse mit Innenfarbe"));
        add(cup, "color:red", tr("Rot", "Farbe für Tasse mit Innenfarbe"));
    }
    add(RVVariantProducts::BAG, "color:black", tr("Schwarz", "Farbe für Messenger-Bag"));
    add(RVVariantProducts::PENDANT, "figure:mouse", tr("Maus", "Art des Tierchenanhängers"));
    add(RVVariantProducts::PENDANT, "figure:monkey", tr("Äffchen", "Art des Tierchenanhängers"));
    add(RVVariantProducts::PENDANT, "figure:teddy", tr("Teddy", "Art des Tierchenanhängers"));
    add(RVVariantProducts::PENDANT, "figure:dog", tr("Hund", "Art des Tierchenanhängers"));
    for (const char *block : RVVariantProducts::COLLEGE_BLOCKS) {
        add(block, "ruling:lined", tr("liniert", "Inlay des Collegeblocks"));
        add(block, "ruling:chequered", tr("kariert", "Inlay des Collegeblocks"));
    }
    add(RVVariantProducts::NOTEBOOK, "ruling:lined", tr("liniert", "Inlay des Notitzbuchs"));
    add(RVVariantProducts::NOTEBOOK, "ruling:chequered", tr("kariert", "Inlay des Notitzbuchs"));
    add(RVVariantProducts::NOTEBOOK, "ruling:blank", tr("blanko", "Inlay des Notitzbuchs"));

    // The choice words come from the description files and are translated when asked for;
    // these calls put them into the catalogue.
    (void)tr("Innenfarbe");
    (void)tr("Farbe");
    (void)tr("Art");
    (void)tr("Lineatur");
    (void)tr("Schriftfarbe");
}

void RVProductVariantIdentifiers::add(const char *theProduct, const char *theVariant, const QString &theName)
{
    // Builds the same identifier as variantName(), so both must change together. Adding an
    // identifier twice replaces the earlier name.
    myNames.insert(QLatin1String(theProduct) + QLatin1Char('-') + QLatin1String(theVariant), theName);
}

QString RVProductVariantIdentifiers::variantDescription(const RVProductType &theType) const
{
    const QString word = RVProductTypeConfigRegistry::instance()->variantDescription(theType);
    // The word is known only at run time; without a catalogue entry tr returns it unchanged. The
    // UTF-8 bytes live until the end of the full expression, long enough for the call.
    return word.isEmpty() ? QString() : tr(word.toUtf8().constData());
}

QString RVProductVariantIdentifiers::variantName(const RVProductType &theType, const QString &theVariant) const
{
    // An unknown pair gives an empty string, which variants() takes as the sign to leave the
    // variant out.
    return myNames.value(theType.productName() + QLatin1Char('-') + theVariant);
}

QMap<QString, QString> RVProductVariantIdentifiers::variants(const RVProductType &theType) const
{
    QMap<QString, QString> result;
    for (const QString &variant : RVProductTypeConfigRegistry::instance()->variants(theType)) {
        const QString name = variantName(theType, variant);
        if (!name.isEmpty())
            result.insert(variant, name);
    }
    return result;
}

QString RVProductVariantIdentifiers::defaultVariant(const RVProductType &theType) const
{
    const QMap<QString, QString> all = variants(theType);
    // The map is sorted by variant string, not by the order of registration: of "ruling:lined" and
    // "ruling:chequered" the latter comes first and becomes the default.
    return all.isEmpty() ? QString() : all.firstKey();
}
