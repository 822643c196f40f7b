/*
 * Declares the data behind RVFotoParentChildRelationship, with the reference count coming from
 * QSharedData. Parent and child are fixed at construction; nature and frames can be changed later.
 */
#pragma once

#include "enums/RVFotoRelationshipNature.h"
#include "foto/model/RVFoto.h"
#include "rvfoto_export.h"

#include <QList>
#include <QSharedData>

/// The shared data of one relationship: parent, child, nature and frames.
class RVFOTO_EXPORT RVFotoParentChildRelationshipImpl : public QSharedData
{
public:
    RVFotoParentChildRelationshipImpl();
    RVFotoParentChildRelationshipImpl(const RVFoto &theParent, const RVFoto &theChild,
                                      RVFotoRelationshipNature theNature);
    // QSharedDataPointer clones through this before a write to shared data; the clone starts with
    // a reference count of its own.
    RVFotoParentChildRelationshipImpl(const RVFotoParentChildRelationshipImpl &theOther);
    virtual ~RVFotoParentChildRelationshipImpl();

    RVFoto parent() const { return myParent; }
    RVFoto child() const { return myChild; }
    RVFotoRelationshipNature nature() const { return myNature; }
    // Compares the whole value, so a combined mask does not match one of its parts.
    bool natureIs(const RVFotoRelationshipNature &theNature) const { return myNature == theNature; }
    QList<int> frames() const { return myFrames; }
    bool isValid() const;
    bool operator==(const RVFotoParentChildRelationshipImpl &theOther) const;
    void setNature(const RVFotoRelationshipNature &theNature) { myNature = theNature; }
    void setFrames(const QList<int> &theFrames) { myFrames = theFrames; }

private:
    RVFoto myParent;
    RVFoto myChild;
    RVFotoRelationshipNature myNature;
    // Empty until setFrames() is called; the constructors take no frames.
    QList<int> myFrames;
};
