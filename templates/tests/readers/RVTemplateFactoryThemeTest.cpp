#include "templates/readers/RVTemplateFactoryTheme.h"

#include "templates/model/RVTemplate.h"
#include "templates/tests/readers/RVSVGTemplateFixture.h"
#include "testsupport/RVMessageCapture.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {
const QByteArray THEMES = "<themes><theme id=\"normal\" producttype=\"gift\" expiry=\"299912312359\"/>"
                          "<theme id=\"winter\" producttype=\"gift\" expiry=\"299912312359\"/></themes>";

/// Theme content read with the themes "normal" and "winter" configured; each test in a fresh process.
class RVTemplateFactoryThemeTest : public RVSVGTemplateFixture
{
protected:
    void SetUp() override
    {
        RVSVGTemplateFixture::SetUp();
        writeContent("themes/main.xml", THEMES);
    }

    RVTemplateList read(const QString &theContent)
    {
        QDomDocument document;
        EXPECT_TRUE(document.setContent(theContent)) << theContent.toStdString();
        const RVTemplateList templates = RVTemplateFactoryTheme::instance()->buildTemplates(document.documentElement());
        for (RVTemplate *created : templates) {
            // As the loading job does.
            created->fileParts().setFilePath(contentPath("categories/themes/"));
            myTemplates.push_back(created);
        }
        return templates;
    }
};

QString page(const QString &theAttributes = QString(), const QString &theChildren = QString())
{
    return QStringLiteral("<template %1>%2</template>").arg(theAttributes, theChildren);
}

QString version(const QString &thePages, const QString &theExtra = QString())
{
    return QStringLiteral("<bookversion %1><templates>%2</templates></bookversion>").arg(theExtra, thePages);
}
} // namespace

TEST_F(RVTemplateFactoryThemeTest, OneBundlePerBookVersion)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVTemplateList templates =
        read(QStringLiteral("<content theme_id=\"winter\"><category>Reise</category>%1%2<bookversion/></content>")
                 .arg(version(page() + page() + page()), version(page() + page())));
    ASSERT_EQ(templates.size(), 5);
    RVTemplate *first = templates.at(0);
    EXPECT_EQ(first->nextBundleTemplate(), templates.at(1));
    EXPECT_EQ(templates.at(1)->nextBundleTemplate(), templates.at(2));
    EXPECT_FALSE(templates.at(2)->hasNextBundleTemplate());
    EXPECT_EQ(first->countNeededPages(), 3);
    EXPECT_FALSE(first->inSameBundle(templates.at(3)));
    EXPECT_EQ(templates.at(3)->nextBundleTemplate(), templates.at(4));
    for (const RVTemplate *created : templates) {
        EXPECT_EQ(created->themeNames(), QStringList({"winter"}));
        EXPECT_EQ(created->thematicCategories(CATEGORY_TYPE_THEMATIC).values().first().name(), QStringLiteral("Reise"));
    }
}

TEST_F(RVTemplateFactoryThemeTest, Defaults)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVTemplateList templates = read(QStringLiteral("<content>%1</content>").arg(version(page())));
    ASSERT_EQ(templates.size(), 1);
    const RVTemplate *created = templates.first();
    EXPECT_EQ(created->themeNames(), QStringList({"normal"}));
    EXPECT_TRUE(created->name().isEmpty());
    EXPECT_EQ(created->fileParts().type(), FileInfoTypeTheme);
    EXPECT_EQ(created->fileParts().thumbnailFile(), QStringLiteral("unbekannt.png"));
    EXPECT_EQ(created->priceClass().toString(), QStringLiteral("00"));
    EXPECT_TRUE(created->locksLayout());
    EXPECT_EQ(created->jigType(), JIG_TYPE_CONTENT);
    EXPECT_EQ(created->templateLayerType(), TEMPLATE_CONTENT_1);
    EXPECT_EQ(created->designElementID(), 0);
    EXPECT_FALSE(created->centerBackgroundIfOnSinglePage());
    EXPECT_FALSE(created->stayOnPage());
    EXPECT_EQ(created->templateImageSize(), TEMPLATE_IMAGE_SINGLE_PAGE);
    EXPECT_TRUE(created->isPageType(RVPageType(PAGE_TYPE_NORMAL)));
    EXPECT_FALSE(created->hasLayout());
    // An empty category still gives one, with an empty name.
    ASSERT_EQ(created->thematicCategories(CATEGORY_TYPE_THEMATIC).size(), 1);
    EXPECT_TRUE(created->thematicCategories(CATEGORY_TYPE_THEMATIC).values().first().name().isEmpty());
    EXPECT_EQ(created->thumbnailPath().absoluteFilePath(),
              QFileInfo(contentPath("templates/normal/00//unbekannt.png")).absoluteFilePath());
}

TEST_F(RVTemplateFactoryThemeTest, ValuesFromTheFile)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const QString children = QStringLiteral(
        "<imagename>bild.jpg</imagename><pdfname>seite.pdf</pdfname><priceclass>07</priceclass>"
        "<layout width=\"100\" height=\"100\"><imagearea left=\"0\" top=\"0\" right=\"50\" bottom=\"50\"/></layout>");
    const QString extra = QStringLiteral(
        "pathprefix=\"a/b\"><thumbnail filename=\"t.png\"/><description>Winterbuch</description>"
        "<booktypes><booktype>ALB6</booktype><booktype>ALB13</booktype><booktype>ALB8</booktype></booktypes");
    const RVTemplateList templates =
        read(QStringLiteral("<content theme_id=\" winter , normal, fremd \">%1</content>")
                 .arg(version(page("designElementId=\"42\" designElementType=\"content, layout\" islocked=\"no\" "
                                   "type=\"content-3\" align=\"cover\" imagesize=\"doublepage\" stayonpage=\"yes\"",
                                   children),
                              extra)));
    ASSERT_EQ(templates.size(), 1);
    const RVTemplate *created = templates.first();
    EXPECT_EQ(created->themeNames(), QStringList({"normal", "winter"}));
    EXPECT_EQ(created->name(), QStringLiteral("Winterbuch"));
    EXPECT_EQ(created->designElementID(), 42);
    EXPECT_EQ(created->jigType(), RVJigType(JIG_TYPE_CONTENT | JIG_TYPE_LAYOUT));
    EXPECT_FALSE(created->locksLayout());
    EXPECT_EQ(created->templateLayerType(), TEMPLATE_CONTENT_3);
    EXPECT_EQ(created->templateImageSize(), TEMPLATE_IMAGE_DOUBLE_PAGE);
    EXPECT_TRUE(created->stayOnPage());
    EXPECT_TRUE(created->isPageType(RVPageType(RVPageTypeEnum(69455))));
    EXPECT_FALSE(created->isPageType(RVPageType(PAGE_TYPE_NORMAL)));
    EXPECT_EQ(created->priceClass().toString(), QStringLiteral("07"));
    EXPECT_EQ(created->countFotos(), 1);
    const RVTemplateFileInfo &parts = created->fileParts();
    EXPECT_EQ(parts.thumbnailFile(), QStringLiteral("t.png"));
    EXPECT_EQ(parts.imageFile(), QStringLiteral("bild.jpg"));
    EXPECT_EQ(parts.pdfFile(), QStringLiteral("seite.pdf"));
    EXPECT_EQ(parts.imagePathPrefix(), QStringLiteral("a/b"));
    EXPECT_EQ(created->thumbnailPath().absoluteFilePath(),
              QFileInfo(contentPath("templates/normal/07/a/b/t.png")).absoluteFilePath());
    // The companions of the codes read; the list holds each code once.
    QStringList codes;
    for (const RVProductType &type : created->explicitProductTypes())
        codes << type.productName();
    EXPECT_EQ(codes, QStringList({"ALB6", "ALB8", "ALB13", "ALB15"}));
}

TEST_F(RVTemplateFactoryThemeTest, EmptyAndMissingChildren)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVTemplateList templates = read(QStringLiteral("<content>%1%2</content>")
                                              .arg(version(page(QString(), "<priceclass/>"), "><thumbnail/"),
                                                   version(page(QString(), "<priceclass></priceclass>"))));
    ASSERT_EQ(templates.size(), 2);
    EXPECT_TRUE(templates.at(0)->fileParts().thumbnailFile().isEmpty());
    EXPECT_TRUE(templates.at(0)->priceClass().toString().isEmpty());
    EXPECT_TRUE(templates.at(1)->priceClass().toString().isEmpty());
    EXPECT_TRUE(read("<content><bookversion><templates/></bookversion></content>").isEmpty());
}

TEST_F(RVTemplateFactoryThemeTest, FileNamesLeavingTheThemeFolderAreRefused)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const struct
    {
        const char *myPrefix;
        const char *myImage;
        const char *myPdf;
        const char *myThumbnail;
        const char *myPriceClass;
        int myWarnings;
    } CASES[] = {
        {"a/b", "x.jpg", "x.pdf", "t.png", "07", 0},
        {"../a", "x.jpg", "x.pdf", "t.png", "07", 1},
        {"/etc", "../../x.jpg", "/tmp/x.pdf", "../t.png", "07", 4},
        {"a", "b/../../x.jpg", "x.pdf", "t.png", "07", 1},
        // The price class is a folder of the theme's files.
        {"a", "x.jpg", "x.pdf", "t.png", "../..", 1},
    };
    for (const auto &c : CASES) {
        RVMessageCapture capture;
        const RVTemplateList templates =
            read(QStringLiteral("<content><bookversion pathprefix=\"%1\"><thumbnail filename=\"%4\"/><templates>"
                                "<template><imagename>%2</imagename><pdfname>%3</pdfname><priceclass>%5</priceclass>"
                                "</template></templates></bookversion></content>")
                     .arg(QLatin1String(c.myPrefix), QLatin1String(c.myImage), QLatin1String(c.myPdf),
                          QLatin1String(c.myThumbnail), QLatin1String(c.myPriceClass)));
        ASSERT_EQ(templates.size(), 1);
        const RVTemplateFileInfo &parts = templates.first()->fileParts();
        for (const QString &kept : {parts.imagePathPrefix(), parts.imageFile(), parts.pdfFile(), parts.thumbnailFile(),
                                    parts.priceClass().toString()})
            EXPECT_FALSE(kept.contains(QStringLiteral("..")) || kept.startsWith(QLatin1Char('/'))) << c.myPrefix;
        EXPECT_EQ(capture.count(QStringLiteral("leads outside its folder")), c.myWarnings) << c.myPrefix;
    }
}
