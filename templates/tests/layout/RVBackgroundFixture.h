#pragma once

#include "foto/model/RVFotoList.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "productproperties/context/RVProductContextsGroup.h"
#include "productproperties/pages/RVPageConstraint.h"
#include "productproperties/themes/RVThematicCategorySet.h"
#include "templates/layout/RVBackgroundStrategy.h"
#include "templates/model/RVTemplateBackgroundDefinition.h"
#include "templates/registry/RVMultiColorConfig.h"
#include "templates/registry/RVTemplateRegistry.h"
#include "templates/tests/thumbnails/RVThumbnailFixture.h"
#include "testsupport/RVGuiTestHelpers.h"

/*
 * Backgrounds of the square product ALB17 in the template registry, each over a flat-colour
 * PNG: white 201, black 212, flat colours ("Einfarbig") and the variants of a multicolour
 * design ("Multicolor"). The registry is emptied after each test.
 */
class RVBackgroundFixture : public RVThumbnailFixture
{
protected:
    void TearDown() override
    {
        RVThumbnailFixture::TearDown();
        RVTemplateRegistry::instance()->clear();
    }

    static RVProductContext product() { return RVProductContext(RVProductType(RVProductTypeEnum(17))); }

    /// A registered background of theID over a picture of theColor.
    RVTemplate *background(const QString &theName, int theID, const QColor &theColor,
                           const QString &theCategory = QString(), const RVMultiColorConfig &theConfig = {})
    {
        auto *made = new RVTemplate;
        myTemplates.emplace_back(made);
        made->setJigType(JIG_TYPE_BACKGROUND);
        made->setName(theName);
        made->setThumbnailCreationRule(AUTO_THUMB_BACKGROUND);
        made->setProductContextGroup(RVProductContextsGroup(product()));
        made->setPageConstraint(RVPageConstraint(RVPageType(PAGE_TYPE_NORMAL), RVPageAlignment(0)));
        made->setThematicCategories(RVThematicCategorySet::buildFromCSV(theCategory), CATEGORY_TYPE_THEMATIC);
        made->setLayerDefinitionBackground(RVTemplateBackgroundDefinition(false, theID, theConfig));
        const QString file = QStringLiteral("backgrounds/%1.png").arg(theColor.name().mid(1));
        point(made, myTree.write(file, rvPng(QSize(64, 64), theColor)));
        EXPECT_TRUE(RVTemplateRegistry::instance()->insertTemplate(made, true, false)) << theName.toStdString();
        return made;
    }

    /// The 36 variants of one multicolour design, over a saturated red.
    RVTemplateList multiColorBackgrounds()
    {
        RVTemplateList variants;
        for (const RVMultiColorConfig &config : RVMultiColorConfig::allConfigurations()) {
            const QString name = QStringLiteral("multi,hue=%1,fading=%2").arg(config.hue()).arg(config.fading());
            variants.append(background(name, 400, QColor(220, 40, 40), QStringLiteral("Multicolor"), config));
        }
        return variants;
    }

    /// A photo whose file is one colour, so its micro thumbnail is too.
    RVFoto photoOf(const QColor &theColor)
    {
        const QString path =
            myTree.write(QStringLiteral("photos/%1.png").arg(theColor.name().mid(1)), rvPng(QSize(30, 20), theColor));
        return RVFoto(RVMediaDescriptor(QFileInfo(path), RVVideoFrameDescriptor(), 0));
    }
};
