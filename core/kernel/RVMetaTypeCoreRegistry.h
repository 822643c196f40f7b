#pragma once

#include "core/geometry/RVColorList.h"
#include "rvcore_export.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QMetaType>
#include <QPainterPath>

Q_DECLARE_METATYPE(QDir)
Q_DECLARE_METATYPE(QPainterPath)

/*
 * Registers the value types that travel in QVariant and queued signals ("QDir",
 * "QFileInfo", "QFileInfoList", "QPainterPath", "RVColorList") once and hands out their
 * ids. Call instance() before making a variant of one of them; any thread may.
 */
class RVCORE_EXPORT RVMetaTypeCoreRegistry
{
public:
    static RVMetaTypeCoreRegistry *instance();

    /// Registers the five types and returns the last id; the ids never change.
    int registerTypes();

    int qDirVariantUserType() const;
    int qFileInfoVariantUserType() const;
    int qFileInfoListVariantUserType() const;
    int qPainterPathVariantUserType() const;
    int rvColorListVariantUserType() const;

private:
    RVMetaTypeCoreRegistry();
    Q_DISABLE_COPY(RVMetaTypeCoreRegistry)

    int myQDirVariantUserType = QMetaType::UnknownType;
    int myQFileInfoVariantUserType = QMetaType::UnknownType;
    int myQFileInfoListVariantUserType = QMetaType::UnknownType;
    int myQPainterPathVariantUserType = QMetaType::UnknownType;
    int myRVColorListVariantUserType = QMetaType::UnknownType;
};
