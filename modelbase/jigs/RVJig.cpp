#include "modelbase/jigs/RVJig.h"

#include "modelbase/jigs/RVJigStatus.h"
#include "modelbase/jigs/RVJigStatusRepository.h"

RVJig::RVJig(RVJigType theType, int theDesignElementID)
    : myDesignElementID(theDesignElementID)
    , myJigType(theType)
{
}

RVJig::RVJig(const RVJig &theOther)
    : QObject(nullptr)
    , myDesignElementID(theOther.myDesignElementID)
    , myJigType(theOther.myJigType)
{
}

RVJig::~RVJig() = default;

RVJigStatus RVJig::jigStatus() const
{
    return RVJigStatusRepository::instance()->status(this);
}

bool RVJig::isActive() const
{
    return jigStatus().isActive();
}

bool RVJig::isFavorite() const
{
    return jigStatus().isFavorite();
}
