#pragma once

#include "guiwidgets/frame/RVAppearanceConfig.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestEnvironment.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

/// Colours of the placeholder roles, distinct so that probes can tell them apart.
namespace RVMarkerColors {
const QColor BACKGROUND(0, 0, 255);
const QColor MOUNTAIN(0, 255, 0);
const QColor BORDER(255, 0, 0);
const QColor MAP(255, 255, 0);
const QColor TEXT(255, 0, 255);
const QColor PAPER(255, 255, 255);
/// An appearance file with these colours.
const QByteArray APPEARANCE = R"(<appearance><colors>
  <config role="empty-image-area-marker-mountain" color="#00ff00"/>
  <config role="empty-image-area-marker-mountain-background" color="#0000ff"/>
  <config role="empty-image-area-marker-mountain-border" color="#ff0000"/>
  <config role="empty-locrmap-area-marker-text" color="#ff00ff"/>
  <config role="empty-locrmap-area-marker-map" color="#ffff00"/>
</colors></appearance>)";
} // namespace RVMarkerColors

/// An appearance file with the fixture colours, loaded while the test runs; markers made
/// during the test take them.
class RVMarkerFixture : public ::testing::Test
{
public:
    /// A white image of that size, to paint on.
    static QImage paper(const QSize &theSize)
    {
        QImage image(theSize, QImage::Format_ARGB32);
        image.fill(RVMarkerColors::PAPER);
        return image;
    }

protected:
    void SetUp() override
    {
        myTree.write(QStringLiteral("appearance.xml"), RVMarkerColors::APPEARANCE);
        ASSERT_TRUE(myOverride.point(myTree.path()));
        RVAppearanceConfig::instance()->reload();
    }

    void TearDown() override
    {
        myOverride.point(myOverride.savedResources());
        RVAppearanceConfig::instance()->reload();
    }

    /// Keeps the picture for a look when RV_TEST_PNG_DIR names a folder.
    static void keep(const QImage &theImage, const QString &theName)
    {
        if (qEnvironmentVariableIsSet("RV_TEST_PNG_DIR"))
            theImage.save(QDir(qEnvironmentVariable("RV_TEST_PNG_DIR")).filePath(theName + QStringLiteral(".png")));
    }

    static QColor at(const QImage &theImage, int theX, int theY) { return theImage.pixelColor(theX, theY); }

    RVTestTree myTree;
    RVResourceOverride myOverride;
};
