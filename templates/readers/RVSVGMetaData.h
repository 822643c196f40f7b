#pragma once

#include "apm/catalogue/RVPriceClass.h"
#include "productproperties/themes/RVThematicCategorySet.h"
#include "rvtemplates_export.h"
#include "xml/css/RVCssSheetTitleIdMap.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>
#include <QList>
#include <QMultiMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

/*
 * The "ruma:template" block of an SVG template, read once per file: products, categories,
 * price class, themes, thumbnail, rotation, design element id, key accounts, the page files
 * of a multi-page set and a few switches. A document without the block gives an object that
 * is not valid, from which no template is built.
 *
 * The class-wide expressions are only matched (each match keeps its own result), and the
 * compatible map is only read, so files are read on several threads at once.
 */
class RVTEMPLATES_EXPORT RVSVGMetaData
{
public:
    RVSVGMetaData(const QDomDocument &theDocument, const QFileInfo &theFile);
    RVSVGMetaData(const RVSVGMetaData &theOther) = default;
    virtual ~RVSVGMetaData();

    /// False when the document holds no "ruma:template" block.
    bool isValid() const { return myValid; }

    bool isLocked() const { return myLocked; }
    double svgDPI() const { return mySvgDPI; }
    /// Tenths of a millimetre per SVG unit.
    double stretchFactor() const { return 254.0 / mySvgDPI; }
    QFileInfo fileInfo() const { return myFile; }
    RVCssSheetTitleIdMap cssSheets() const { return myCssSheets; }
    int rotation() const { return myRotation; }
    int designElementID() const { return myDesignElementID; }
    QList<int> keyAccounts() const { return myKeyAccounts; }
    RVThematicCategorySet thematicCategories() const { return myThematicCategories; }
    QString anyConfiguredProduct() const { return myProducts.isEmpty() ? QString() : myProducts.first(); }
    QStringList enrichedProductNamesList() const { return enrichProductNamesList(myProducts); }
    QStringList multipages() const { return myMultipages; }
    /// The block's holiday switch, or master mode.
    bool canDoHolidays() const;
    /// The thumbnail reference inside the template's folder from its "categories" folder on.
    QString thumbnail(const QString &theTemplatePath) const;
    bool isDuplicate() const { return myDuplicate; }
    RVPriceClass priceClass() const { return myPriceClass; }
    QString refContentID() const { return myRefContentID; }
    QString imagePathPrefix() const;
    /// The last character of a base name that is the folder's name and one more character.
    QString exampleTemplateId() const;
    /// A base name that is the folder's name followed by "0".
    bool fileNameQualifiesAsCover() const;

    /// theCodes, then each code the compatible map lists for them that is not there yet.
    static QStringList enrichProductNamesList(const QStringList &theCodes);
    /// The same through theMap.
    static QStringList enrichProductNamesList(const QStringList &theCodes, const QMultiMap<QString, QString> &theMap);
    /// The shipped product range's compatible products.
    static QMultiMap<QString, QString> fillCompatibleMap();

    static const QMultiMap<QString, QString> myCompatibleMap;

private:
    QDomElement firstTemplateElement(const QDomDocument &theDocument) const;
    void readBlockAttributes(const QDomElement &theBlock);
    void decodeThematicCategory(const QString &theText);
    void decodeProduct(const QString &theText);
    void decodeDefaultRotation(const QDomElement &theElement);
    void decodeDesignElementId(const QString &theText);
    void decodeKeyAccount(const QString &theText);
    void multiTemplatePages(const QDomElement &theElement);
    void readRumaProperties(const QDomElement &theElement);
    QString baseName() const;

    static const QRegularExpression ourDetectPoster;
    static const QRegularExpression ourDetectHolidayConfig;

    bool myValid = false;
    bool myLocked = false;
    double mySvgDPI = 254.0;
    QFileInfo myFile;
    RVCssSheetTitleIdMap myCssSheets;
    int myRotation = 0;
    int myDesignElementID = 0;
    QList<int> myKeyAccounts;
    RVThematicCategorySet myThematicCategories;
    QStringList myProducts;
    QStringList myMultipages;
    bool myHolidays = false;
    QString myThumbnail;
    bool myDuplicate = false;
    RVPriceClass myPriceClass {QStringLiteral("00")};
    QString myRefSubclass1;
    QString myRefSubclass2;
    QString myRefContentID;
};
