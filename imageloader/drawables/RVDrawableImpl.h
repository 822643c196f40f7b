#pragma once

#include "imageloader/drawables/RVDrawableInterface.h"
#include "rvimageloader_export.h"

#include <QSharedData>

/// The shared data of RVDrawable: it owns one content object; a detached copy owns a clone.
class RVIMAGELOADER_EXPORT RVDrawableImpl : public QSharedData
{
public:
    /// Adopts theContent, which must not be null.
    explicit RVDrawableImpl(RVDrawableInterface *theContent);
    RVDrawableImpl(const RVDrawableImpl &theOther);
    RVDrawableImpl &operator=(const RVDrawableImpl &) = delete;
    virtual ~RVDrawableImpl();

    /// True when both hold the same content object.
    virtual bool operator==(const RVDrawableImpl &theOther) const;

    RVDrawableInterface *content() const { return myContent; }

private:
    RVDrawableInterface *const myContent;
};
