#pragma once

#include "foto/sources/RVFotoSourceNodeAbstract.h"

#include <QSharedData>

#include <memory>

/// The shared part of a node handle: its own copy of one node; a copy clones it.
class RVFotoSourceNodeImpl : public QSharedData
{
public:
    explicit RVFotoSourceNodeImpl(const RVFotoSourceNodeAbstract &theNode);
    RVFotoSourceNodeImpl(const RVFotoSourceNodeImpl &theOther);
    RVFotoSourceNodeImpl &operator=(const RVFotoSourceNodeImpl &) = delete;
    ~RVFotoSourceNodeImpl();

    const std::unique_ptr<RVFotoSourceNodeAbstract> myNode;
};
