#include "modelbase/jigs/RVJigKey.h"

namespace {

const QString ATTR_SOURCE_FILE = QStringLiteral("sourceFile");
const QString ATTR_NAME = QStringLiteral("name");
const QString ATTR_TYPE = QStringLiteral("designElementType");
const QString ATTR_DESIGN_ID = QStringLiteral("designId");

} // namespace

RVJigKey::RVJigKey(const QString &theSourceFile, const QString &theName, RVJigType theType, int theDesignId)
    : mySourceFile(theSourceFile)
    , myName(theName)
    , myDesignElementType(theType)
    , myDesignId(theDesignId)
{
}

RVJigKey::RVJigKey(const QDomElement &theElement)
    : mySourceFile(theElement.attribute(ATTR_SOURCE_FILE))
    , myName(theElement.attribute(ATTR_NAME))
    , myDesignElementType(EnumHelper::decodeJigType(theElement.attribute(ATTR_TYPE)))
    , myDesignId(theElement.attribute(ATTR_DESIGN_ID).toInt())
{
}

RVJigKey::~RVJigKey() = default;

bool RVJigKey::operator==(const RVJigKey &theOther) const
{
    return myDesignElementType == theOther.myDesignElementType && myDesignId == theOther.myDesignId &&
        myName == theOther.myName;
}

QString RVJigKey::toString() const
{
    return QStringLiteral("%1 %2").arg(myDesignId).arg(EnumHelper::encodeJigType(myDesignElementType));
}

void RVJigKey::toXML(QDomElement &theElement) const
{
    theElement.setAttribute(ATTR_SOURCE_FILE, mySourceFile);
    theElement.setAttribute(ATTR_NAME, myName);
    theElement.setAttribute(ATTR_TYPE, EnumHelper::encodeJigType(myDesignElementType));
    theElement.setAttribute(ATTR_DESIGN_ID, QString::number(myDesignId));
}
