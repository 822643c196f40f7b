#include "productproperties/description/RVProductionExtraPageGroup.h"

#include <QStringList>

namespace {

const QString TAG_TARGET_PAGES = QStringLiteral("target_pages");
const QString TAG_PDF = QStringLiteral("pdf");

} // namespace

RVProductionExtraPageGroup::RVProductionExtraPageGroup(const QDomElement &theItem)
    : myTargetPages(decodeIntList(theItem.firstChildElement(TAG_TARGET_PAGES)))
    , myContent(theItem.firstChildElement(TAG_PDF))
{
}

RVProductionExtraPageGroup::~RVProductionExtraPageGroup() = default;

QList<int> RVProductionExtraPageGroup::decodeIntList(const QDomElement &theElement)
{
    QList<int> values;
    const QStringList parts = theElement.text().simplified().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok, 10);
        if (ok)
            values.append(value);
    }
    return values;
}

bool RVProductionExtraPageGroup::operator==(const RVProductionExtraPageGroup &theOther) const
{
    return myContent.filename() == theOther.myContent.filename() && myTargetPages == theOther.myTargetPages;
}
