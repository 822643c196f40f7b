#pragma once

#include "productproperties/names/RVFotoPaperType.h"
#include "rvproductproperties_export.h"

#include <QColor>
#include <QString>

/*
 * The order settings a user picks once for a product group: the photo index text (by
 * default "Bestellung vom" and the day the record was made), whether to copy the photos to
 * a web album, the border colour and the photo paper.
 */
class RVPRODUCTPROPERTIES_EXPORT RVProductGroupProperties
{
public:
    RVProductGroupProperties();

    QString fotoIndex() const { return myFotoIndex; }
    void setFotoIndex(const QString &theFotoIndex) { myFotoIndex = theFotoIndex; }
    bool copyToWebAlbum() const { return myCopyToWebAlbum; }
    void setCopyToWebAlbum(bool theCopy) { myCopyToWebAlbum = theCopy; }
    QColor borderColor() const { return myBorderColor; }
    void setBorderColor(const QColor &theColor) { myBorderColor = theColor; }
    RVFotoPaperType paperType() const { return myPaperType; }
    void setPaperType(RVFotoPaperType thePaperType) { myPaperType = thePaperType; }

private:
    QString myFotoIndex;
    bool myCopyToWebAlbum = false;
    QColor myBorderColor;
    RVFotoPaperType myPaperType = FOTO_PAPER_TYPE_UNKNOWN;
};
