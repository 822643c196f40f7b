/*
 * Reads one prepaid pack from XML attributes and compares packs. A missing article id or expiry
 * gets a default that isValid() rejects, so a broken element still makes an object, which
 * RVFotopackList::update() then leaves out.
 */
#include "customer/partners/RVFotopack.h"

#include "xml/dom/RVXMLParser.h"

namespace {

const char *const EXPIRED_DEFAULT = "1970-05-26T09:30:00";

} // namespace

RVFotopack::RVFotopack(const QDomElement &theElement)
    : myArticleId(RVXMLParser::intAttribute(theElement, QStringLiteral("art_id"), -1))
    , myResidualAmount(RVXMLParser::intAttribute(theElement, QStringLiteral("residual_amount"), 0))
    , myInitialAmount(RVXMLParser::intAttribute(theElement, QStringLiteral("initial_amount"), 0))
    , myValidUntil(QDateTime::fromString(theElement.attribute(QStringLiteral("valid_until")), Qt::ISODate))
{
    if (!myValidUntil.isValid())
        myValidUntil = QDateTime::fromString(QString::fromLatin1(EXPIRED_DEFAULT), Qt::ISODate);
}

bool RVFotopack::isValid() const
{
    // Compared with the clock on each call, so a pack turns invalid at the very moment of its
    // expiry.
    return myArticleId != -1 && QDateTime::currentDateTime() < myValidUntil;
}

bool RVFotopack::operator==(const RVFotopack &theOther) const
{
    return myArticleId == theOther.myArticleId && myInitialAmount == theOther.myInitialAmount &&
        myResidualAmount == theOther.myResidualAmount && myValidUntil == theOther.myValidUntil;
}

bool RVFotopack::operator<(const RVFotopack &theOther) const
{
    if (myArticleId != theOther.myArticleId)
        return myArticleId < theOther.myArticleId;
    if (myValidUntil != theOther.myValidUntil)
        return myValidUntil < theOther.myValidUntil;
    // The initial amount is not compared: packs that differ only there are unequal for == but
    // neither sorts before the other.
    return myResidualAmount < theOther.myResidualAmount;
}
