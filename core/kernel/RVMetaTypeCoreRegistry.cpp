#include "core/kernel/RVMetaTypeCoreRegistry.h"

RVMetaTypeCoreRegistry *RVMetaTypeCoreRegistry::instance()
{
    // Thread-safe initialisation: no caller sees the registry before its types are in.
    static RVMetaTypeCoreRegistry *theInstance = new RVMetaTypeCoreRegistry;
    return theInstance;
}

RVMetaTypeCoreRegistry::RVMetaTypeCoreRegistry()
{
    registerTypes();
}

int RVMetaTypeCoreRegistry::registerTypes()
{
    myQDirVariantUserType = qRegisterMetaType<QDir>("QDir");
    myQFileInfoVariantUserType = qRegisterMetaType<QFileInfo>("QFileInfo");
    myQFileInfoListVariantUserType = qRegisterMetaType<QList<QFileInfo>>("QFileInfoList");
    myQPainterPathVariantUserType = qRegisterMetaType<QPainterPath>("QPainterPath");
    myRVColorListVariantUserType = qRegisterMetaType<RVColorList>("RVColorList");
    return myRVColorListVariantUserType;
}

int RVMetaTypeCoreRegistry::qDirVariantUserType() const
{
    return myQDirVariantUserType;
}

int RVMetaTypeCoreRegistry::qFileInfoVariantUserType() const
{
    return myQFileInfoVariantUserType;
}

int RVMetaTypeCoreRegistry::qFileInfoListVariantUserType() const
{
    return myQFileInfoListVariantUserType;
}

int RVMetaTypeCoreRegistry::qPainterPathVariantUserType() const
{
    return myQPainterPathVariantUserType;
}

int RVMetaTypeCoreRegistry::rvColorListVariantUserType() const
{
    return myRVColorListVariantUserType;
}
