#include "productproperties/description/RVBarcodeList.h"

#include "xml/dom/RVXMLParser.h"

namespace {

const QString TAG_BARCODE = QStringLiteral("barcode");
const QString ATTRIBUTE_PAGE_NR = QStringLiteral("pageNr");
const QString ATTRIBUTE_REVERSE_ORDER = QStringLiteral("reverseOrder");
const QString ATTRIBUTE_IMAGE = QStringLiteral("image");
const QString DEFAULT_IMAGE = QStringLiteral("dummy-barcode.png");

} // namespace

RVBarcodeList::RVBarcodeList(const QDomElement &theBarcodes)
{
    for (QDomElement barcode = theBarcodes.firstChildElement(TAG_BARCODE); !barcode.isNull();
         barcode = barcode.nextSiblingElement(TAG_BARCODE)) {
        append(RVBarcode(RVXMLParser::readRect(barcode.attributes()),
                         RVXMLParser::intAttribute(barcode, ATTRIBUTE_PAGE_NR, 0),
                         RVXMLParser::boolAttribute(barcode, ATTRIBUTE_REVERSE_ORDER, false),
                         RVXMLParser::attribute(barcode, ATTRIBUTE_IMAGE, DEFAULT_IMAGE)));
    }
}

RVBarcode RVBarcodeList::barcodeOnPage(int thePage, int theLastPage) const
{
    for (const RVBarcode &barcode : *this) {
        // In 64 bits: page numbers come from files and may lie anywhere in the int range.
        const qint64 page = barcode.isReverseOrder() ? qint64(theLastPage) - barcode.pageNr() : barcode.pageNr();
        if (page == thePage)
            return barcode;
    }
    return RVBarcode(QRect(), 0, false, QString());
}
