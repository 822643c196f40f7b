/*
 * Hands out one settings record per product group from a single shared manager. Every getter and
 * setter goes through productGroupProperties(), which finds the record or makes it, so no caller
 * has to register a group first.
 */
#include "productproperties/classification/RVProductGroupPropertyManager.h"

RVProductGroupPropertyManager *RVProductGroupPropertyManager::instance()
{
    // Callers keep the records' addresses, so the manager is never destroyed.
    static RVProductGroupPropertyManager *const theInstance = new RVProductGroupPropertyManager;
    return theInstance;
}

RVProductGroupProperties *RVProductGroupPropertyManager::productGroupProperties(const RVProductGroup &theGroup) const
{
    // For a new group operator[] inserts an empty pointer, which the check below fills. The
    // reference lets that assignment reach the map, which is mutable because const getters come
    // here too.
    std::unique_ptr<RVProductGroupProperties> &record = myProperties[qint32(theGroup.value())];
    if (!record)
        record = std::make_unique<RVProductGroupProperties>();
    // The map owns the record; callers must not delete it.
    return record.get();
}

// A first read already creates the record and so fixes the date in its default text.
QString RVProductGroupPropertyManager::fotoIndex(const RVProductGroup &theGroup) const
{
    return productGroupProperties(theGroup)->fotoIndex();
}

void RVProductGroupPropertyManager::setFotoIndex(const RVProductGroup &theGroup, const QString &theFotoIndex)
{
    // Affects only the record of exactly this flag value: setting group 3 leaves groups 1 and 2 as
    // they are.
    productGroupProperties(theGroup)->setFotoIndex(theFotoIndex);
}

bool RVProductGroupPropertyManager::copyToWebAlbum(const RVProductGroup &theGroup) const
{
    return productGroupProperties(theGroup)->copyToWebAlbum();
}

void RVProductGroupPropertyManager::setCopyToWebAlbum(const RVProductGroup &theGroup, bool theCopy)
{
    productGroupProperties(theGroup)->setCopyToWebAlbum(theCopy);
}

QColor RVProductGroupPropertyManager::borderColor(const RVProductGroup &theGroup) const
{
    return productGroupProperties(theGroup)->borderColor();
}

void RVProductGroupPropertyManager::setBorderColor(const RVProductGroup &theGroup, const QColor &theColor)
{
    productGroupProperties(theGroup)->setBorderColor(theColor);
}

RVFotoPaperType RVProductGroupPropertyManager::paperType(const RVProductGroup &theGroup) const
{
    return productGroupProperties(theGroup)->paperType();
}

void RVProductGroupPropertyManager::setPaperType(const RVProductGroup &theGroup, RVFotoPaperType thePaperType)
{
    productGroupProperties(theGroup)->setPaperType(thePaperType);
}
