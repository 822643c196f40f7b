/*
 * Finds the description that belongs to a material key. A constant array pairs keys with German
 * source texts; each request translates them into a temporary table and looks the stored key up
 * there, so nothing is kept between calls.
 */
#include "productproperties/values/RVProductMaterial.h"

#include "productbase/types/RVLookUpTable.h"

#include <QCoreApplication>

namespace {

constexpr char TRANSLATION_CONTEXT[] = "RVProductMaterial";

// The key is an identifier and is compared as it stands. The description is only marked for the
// catalogue here and gets translated at look-up.
struct Material
{
    const char *key;
    const char *description;
};

// clang-format off
const Material MATERIALS[] = {
    {"Poster", QT_TRANSLATE_NOOP("RVProductMaterial", "Poster-Collage")},
    {"Deko-Poster", QT_TRANSLATE_NOOP("RVProductMaterial", "Poster-Collage")},
    {"Leinwand", QT_TRANSLATE_NOOP("RVProductMaterial", "Fotoleinwand")},
    {"Poster auf Alu-Dibond", QT_TRANSLATE_NOOP("RVProductMaterial", "Poster auf Alu-Dibond")},
    {"Poster hinter Acryl-Glas", QT_TRANSLATE_NOOP("RVProductMaterial", "Poster hinter Acryl-Glas")},
    {"Poster auf Alu-Dibond digital", QT_TRANSLATE_NOOP("RVProductMaterial", "Poster auf Alu-Dibond (Direktdruck)")},
    {"Poster hinter Acryl-Glas digital", QT_TRANSLATE_NOOP("RVProductMaterial", "Poster hinter Acryl-Glas (Direktdruck)")},
    {"Posterdruck XXL", QT_TRANSLATE_NOOP("RVProductMaterial", "Posterdruck XXL")},
    {"Posterdruck XXL quadratisch", QT_TRANSLATE_NOOP("RVProductMaterial", "Posterdruck XXL Quadratisch")},
    {"Posterdruck XXL Panorama", QT_TRANSLATE_NOOP("RVProductMaterial", "Posterdruck XXL Panorama")},
    {"Poster auf Hartschaumplatte digital", QT_TRANSLATE_NOOP("RVProductMaterial", "Poster auf Hartschaum (Direktdruck)")},
    {"Gallery Print digital", QT_TRANSLATE_NOOP("RVProductMaterial", "Gallery Print")},
};
// clang-format on

} // namespace

// The only virtual function the class declares itself; defining it here gives the virtual table a
// home in this library.
RVProductMaterial::~RVProductMaterial() = default;

QString RVProductMaterial::visibleDescription() const
{
    // Made on every call, in the language in use now.
    RVLookUpTable<QString, QString> descriptions;
    for (const Material &material : MATERIALS)
        descriptions.insert(QString::fromUtf8(material.key),
                            QCoreApplication::translate(TRANSLATION_CONTEXT, material.description));
    // The table has no defaults set, so "poster" finds nothing although "Poster" does. "Poster"
    // and "Deko-Poster" share one description, so a description does not lead back to a single
    // key.
    return descriptions.findByKey(myValue);
}
