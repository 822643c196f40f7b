#pragma once

#include "foto/model/RVFotoList.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "productproperties/context/RVProductContextsGroup.h"
#include "productproperties/pages/RVPageConstraint.h"
#include "productproperties/themes/RVThematicCategorySet.h"
#include "templates/layout/RVBackgroundStrategy.h"
#include "templates/model/RVMultiColorConfig.h"
#include "templates/model/RVTemplateBackgroundDefinition.h"
#include "templates/registry/RVTemplateRegistry.h"
#include "templates/tests/thumbnails/RVThumbnailFixture.h"
#include "testsupport/RVGuiTestHelpers.h"

/*
 * Backgrounds of the square product ALB17 in the template registry, read by the loading job
 * from old-format template files, each over a flat-colour PNG whose file name carries its
 * background id: white 201, black 212, flat colours ("Einfarbig") and a multicolour design
 * ("Multicolor") with its variants. The registry is emptied after each test.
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
                           const QString &theCategory = QString())
    {
        return registered(theName, theID, theColor, theCategory, QString()).value(0);
    }

    /// The 36 variants of one multicolour design, over a saturated red; the reader gives the
    /// design itself first, which is not among them.
    RVTemplateList multiColorBackgrounds()
    {
        const QList<RVTemplate *> read =
            registered(QStringLiteral("multi"), 400, QColor(220, 40, 40), QStringLiteral("Multicolor"),
                       QStringLiteral("multicolor_id=\"400\""));
        EXPECT_EQ(read.size(), 37);
        return RVTemplateList(read.mid(1));
    }

    /// The templates of one background element, its picture written, all registered.
    QList<RVTemplate *> registered(const QString &theName, int theID, const QColor &theColor,
                                   const QString &theCategory, const QString &theAttributes)
    {
        const QList<RVTemplate *> read =
            readTemplates(QStringLiteral("<template name=\"%1\" category=\"hintergrund\" product=\"ALB17\" "
                                         "pagetype=\"normal\" subcategory=\"%2\" autoThumb=\"background\" "
                                         "filename=\"bg%3.png\" %4/>")
                              .arg(theName, theCategory, QString::number(theID), theAttributes));
        if (read.isEmpty())
            return read;
        writePicture(read.first(), rvPng(QSize(64, 64), theColor));
        for (RVTemplate *made : read)
            EXPECT_TRUE(RVTemplateRegistry::instance()->insertTemplate(made, true, false)) << theName.toStdString();
        return read;
    }

    /// A photo whose file is one colour, so its micro thumbnail is too.
    RVFoto photoOf(const QColor &theColor)
    {
        const QString path =
            myTree.write(QStringLiteral("photos/%1.png").arg(theColor.name().mid(1)), rvPng(QSize(30, 20), theColor));
        return RVFoto(RVMediaDescriptor(QFileInfo(path), RVVideoFrameDescriptor(), 0));
    }
};
