#pragma once

#include "core/jobs/RVBackgroundJobManager.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "modelbase/config/RVConfigGeneral.h"
#include "templates/model/RVTemplate.h"
#include "templates/tests/RVFixtureResources.h"
#include "templates/tests/readers/RVReadTemplateFile.h"
#include "templates/thumbnails/RVTemplateThumbnailCache.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestEnvironment.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <memory>

/*
 * Templates for the thumbnail tests, read by the loading job from old-format template files
 * in the design content, and a cache and photo caches that start empty; every job of a test
 * has ended before the next.
 *
 * Product descriptions and calendar schemas are the shared set of RVFixtureResources.h:
 * ALB17 (17) a square page of 2000 print units, ALB18 (18) a landscape page of 2000 by 1000;
 * the schemas "Rot" (red) and "Monat" (a week per row).
 */
class RVThumbnailFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RVConfigGeneral::instance();
        RVFixtureResources::write(myTree);
        ASSERT_TRUE(myResources.point(myTree.path()));
        // the templates' files lie in its design content, "tavello"
        RVDirectoryConfig::instance()->invalidateTavelloDirCache();
        cache()->clearCache();
        RVFotoCacheManager::instance()->clearCache();
    }
    void TearDown() override
    {
        waitForJobs();
        cache()->clearCache();
    }

    static RVTemplateThumbnailCache *cache() { return RVTemplateThumbnailCache::instance(); }
    static void waitForJobs() { RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(60); }

    /// The templates of an old-format template file ("templates") of theElements, read by the
    /// loading job from a folder of its own in the design content; owned by the fixture.
    QList<RVTemplate *> readTemplates(const QString &theElements)
    {
        const QString path =
            myTree.write(QStringLiteral("tavello/categories/file%1/templates.xml").arg(++myFiles),
                         (QStringLiteral("<templates>") + theElements + QStringLiteral("</templates>")).toUtf8());
        const QList<RVTemplate *> templates = rvReadTemplateFile(path);
        for (RVTemplate *read : templates)
            myTemplates.emplace_back(read);
        EXPECT_FALSE(templates.isEmpty()) << theElements.toStdString();
        return templates;
    }

    /// The first template of theElement (one "template" element), as readTemplates().
    RVTemplate *created(const QString &theElement) { return readTemplates(theElement).value(0); }

    /// Writes thePicture where theTemplate's file parts find their image; its path.
    static QString writePicture(const RVTemplate *theTemplate, const QByteArray &thePicture)
    {
        const QString path = theTemplate->fileParts().imagePath().absoluteFilePath();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    file.write(thePicture) == thePicture.size())
            << path.toStdString();
        return path;
    }

    /// A key of product 17 on a normal page, on white.
    static RVTemplateThumbnailContext keyOf(RVTemplate *theTemplate, const QSize &theBox,
                                            const QColor &theColor = Qt::white,
                                            const RVProductType &theType = RVProductType(RVProductTypeEnum(17)))
    {
        return RVTemplateThumbnailContext(theTemplate, theBox, theType, RVPageType(PAGE_TYPE_NORMAL),
                                          RVCalendariumParameters(), theColor);
    }

    RVTestTree myTree;
    RVResourceOverride myResources;
    RVStagedResources myStaged;
    std::vector<std::unique_ptr<RVTemplate>> myTemplates;
    int myFiles = 0;
};
