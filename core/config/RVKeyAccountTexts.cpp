/*
 * Fills a table of texts once, in the constructor, and builds the file names from it on each call.
 */
#include "core/config/RVKeyAccountTexts.h"

RVKeyAccountTexts *RVKeyAccountTexts::instance()
{
    static RVKeyAccountTexts *theInstance = new RVKeyAccountTexts;
    return theInstance;
}

RVKeyAccountTexts::RVKeyAccountTexts()
{
    // tr() is evaluated here, at the first instance() call, so a translator installed later leaves
    // these texts as they are.
    myTexts.insert(InStoreRole, tr("im Geschäft"));
    myTexts.insert(MyEditionRole, tr("Meine RUMA LUMORA"));
    myTexts.insert(DefaultFileNameRole, tr("Meine RUMA LUMORA"));
    myTexts.insert(DefaultIsoNameRole, tr("ruma"));
}

QString RVKeyAccountTexts::text(KeyAccountTextRole theRole) const
{
    return myTexts.value(theRole);
}

QString RVKeyAccountTexts::defaultFilenameLoad() const
{
    return text(DefaultFileNameRole) + QStringLiteral(" (*.pqd)");
}

QString RVKeyAccountTexts::defaultFilenameSave() const
{
    return defaultFilenameLoad();
}

QString RVKeyAccountTexts::defaultFilenameISO() const
{
    return text(DefaultIsoNameRole) + QStringLiteral(".iso");
}
