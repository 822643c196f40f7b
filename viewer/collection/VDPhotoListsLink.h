#pragma once

#include <QList>
#include <QString>

class VDPhoto;

/*
 * What the image collection needs from the named photo lists: the current photo of
 * "MainSelection", the photos of a list by name, and dropping photos that are about to be
 * deleted from every list. This default stands for no lists at all: no current photo,
 * empty lists and nothing to invalidate.
 */
class VDPhotoListsLink
{
public:
    virtual ~VDPhotoListsLink() = default;

    virtual const VDPhoto *currentPhoto() const { return nullptr; }
    virtual QList<const VDPhoto *> photoList(const QString & /*theName*/) const { return {}; }
    virtual void invalidatePhotos(const QList<const VDPhoto *> & /*thePhotos*/) { }
    void invalidatePhoto(const VDPhoto *thePhoto) { invalidatePhotos({thePhoto}); }
};
