/*
 * Fills two tables with translated display names in the constructor and answers from them
 * afterwards. Since tr() runs only there, a translator must be installed before the first
 * instance() call to have an effect.
 */
#include "productproperties/names/RVHumanReadable.h"

#include "productproperties/names/RVFrameNames.h"

// The static local is initialised once even when several threads make the first call together.
RVHumanReadable *RVHumanReadable::instance()
{
    // Never deleted: callers on any thread may still ask while the process ends.
    static RVHumanReadable *const theInstance = new RVHumanReadable;
    return theInstance;
}

RVHumanReadable::RVHumanReadable()
{
    myFotoPaperNames.insert(FOTO_PAPER_TYPE_UNKNOWN, tr("Unbekanntes Fotopapier"));
    myFotoPaperNames.insert(FOTO_PAPER_TYPE_GLOSSY, tr("Glänzend"));
    myFotoPaperNames.insert(FOTO_PAPER_TYPE_MATT, tr("Matt"));
    myFotoPaperNames.insert(FOTO_PAPER_TYPE_SILK, tr("Seidenraster"));
    for (const RVFrameNames::Entry &entry : RVFrameNames::ENTRIES)
        myFrameNames.insert(QString::fromUtf8(entry.key), tr(entry.name));
}

QString RVHumanReadable::fotoPaperTypeName(RVFotoPaperType thePaperType) const
{
    return myFotoPaperNames.findByKey(thePaperType);
}

QString RVHumanReadable::frameName(const QString &theKey) const
{
    return myFrameNames.value(theKey, theKey);
}
