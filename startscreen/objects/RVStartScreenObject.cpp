/*
 * Reads the "element" children of an XML element into a map from name to value, with two names
 * treated specially. Product images are also collected in a list, and the button image is reduced
 * to the common name of its button set.
 */
#include "startscreen/objects/RVStartScreenObject.h"

#include <QDomElement>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString PRODUCT_IMAGE = QStringLiteral("productimage");
const QString BUTTON_IMAGE = QStringLiteral("buttonimg1");
const QString PNG = QStringLiteral(".png");

} // namespace

RVStartScreenObject::RVStartScreenObject(const QDomElement &theElement)
{
    for (QDomElement child = theElement.firstChildElement(QStringLiteral("element")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("element"))) {
        const QString name = child.attribute(QStringLiteral("name"));
        QString value = child.attribute(QStringLiteral("value"));
        if (name == PRODUCT_IMAGE) {
            if (value.isEmpty())
                continue;
            // The list keeps each product image that is not empty, but only the first becomes the
            // replacement value.
            myProductImages.append(value);
            if (myProductImages.size() > 1)
                continue;
        } else if (name == BUTTON_IMAGE) {
            value = buttonSetName(value);
        }
        // For names other than the product image, a repeated name overwrites the earlier value.
        myReplacements.insert(name, value);
    }
}

QString RVStartScreenObject::buttonSetName(const QString &theValue)
{
    static const QRegularExpression STATE_SUFFIX(QStringLiteral("(_[a|b|c|d])"));
    // The last suffix counts: "btn_big_a.jpg" also holds "_b", but is cut at "_a" and gives
    // "btn_big.png". The old file type is dropped with the suffix.
    const int cut = theValue.lastIndexOf(STATE_SUFFIX);
    if (cut >= 0)
        return theValue.left(cut) + PNG;
    // No state suffix: a name with a file type stays, a bare name gets ".png", an empty
    // one stays empty.
    if (theValue.isEmpty() || !QFileInfo(theValue).suffix().isEmpty())
        return theValue;
    return theValue + PNG;
}
