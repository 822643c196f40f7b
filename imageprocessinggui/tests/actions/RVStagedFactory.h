#pragma once

#include "imageprocessinggui/actions/RVImageProcessingActionFactory.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVStagedResources.h"

#include <QStringList>

/// The process's factory as the tests first make it: with the staged icons, and the
/// warnings logged while it was made.
struct RVStagedFactory
{
    RVImageProcessingActionFactory *factory;
    QStringList warnings;

    static const RVStagedFactory &get()
    {
        static const RVStagedFactory ourMade = [] {
            const RVStagedResources resources;
            const RVMessageCapture capture;
            RVImageProcessingActionFactory *factory = RVImageProcessingActionFactory::instance();
            return RVStagedFactory {factory, capture.messages()};
        }();
        return ourMade;
    }
};
