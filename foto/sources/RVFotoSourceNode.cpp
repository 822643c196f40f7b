/*
 * Wraps a node of some kind in a value handle with copy-on-write. The constructors build a
 * temporary node or take the caller's, and RVFotoSourceNodeImpl clones it, so the handle never
 * refers to an outside object. Const methods read the shared node; the changing ones go through
 * the non-const d, which clones it first if other handles share it.
 */
#include "foto/sources/RVFotoSourceNode.h"

#include "foto/sources/RVFotoSourceNodeImpl.h"
#include "foto/sources/RVFotoSourceNodeLocalFiles.h"
#include "foto/sources/RVFotoSourceNodeNull.h"
#include "foto/sources/RVFotoSourceNodeUrl.h"

// Holds a null node, not a null pointer, so the methods below can use d without a check.
RVFotoSourceNode::RVFotoSourceNode()
    : d(new RVFotoSourceNodeImpl(RVFotoSourceNodeNull()))
{
}

RVFotoSourceNode::RVFotoSourceNode(const QDir &theDir)
    : d(new RVFotoSourceNodeImpl(RVFotoSourceNodeLocalFiles(theDir)))
{
}

RVFotoSourceNode::RVFotoSourceNode(const QUrl &theUrl)
    : d(new RVFotoSourceNodeImpl(RVFotoSourceNodeUrl(theUrl)))
{
}

RVFotoSourceNode::RVFotoSourceNode(const RVFotoSourceNodeAbstract &theNode)
    : d(new RVFotoSourceNodeImpl(theNode))
{
}

// Defaulted here because QSharedDataPointer needs the complete RVFotoSourceNodeImpl to copy and
// delete it.
RVFotoSourceNode::RVFotoSourceNode(const RVFotoSourceNode &theOther) = default;
RVFotoSourceNode &RVFotoSourceNode::operator=(const RVFotoSourceNode &theOther) = default;
RVFotoSourceNode::~RVFotoSourceNode() = default;

RVFotoList RVFotoSourceNode::fotos() const
{
    return d->myNode->fotos();
}

bool RVFotoSourceNode::isValid() const
{
    return d->myNode->isValid();
}

QUrl RVFotoSourceNode::url() const
{
    return d->myNode->url();
}

// The non-const d detaches first, so the other handles keep their photos.
void RVFotoSourceNode::remove(const RVFoto &theFoto)
{
    d->myNode->remove(theFoto);
}

void RVFotoSourceNode::add(const RVFoto &theFoto)
{
    // Does nothing for a kind of node that keeps the base class's empty add.
    d->myNode->add(theFoto);
}

bool RVFotoSourceNode::canRemoveFotos() const
{
    return d->myNode->canRemoveFotos();
}

void RVFotoSourceNode::setFotos(const RVFotoList &theFotos)
{
    // After a copy b of a, b.setFotos changes b alone, yet a == b still holds, as only URLs are
    // compared.
    d->myNode->setFotos(theFotos);
}
