#include "foto/explorer/RVFotoContainerInterface.h"

#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoKeyFileInfo.h"

#include <QSet>

#include <gtest/gtest.h>
#include <memory>

namespace {

/// A host's product answering from the photos it holds; it reports its own end.
class ProductFotos : public RVFotoContainerInterface
{
public:
    ProductFotos(const QSet<RVFoto> &theFotos, bool *theEnded)
        : myFotos(theFotos)
        , myEnded(theEnded)
    {
    }
    ~ProductFotos() override { *myEnded = true; }

    bool isFotoUsedInProduct(const RVFoto &theFoto) override { return myFotos.contains(theFoto); }

private:
    QSet<RVFoto> myFotos;
    bool *myEnded;
};

RVFoto fotoAt(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

// The explorer knows the host's object only through the interface, and may be handed one it
// ends through it.
TEST(RVFotoContainerInterfaceTest, HostAnswersAndEndsThroughTheInterface)
{
    bool ended = false;
    std::unique_ptr<RVFotoContainerInterface> container =
        std::make_unique<ProductFotos>(QSet<RVFoto> {fotoAt(QStringLiteral("/b/used.jpg"))}, &ended);
    EXPECT_TRUE(container->isFotoUsedInProduct(fotoAt(QStringLiteral("/b/used.jpg"))));
    EXPECT_FALSE(container->isFotoUsedInProduct(fotoAt(QStringLiteral("/b/other.jpg"))));
    EXPECT_FALSE(container->isFotoUsedInProduct(RVFoto()));
    container.reset();
    EXPECT_TRUE(ended);
}

} // namespace
