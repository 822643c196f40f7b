#pragma once

#include "geolocation/map/RVLocrConfig.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestEnvironment.h"

#include <QByteArray>

#include <optional>

/// A "locr.xml" of the test's own in a temporary resource folder, read for its lifetime.
class RVLocrFolder
{
public:
    explicit RVLocrFolder(const QByteArray &theRoot)
    {
        myTree.write(QStringLiteral("locr.xml"), theRoot);
        myOverride.emplace();
        myOverride->point(myTree.path());
        RVLocrConfig::instance()->reload();
    }

    ~RVLocrFolder()
    {
        myOverride.reset();
        RVLocrConfig::instance()->reload();
    }

private:
    RVTestTree myTree;
    std::optional<RVResourceOverride> myOverride;
};
