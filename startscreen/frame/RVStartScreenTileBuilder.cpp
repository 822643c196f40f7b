#include "startscreen/frame/RVStartScreenTileBuilder.h"

namespace {

RVStartScreenTileBuilder *&installedBuilder()
{
    static RVStartScreenTileBuilder *theBuilder = nullptr;
    return theBuilder;
}

} // namespace

RVStartScreenTileBuilder::~RVStartScreenTileBuilder() = default;

RVStartScreenTileBuilder *RVStartScreenTileBuilder::installed()
{
    return installedBuilder();
}

void RVStartScreenTileBuilder::install(RVStartScreenTileBuilder *theBuilder)
{
    installedBuilder() = theBuilder;
}
