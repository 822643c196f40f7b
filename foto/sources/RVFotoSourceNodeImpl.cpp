/*
 * Gives each shared part its own clone of a node, so two parts never change the same one.
 */
#include "foto/sources/RVFotoSourceNodeImpl.h"

RVFotoSourceNodeImpl::RVFotoSourceNodeImpl(const RVFotoSourceNodeAbstract &theNode)
    : myNode(theNode.clone())
{
}

RVFotoSourceNodeImpl::RVFotoSourceNodeImpl(const RVFotoSourceNodeImpl &theOther)
    : QSharedData(theOther)
    , myNode(theOther.myNode->clone())
{
}

RVFotoSourceNodeImpl::~RVFotoSourceNodeImpl() = default;
