#include "foto/sources/RVFotoSourceNode.h"

RVFotoSourceNode::RVFotoSourceNode(const QDir &theDir)
    : myUrl(QUrl::fromLocalFile(theDir.absolutePath()))
{
}

RVFotoSourceNode::RVFotoSourceNode(const QUrl &theUrl)
    : myUrl(theUrl)
{
}
