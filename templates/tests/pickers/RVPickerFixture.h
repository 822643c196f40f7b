#pragma once

#include "modelbase/jigs/RVJigStatusRepository.h"
#include "templates/registry/RVTemplateFilterContent.h"
#include "templates/registry/RVTemplateFilterLayout.h"
#include "templates/registry/RVTemplateRegistry.h"
#include "templates/tests/areas/RVTestAreaDefinition.h"
#include "templates/tests/thumbnails/RVThumbnailFixture.h"
#include "testsupport/RVGuiTestHelpers.h"

#include <QAbstractItemModelTester>
#include <QWidget>

/*
 * Registered templates for the picker tests, made with the model's setters, and the icons
 * of the pickers from a fixture icon list with pictures of known size and colour.
 *
 * Besides the products of the thumbnail fixture, from the shared set of
 * RVFixtureResources.h: ALB19 (19) a softcover, ALB16 (16) a clamp binding, ALB15 (15) a
 * book whose normal top page starts with the layout "vorgabe", and CAL6 (106) a calendar
 * printed on one side.
 */
class RVPickerFixture : public RVThumbnailFixture
{
protected:
    static constexpr RVProductTypeEnum PRODUCT = RVProductTypeEnum(17);
    static inline const QColor SAVED_LAYOUT {255, 0, 255};
    static inline const QColor FAVOURITE {0, 255, 255};
    static inline const QColor MULTICOLOR {255, 128, 0};

    void SetUp() override
    {
        RVThumbnailFixture::SetUp();
        RVTemplateRegistry::instance()->clear();
    }
    void TearDown() override
    {
        RVThumbnailFixture::TearDown();
        RVTemplateRegistry::instance()->clear();
    }

    /// The icon list with the pickers' symbols: 12 by 12 user-layout and favourite symbols,
    /// a 32 by 32 multicolour badge.
    void withIcons()
    {
        ASSERT_TRUE(myIcons.iconList(R"(<icon id="ico_saved_layout" a="saved.png"/>)"
                                     R"(<icon id="ico_like" a="like.png"/>)"
                                     R"(<icon id="ico_multicolor" a="multi.png"/>)"));
        myIcons.write(QStringLiteral("icons/saved.png"), rvPng(QSize(12, 12), SAVED_LAYOUT));
        myIcons.write(QStringLiteral("icons/like.png"), rvPng(QSize(12, 12), FAVOURITE));
        myIcons.write(QStringLiteral("icons/multi.png"), rvPng(QSize(32, 32), MULTICOLOR));
    }

    /// A registered template of theType for normal pages of myTemplateProduct.
    RVTemplate *registered(RVJigType theType, const QString &theName, int theTexts = 0, int theLandscapeFotos = 0,
                           std::unique_ptr<RVTemplate> theTemplate = std::make_unique<RVTemplate>())
    {
        RVTemplate *made = theTemplate.get();
        made->setJigType(theType);
        made->setName(theName);
        made->setProductContextGroup(RVProductContextsGroup(RVProductContext(RVProductType(myTemplateProduct))));
        made->setPageConstraint(RVPageConstraint(RVPageType(PAGE_TYPE_NORMAL), RVPageAlignment(0)));
        for (int i = 0; i < theTexts; ++i)
            made->addAreaDefinition(new RVTestAreaDefinition(TEXTAREA, QRectF(0.1, 0.8, 0.3, 0.1)));
        for (int i = 0; i < theLandscapeFotos; ++i)
            made->addAreaDefinition(new RVTestAreaDefinition(IMAGEAREA, QRectF(0.1, 0.1 + 0.2 * i, 0.4, 0.1)));
        made->enableAreaDefinitions();
        myTemplates.emplace_back(std::move(theTemplate));
        EXPECT_TRUE(RVTemplateRegistry::instance()->insertTemplate(made, true, false)) << theName.toStdString();
        return made;
    }

    static void setFavourite(RVTemplate *theTemplate, bool theFavourite)
    {
        RVJigStatusRepository::instance()->setStatus(
            theTemplate, RVJigStatus(theFavourite ? JIG_STATUS_FAVOURITE : JIG_STATUS_NONE));
    }

    static RVTemplateConstraints normalPage()
    {
        return RVTemplateConstraints(RVProductContext(RVProductType(PRODUCT)), RVPageType(PAGE_TYPE_NORMAL));
    }
    static RVCategorization noCategories() { return RVCategorization({}, {}, {}); }
    static RVTemplateFilterLayout *layoutFilter()
    {
        return new RVTemplateFilterLayout(normalPage(), noCategories(), false, 1,
                                          RVJigStatus(RVJigStatusEnum(JIG_STATUS_NONE | JIG_STATUS_FAVOURITE)), true);
    }
    static RVTemplateFilterContent *contentFilter()
    {
        return new RVTemplateFilterContent(normalPage(), noCategories());
    }

    /// theWidget as the user sees it, through a PNG that is kept as a screenshot.
    static QImage grabbed(QWidget *theWidget, const QString &theName)
    {
        const QString path = RVStagedResources::screenshotPath(theName);
        EXPECT_TRUE(theWidget->grab().save(path, "PNG"));
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }

    static void attachTester(QAbstractItemModel *theModel)
    {
        new QAbstractItemModelTester(theModel, QAbstractItemModelTester::FailureReportingMode::Fatal, theModel);
    }

    RVGuiResourceFixture myIcons;
    RVProductTypeEnum myTemplateProduct = PRODUCT;
};
