/*
 * Keeps all start-screen texts in one hash, filled from a constant table when the single instance
 * is first asked for. Each row gives three entries, under the bare key and the key with either
 * suffix; lookups then only read. Texts are translated while the hash is filled, so a translator
 * has to be installed before the first call.
 */
#include "startscreen/texts/RVStartScreenTexts.h"

#include "startscreen/texts/RVStartScreenTextTable.h"

namespace {

const QString HEAD_SUFFIX = QStringLiteral("_HEAD");
const QString DESC_SUFFIX = QStringLiteral("_DESC");

} // namespace

RVStartScreenTexts::RVStartScreenTexts()
{
    initStartScreenNames();
}

RVStartScreenTexts *RVStartScreenTexts::instance()
{
    // Created on first use and never deleted, so the texts stay usable while other static objects
    // are destroyed.
    static RVStartScreenTexts *const theInstance = new RVStartScreenTexts;
    return theInstance;
}

QString RVStartScreenTexts::startScreenName(const QString &theKey) const
{
    return myNames.value(theKey, theKey);
}

QString RVStartScreenTexts::identicalCardSetKey()
{
    return QString::fromLatin1(RVStartScreenTextTable::IDENTICAL_CARD_SET);
}

QString RVStartScreenTexts::mixedCardSetKey()
{
    return QString::fromLatin1(RVStartScreenTextTable::MIXED_CARD_SET);
}

void RVStartScreenTexts::initStartScreenNames()
{
    for (const RVStartScreenTextTable::Row &row : RVStartScreenTextTable::ROWS) {
        const QString key = QString::fromLatin1(row.key);
        myNames.insert(key, tr(row.name));
        myNames.insert(key + HEAD_SUFFIX, tr(row.head));
        myNames.insert(key + DESC_SUFFIX, tr(row.description));
    }
    // Has to follow the rows, since a copy takes over texts already in the hash. A copy of a copy
    // works only when its source comes earlier.
    for (const RVStartScreenTextTable::Copy &copy : RVStartScreenTextTable::COPIES) {
        const QString key = QString::fromLatin1(copy.key);
        const QString source = QString::fromLatin1(copy.source);
        for (const QString &suffix : {QString(), HEAD_SUFFIX, DESC_SUFFIX})
            myNames.insert(key + suffix, myNames.value(source + suffix));
    }
}
