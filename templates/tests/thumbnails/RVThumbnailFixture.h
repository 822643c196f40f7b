#pragma once

#include "core/jobs/RVBackgroundJobManager.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "modelbase/config/RVConfigGeneral.h"
#include "templates/model/RVTemplate.h"
#include "templates/readers/RVTemplateFactoryXML.h"
#include "templates/thumbnails/RVTemplateThumbnailCache.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDomDocument>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <memory>

/*
 * Templates for the thumbnail tests, read from old-format template elements, and a cache
 * and photo caches that start empty; every job of a test has ended before the next.
 *
 * Product descriptions come from a fixture tree, read by the first registry call of the
 * process: ALB17 (17) a square page of 2000 print units, ALB18 (18) a landscape page of
 * 2000 by 1000. Other types have no description, so no usable size. The calendar schemas
 * "Rot" (red) and "Monat" (a week per row).
 */
class RVThumbnailFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RVConfigGeneral::instance();
        myTree.write(QStringLiteral("products/square.xml"),
                     "<p><product name=\"ALB17\" binding=\"hardcover\"><usablesize width=\"2000\" "
                     "height=\"2000\" orientation=\"quadratic\"/></product></p>");
        myTree.write(QStringLiteral("products/landscape.xml"),
                     "<p><product name=\"ALB18\" binding=\"hardcover\"><usablesize width=\"2000\" "
                     "height=\"1000\" orientation=\"landscape\"/></product></p>");
        // the calendar schemas load once, from the first test's folder
        myTree.write(QStringLiteral("calendar_schema.xml"), R"(<s><calendararea schema="Rot" bgcolor="red"/></s>)");
        myTree.write(QStringLiteral("calendar_layout.xml"),
                     R"(<s><calendararea schema="Monat" type="CALENDAR_ONE_WEEK_PER_ROW"/></s>)");
        ASSERT_TRUE(myResources.point(myTree.path()));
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

    /// A template read from theElement (old "template" format), owned by the fixture.
    RVTemplate *created(const QString &theElement)
    {
        QDomDocument document;
        EXPECT_TRUE(document.setContent(theElement)) << theElement.toStdString();
        myTemplates.emplace_back(RVTemplateFactoryXML().createTemplate(document.documentElement(), "normal"));
        return myTemplates.back().get();
    }

    /// theTemplate's image and thumbnail file become thePath.
    static void point(RVTemplate *theTemplate, const QString &thePath)
    {
        const QFileInfo file(thePath);
        theTemplate->fileParts().setFilePath(file.absolutePath() + QLatin1Char('/'));
        theTemplate->fileParts().setThumbnailFile(file.fileName(), false);
        theTemplate->fileParts().setImageFile(file.fileName());
        theTemplate->fileParts().setType(FileInfoTypeXML);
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
};
