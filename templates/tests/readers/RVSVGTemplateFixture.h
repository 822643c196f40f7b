#pragma once

#include "core/config/RVKeyAccount.h"
#include "core/config/RVXMLLoader.h"
#include "modelbase/config/RVConfigGeneral.h"
#include "productproperties/registry/RVProductPropertiesInitializer.h"
#include "templates/model/RVTemplate.h"
#include "templates/readers/RVTemplateFactorySVG.h"
#include "templates/tests/RVFixtureResources.h"
#include "testsupport/RVDesignContentFixture.h"
#include "testsupport/RVTestChild.h"

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

/*
 * A design-content tree for SVG templates: the shared product descriptions of
 * RVFixtureResources.h, among them wall decor whose one page measures 900 x 600 (20x30AGP and
 * its compatible 20x30ADP) or 900 x 601 (30x45AGP) and a calendar (CAL13), a reference
 * image, and bait files outside the content folder.
 */
class RVSVGTemplateFixture : public RVDesignContentFixture
{
protected:
    void SetUp() override
    {
        RVDesignContentFixture::SetUp();
        RVFixtureResources::write(myTree);
        QDir().mkpath(contentPath(QStringLiteral("categories/cards/xmas")));
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(contentPath(QStringLiteral("categories/cards/xmas/hires.png"))));
        ASSERT_TRUE(image.save(myTree.path(QStringLiteral("bait.png"))));
        myTree.write(QStringLiteral("bait.svg"),
                     svg(QString(),
                         QStringLiteral("<g ruma:layertype=\"transfer\">"
                                        "<image x=\"1\" y=\"1\" width=\"2\" "
                                        "height=\"2\"/></g>"))
                         .toUtf8());
        RVProductPropertiesInitializer().setupModule();
        // Its first use installs the process's log handler, which would pass captures by.
        RVConfigGeneral::instance();
        RVKeyAccount::instance()->setKeyAccountNumber(12);
    }

    void TearDown() override
    {
        for (RVTemplate *created : myTemplates)
            delete created;
        RVDesignContentFixture::TearDown();
    }

    /// An SVG template of 900 x 600 units for 20x30AGP, with extra block children and layers.
    static QString svg(const QString &theBlock, const QString &theLayers,
                       const QString &theSize = QStringLiteral("width=\"900\" height=\"600\""),
                       const QString &theBlockAttributes = QString())
    {
        return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:ruma=\"r\" "
                              "xmlns:xlink=\"http://www.w3.org/1999/xlink\" %1><metadata><ruma:template %2>"
                              "<ruma:product>20x30AGP</ruma:product>%3</ruma:template></metadata>%4</svg>")
            .arg(theSize, theBlockAttributes, theBlock, theLayers);
    }

    /// Writes theText below categories/cards/xmas and returns its absolute path.
    QString writeTemplate(const QString &theName, const QString &theText) const
    {
        return writeContent(QStringLiteral("categories/cards/xmas/") + theName, theText.toUtf8());
    }

    /// The templates of theText written as theName; kept until the test ends.
    RVTemplateList read(const QString &theName, const QString &theText)
    {
        const QString path = writeTemplate(theName, theText);
        const QDomDocument document = RVXMLLoader::loadDocument(QFileInfo(path));
        const RVTemplateList templates =
            RVTemplateFactorySVG::instance()->buildTemplates(document.documentElement(), path);
        myTemplates.insert(myTemplates.end(), templates.begin(), templates.end());
        return templates;
    }

    std::vector<RVTemplate *> myTemplates;
};
