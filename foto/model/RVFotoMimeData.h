#pragma once

#include "foto/model/RVFotoList.h"
#include "rvfoto_export.h"

#include <QMimeData>

/*
 * A photo list as drag data: the live handles under "ruma/foto-list" inside the process,
 * their URLs as "text/uri-list" for everybody else.
 */
class RVFOTO_EXPORT RVFotoMimeData : public QMimeData
{
    Q_OBJECT

public:
    static const QString MIME_TYPE_FOTO;

    RVFotoMimeData();
    explicit RVFotoMimeData(const RVFotoList &theFotos);
    explicit RVFotoMimeData(const RVFoto &theFoto);
    ~RVFotoMimeData() override;

    RVFotoList fotoList() const { return myFotos; }

    bool hasFormat(const QString &theMimeType) const override;
    QStringList formats() const override;

protected:
    /// The handles for UserType, the URLs for List; nothing else.
    QVariant retrieveData(const QString &theMimeType, QVariant::Type theType) const override;

private:
    const RVFotoList myFotos;
};
