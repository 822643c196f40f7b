/*
 * Keeps the layout document of a start screen widget and answers, from the product registries,
 * which products a tile may offer. canExecute cuts a comma list into parts and asks productIsOkay
 * about each, which first tries the part as a group short cut and only then as a single product.
 * buttonFileNames derives the image names of the button states, and readXmlFile fills a document
 * the caller supplies. The document pointer is the only state of an object here; the product
 * questions are static and need no widget.
 */
#include "startscreen/frame/RVStartScreenAbstract.h"

#include "apm/addons/RVProductRegistryAddOns.h"
#include "apm/catalogue/RVProductAbstract.h"
#include "apm/registry/RVProductRegistry.h"
#include "core/config/RVXMLLoader.h"
#include "guiwidgets/frame/RVOnlineHelpConfig.h"
#include "productbase/checkers/RVProductCheckerRegistry.h"
#include "productbase/types/RVProductType.h"
#include "startscreen/frame/RVStartScreenController.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QHash>

namespace {

const QHash<QString, RVProductGroupEnum> &shortCutToProductGroupEnumMap()
{
    static const QHash<QString, RVProductGroupEnum> theMap {
        {QStringLiteral("foto"), PRODUCT_GROUP_FOTO},
        {QStringLiteral("premiumfoto"), PRODUCT_GROUP_PREMIUMFOTO},
        {QStringLiteral("poster"), PRODUCT_GROUP_POSTER},
        {QStringLiteral("qkbfoto"), PRODUCT_GROUP_QKBFOTO},
        {QStringLiteral("professionalfoto"), PRODUCT_GROUP_PROFESSIONALFOTO},
    };
    return theMap;
}

// Image buttons also take four-letter suffixes (".webp"), so the extension starts at the
// last dot of the file's own name; a name without one keeps the old rule of four characters.
int extensionStart(const QString &theFileName)
{
    // With neither a dot nor a slash both searches give -1, so the comparison fails and the
    // four-character rule applies. A dot in a folder name, as in "a.b/tile", lies before the slash
    // and does not count.
    const int dot = theFileName.lastIndexOf(QLatin1Char('.'));
    if (dot > theFileName.lastIndexOf(QLatin1Char('/')))
        return dot;
    // qMax keeps the position at 0 for names shorter than four characters, where the subtraction
    // would be negative.
    return qMax(0, theFileName.size() - 4);
}

} // namespace

RVStartScreenAbstract::RVStartScreenAbstract(QDomDocument *theLayout, QWidget *theParent)
    : QWidget(theParent)
    , myDomDocument(theLayout)
{
}

RVStartScreenAbstract::~RVStartScreenAbstract()
{
    delete myDomDocument;
}

void RVStartScreenAbstract::setDomDocument(QDomDocument *theLayout)
{
    // Setting the document already held must do nothing: the delete below would free it and leave
    // the member pointing at freed memory.
    if (theLayout == myDomDocument)
        return;
    delete myDomDocument;
    myDomDocument = theLayout;
}

RVStartScreenController *RVStartScreenAbstract::controller() const
{
    return RVStartScreenController::instance();
}

bool RVStartScreenAbstract::canBrowseLUNT(const QString &theId)
{
    return RVOnlineHelpConfig::instance()->hasLUNTContent(theId);
}

bool RVStartScreenAbstract::isFrameConfigured(int theArticleId)
{
    return !RVProductRegistryAddOns::instance()->findFrames(theArticleId).isEmpty();
}

RVProductGroupEnum RVStartScreenAbstract::productGroupForShortCut(const QString &theShortCut)
{
    // Upper and lower case are equal here, but blanks are not trimmed, so " foto" gives
    // PRODUCT_GROUP_NONE.
    return shortCutToProductGroupEnumMap().value(theShortCut.toLower(), PRODUCT_GROUP_NONE);
}

bool RVStartScreenAbstract::productIsOkay(const QString &theProduct, const QString &theFrame)
{
    RVProductRegistry *registry = RVProductRegistry::instance();
    const RVProductGroupEnum group = productGroupForShortCut(theProduct);
    // A short cut is decided by its group alone: theFrame is not looked at, and an empty group is
    // not retried as a product name.
    if (group != PRODUCT_GROUP_NONE)
        return !registry->productsForProductGroup(RVProductGroup(group), false).isEmpty();
    // The order TXT type has precedence; the text is read as a product type only when no product
    // has it.
    RVProductAbstract *product = registry->findProductWithOrderTXTType(theProduct);
    if (!product)
        product = registry->findProduct(RVProductType(theProduct));
    if (!product)
        return false;
    if (!RVProductCheckerRegistry::instance()->isValid(RVProductType(product->orderTxtType()),
                                                       RVProductChecker::StartScreenChecker))
        return false;
    // Frames are looked up by the article of the product found, so this has to follow the null
    // check above.
    return theFrame.isEmpty() || isFrameConfigured(product->articleID());
}

bool RVStartScreenAbstract::canExecute(const QString &theProducts, const QString &theFrame)
{
    // Parts are passed on untrimmed, and an empty list still yields one empty part to ask about.
    // The first part that is okay ends the search.
    const QStringList parts = theProducts.split(QLatin1Char(','));
    for (const QString &part : parts) {
        if (productIsOkay(part, theFrame))
            return true;
    }
    return false;
}

QStringList RVStartScreenAbstract::buttonFileNames(const QString &theFileName, int theCount)
{
    QStringList names;
    if (theFileName.isEmpty() || theCount < 1)
        return names;
    const int start = extensionStart(theFileName);
    const QString base = theFileName.left(start);
    const QString extension = theFileName.mid(start);
    // The letter is 'a' plus the index: "img/home.webp" with a count of 3 is cut at 8 and gives
    // "img/home_a.webp", "img/home_b.webp" and "img/home_c.webp". Counts above 26 would run past
    // 'z'.
    for (int i = 0; i < theCount; ++i)
        names.append(base + QLatin1Char('_') + QChar(QLatin1Char('a').unicode() + i) + extension);
    return names;
}

bool RVStartScreenAbstract::readXmlFile(const QString &thePath, QDomDocument *theDocument, XmlError *theError)
{
    *theError = XmlError();
    // A regular file only, never waited on, and none past the loader's bound.
    const QFileInfo info(thePath);
    // A file not there is the caller's to tell: the message of the day often is not.
    if (!info.exists())
        return false;
    const QByteArray data = RVXMLLoader::readFile(info);
    // Null data means nothing was read; the size then tells a file over the bound, which gets a
    // message, from one that could not be opened. Data that is empty but not null goes on to the
    // parser.
    if (data.isNull()) {
        if (info.size() > RVXMLLoader::ourMaximumFileSize)
            theError->message = QStringLiteral("file too large");
        return false;
    }
    // The loader's own reason: walking a refused text again with Qt's reader would spend
    // what the bounds exist to spare.
    RVXMLLoader::Failure failure;
    if (RVXMLLoader::parse(data, thePath, theDocument, RVXMLLoader::ourMaximumElements, &failure))
        return true;
    *theError = XmlError {failure.line, failure.column, failure.message};
    return false;
}
