/*
 * Checks the size and colouring of the picture a template delivers for a rendering rule. Each test
 * writes an image into a temporary tree, points a template's file parts at it and asks
 * largeImage() for different rule bits. The photo caches are shared by the whole process, so the
 * fixture empties them before and after each test.
 */
#include "core/jobs/RVBackgroundJobManager.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "templates/model/RVTemplate.h"
#include "testsupport/RVTestEnvironment.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Empty photo caches around each test, so that no size of one test answers the next.
class RVTemplateLargeImageTest : public ::testing::Test
{
protected:
    void SetUp() override { RVFotoCacheManager::instance()->clearCache(); }
    void TearDown() override
    {
        // Waiting comes before clearing, because a job that is still running could put a picture
        // back into the emptied cache.
        RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(30);
        RVFotoCacheManager::instance()->clearCache();
    }

    /// A template whose file parts name thePath.
    static void point(RVTemplate &theTemplate, const QString &thePath)
    {
        // absolutePath() returns the folder without a trailing slash, so one is added to form the
        // folder part that the file name is joined to.
        const QFileInfo file(thePath);
        theTemplate.fileParts().setFilePath(file.absolutePath() + QLatin1Char('/'));
        // the image of an old-format template is its thumbnail file
        theTemplate.fileParts().setThumbnailFile(file.fileName(), false);
        theTemplate.fileParts().setImageFile(file.fileName());
        theTemplate.fileParts().setType(FileInfoTypeXML);
    }

    RVTestTree myTree;
};

} // namespace

TEST_F(RVTemplateLargeImageTest, SizeFollowsTheRenderingRuleBits)
{
    QImage square(1000, 1000, QImage::Format_RGB32);
    square.fill(Qt::darkCyan);
    const QString path = myTree.path(QStringLiteral("square.png"));
    ASSERT_TRUE(square.save(path));
    RVTemplate t;
    point(t, path);
    EXPECT_TRUE(t.imageExists());
    // Without bits the square shrinks to 500 pixels, 0x80000 asks for 160, and 0x2000 keeps the
    // full 1000. With both bits set, full size wins.
    const struct
    {
        quint32 rule;
        QSize size;
    } rows[] = {{0, QSize(500, 500)},
                {0x80000, QSize(160, 160)},
                {0x2000, QSize(1000, 1000)},
                {0x80000 | 0x2000, QSize(1000, 1000)}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.rule);
        EXPECT_EQ(t.largeImage(RVRenderingRule(row.rule)).size(), row.size);
    }
    t.setTemplateLayerType(TEMPLATE_CONTENT_2);
    EXPECT_EQ(t.largeImage(RVRenderingRule(0)).size(), QSize(1000, 1000)) << "theme content comes unscaled";
    EXPECT_EQ(t.largeImage(RVRenderingRule(0x80000)).size(), QSize(160, 160));

    // The same pixel is read before and after each change. The background definition alone must
    // not alter it; it takes effect once the jig type is background too.
    const QRgb plain = t.largeImage(RVRenderingRule(0)).pixel(10, 10);
    t.setLayerDefinitionBackground(RVTemplateBackgroundDefinition(false, 7, RVMultiColorConfig(120, 1)));
    EXPECT_EQ(t.largeImage(RVRenderingRule(0)).pixel(10, 10), plain) << "only backgrounds are recoloured";
    t.setJigType(JIG_TYPE_BACKGROUND);
    EXPECT_NE(t.largeImage(RVRenderingRule(0)).pixel(10, 10), plain);

    // The old format names no image file: the thumbnail file is its picture.
    t.fileParts().setImageFile(QString());
    EXPECT_FALSE(t.largeImage(RVRenderingRule(0)).isNull());
    t.fileParts().setType(FileInfoTypeStandard);
    EXPECT_TRUE(t.largeImage(RVRenderingRule(0)).isNull()) << "file parts of no format";
}

TEST_F(RVTemplateLargeImageTest, RealPhotoFitsTheBox)
{
    const QString path = myTree.copyPhoto(QStringLiteral("Canon_40D.jpg"));
    ASSERT_FALSE(path.isEmpty());
    const QSize full = QImage(path).size();
    RVTemplate t;
    point(t, path);
    const QSize mid = t.largeImage(RVRenderingRule(0)).size();
    // The photo keeps its proportions, so only the longer side reaches the limit. Taking the
    // larger of width and height works for upright and wide pictures alike.
    EXPECT_EQ(qMax(mid.width(), mid.height()), 500) << mid.width() << "x" << mid.height();
    const QSize thumb = t.largeImage(RVRenderingRule(0x80000)).size();
    EXPECT_EQ(qMax(thumb.width(), thumb.height()), 160);
    EXPECT_EQ(t.largeImage(RVRenderingRule(0x2000)).size(), full);
}
