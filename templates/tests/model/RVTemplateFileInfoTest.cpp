/*
 * Checks how a template's file parts are put together into paths and when they renew the
 * template's unique name. The plain tests build a standalone RVTemplateFileInfo and compare
 * strings without touching the disk. The fixture tests work on the parts owned by a template,
 * because theme paths contain the template's theme and the unique name is cached in the template,
 * and they use a real folder tree so that existence and links count. Parts set in one block of a
 * fixture test stay in force until a later setter replaces them, so the order of the blocks
 * matters.
 */
#include "templates/model/RVTemplateFileInfo.h"

#include "templates/model/RVTemplate.h"
#include "templates/tests/model/RVTestTheme.h"
#include "testsupport/RVDesignContentFixture.h"

#include <QFile>

#include <functional>
#include <gtest/gtest.h>

namespace {

/*
 * A design-content tree as the load job sees it: a category folder with a template's
 * thumbnail and image, and the theme layout below "templates".
 */
class RVTemplateFileInfoTest : public RVDesignContentFixture
{
protected:
    void SetUp() override
    {
        RVDesignContentFixture::SetUp();
        // cleanPath() drops a trailing slash, so appending one leaves exactly one. The
        // expectations compare paths as text, where a doubled slash would be a difference.
        myBase = QDir::cleanPath(contentPath()) + QLatin1Char('/');
        myFolder = myBase + QStringLiteral("categories/wedding/");
        // Real files let the tests confirm a composed path with exists() as well as by its text.
        // The theme files follow templates/theme/price class/prefix/file, with "00" being the
        // price class of fresh parts.
        for (const char *file : {"categories/wedding/motive.jpg", "categories/wedding/thumb.jpg",
                                 "templates/hochzeit/00/x/name.jpg", "templates/hochzeit/00/x/name_t.jpg"})
            ASSERT_FALSE(writeContent(QLatin1String(file), "jpg").isEmpty());
        myTemplate.setName(QStringLiteral("Blatt"));
        // The theme's name becomes the folder below "templates" in the paths of the theme type.
        myTemplate.setThemes(RVThemeList({rvTestTheme(QStringLiteral("hochzeit"))}));
    }

    // Returns a reference to the parts inside myTemplate, so each setter called through it acts on
    // the template itself and can reach its cached unique name.
    RVTemplateFileInfo &parts() { return myTemplate.fileParts(); }

    QString myBase;
    QString myFolder;
    RVTemplate myTemplate;
};

} // namespace

TEST(RVTemplateFileInfo, FreshPartsAndStaticBase)
{
    const RVTemplateFileInfo parts;
    EXPECT_EQ(parts.type(), FileInfoTypeStandard);
    EXPECT_EQ(parts.priceClass().toString(), QStringLiteral("00"));
    EXPECT_TRUE(parts.productionPDFPath().isNull());
    EXPECT_TRUE(parts.uniqueNamePart().isEmpty());
    EXPECT_EQ(parts.parentTemplate(), nullptr);
    const QList<QFileInfo> files = parts.associatedFiles();
    // The list has three entries even when nothing is set. An entry without a usable file is an
    // empty QFileInfo, so the positions keep their meaning.
    ASSERT_EQ(files.size(), 3);
    EXPECT_TRUE(files.at(2).filePath().isEmpty());

    // The base is what precedes the last "/categories/", with the slash kept:
    // "/a/categories/b/categories/c/" gives "/a/categories/b/". The match is case-sensitive and
    // needs the closing slash, so "Categories" and a path ending in "/categories" both give an
    // empty base.
    const struct
    {
        const char *path;
        const char *base;
    } rows[] = {{"/data/content/categories/wedding/", "/data/content/"},
                {"/a/categories/b/categories/c/", "/a/categories/b/"},
                {"/data/content/Categories/wedding/", ""},
                {"/data/categories", ""},
                {"", ""}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(RVTemplateFileInfo::baseTavelloPath(QLatin1String(row.path)), QLatin1String(row.base));
    }
}

TEST(RVTemplateFileInfo, SetFilePathAlwaysReplacesTheBase)
{
    RVTemplateFileInfo parts;
    parts.setBaseTavelloPath(QStringLiteral("/kept/"));
    parts.setFilePath(QStringLiteral("/data/content/categories/wedding/"));
    EXPECT_EQ(parts.baseTavelloPath(), QStringLiteral("/data/content/"));
    parts.setBaseTavelloPath(QStringLiteral("/kept/"));
    // A path without a categories folder clears the base instead of leaving "/kept/" in place. A
    // base that should differ from the derived one therefore has to be set after the file path.
    parts.setFilePath(QStringLiteral("/elsewhere/wedding/"));
    EXPECT_TRUE(parts.baseTavelloPath().isEmpty());
    EXPECT_EQ(parts.filePath(), QStringLiteral("/elsewhere/wedding/"));
}

TEST(RVTemplateFileInfo, ProductionPDFAndUniqueNameParts)
{
    // The result is $CONTENT, price class, prefix and PDF name joined by slashes. An empty prefix
    // takes its slash with it, and an empty PDF name makes the whole path empty, even with a
    // prefix set.
    const struct
    {
        const char *pdf;
        const char *prefix;
        const char *priceClass;
        const char *result;
    } rows[] = {{"a.pdf", "", "00", "$CONTENT/00/a.pdf"},
                {"a.pdf", "x", "00", "$CONTENT/00/x/a.pdf"},
                {"", "x", "00", ""},
                {"a.pdf", "x/y", "03", "$CONTENT/03/x/y/a.pdf"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.result);
        RVTemplateFileInfo parts;
        parts.setPDFFile(QLatin1String(row.pdf));
        parts.setImagePathPrefix(QLatin1String(row.prefix));
        parts.setPriceClass(RVPriceClass(QLatin1String(row.priceClass)));
        EXPECT_EQ(parts.productionPDFPath(), QLatin1String(row.result));
    }

    RVTemplateFileInfo parts;
    parts.setPDFFile(QStringLiteral("a.pdf"));
    EXPECT_EQ(parts.uniqueNamePart(), QStringList({QStringLiteral("a.pdf")}));
    // The image is set after the PDF but comes first, so the order of the parts is fixed and does
    // not follow the calls. Unset names are left out.
    parts.setImageFile(QStringLiteral("i.jpg"));
    EXPECT_EQ(parts.uniqueNamePart(), QStringList({QStringLiteral("i.jpg"), QStringLiteral("a.pdf")}));
}

TEST(RVTemplateFileInfo, RelativePathFromTheLastCategoriesFolder)
{
    // The result starts at the last folder named exactly "categories". The ending
    // "name_categories" is no such folder, so the search falls back to the earlier one, and a path
    // without a match comes back whole.
    const struct
    {
        const char *path;
        const char *result;
    } rows[] = {{"/data/content/categories/calendars/svg/", "categories/calendars/svg/"},
                {"/a/categories/b/categories/c/", "categories/c/"},
                {"/a/categories/b/name_categories", "categories/b/name_categories"},
                {"/data/content/svg/", "/data/content/svg/"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.path);
        RVTemplateFileInfo parts;
        parts.setFilePath(QLatin1String(row.path));
        EXPECT_EQ(parts.relativeFilePathFromCategories(), QLatin1String(row.result));
    }
}

TEST_F(RVTemplateFileInfoTest, PathsOfTheFourTypes)
{
    parts().setFilePath(myFolder);
    parts().setThumbnailFile(QStringLiteral("thumb.jpg"), false);
    parts().setImageFile(QStringLiteral("motive.jpg"));
    const QString cleanThumb = myFolder + QStringLiteral("thumb.jpg");

    // standard and old XML: the thumbnail cleaned, the image is the thumbnail as composed
    for (RVTemplateFileInfoType type : {FileInfoTypeStandard, FileInfoTypeXML}) {
        SCOPED_TRACE(type);
        parts().setType(type);
        EXPECT_EQ(parts().thumbnailPath().filePath(), cleanThumb);
        // The folder already ends in a slash and the join adds another, giving
        // "wedding//thumb.jpg". Only thumbnailPath() removes the doubling; the file system accepts
        // both spellings, as the next check confirms.
        EXPECT_EQ(parts().imagePath().filePath(), myFolder + QStringLiteral("/thumb.jpg"));
        EXPECT_TRUE(parts().imagePath().exists());
    }

    // SVG: below the base content folder
    parts().setType(FileInfoTypeSVG);
    // For this type the names are relative to the base, so they carry the categories folder
    // themselves and the file path set above no longer takes part.
    parts().setThumbnailFile(QStringLiteral("categories/wedding/thumb.jpg"), false);
    parts().setImageFile(QStringLiteral("categories/wedding/motive.jpg"));
    EXPECT_EQ(parts().thumbnailPath().filePath(), cleanThumb);
    EXPECT_EQ(parts().imagePath().filePath(), myBase + QStringLiteral("/categories/wedding/motive.jpg"));
    EXPECT_TRUE(parts().imagePath().exists());
    // With the absolute flag the name is returned exactly as given: neither the base is put in
    // front nor the "./" cleaned away.
    parts().setThumbnailFile(QStringLiteral("/anywhere/./t.png"), true);
    EXPECT_EQ(parts().thumbnailPath().filePath(), QStringLiteral("/anywhere/./t.png"));

    // theme: the five parts joined as they are
    parts().setType(FileInfoTypeTheme);
    parts().setImagePathPrefix(QStringLiteral("x"));
    parts().setImageFile(QStringLiteral("name.jpg"));
    // Passing false also takes back the absolute flag left by the SVG block; otherwise the name
    // would stand alone without the theme folders.
    parts().setThumbnailFile(QStringLiteral("name_t.jpg"), false);
    EXPECT_EQ(parts().imagePath().filePath(), myBase + QStringLiteral("templates/hochzeit/00/x/name.jpg"));
    EXPECT_EQ(parts().thumbnailPath().filePath(), myBase + QStringLiteral("templates/hochzeit/00/x/name_t.jpg"));
    EXPECT_TRUE(parts().imagePath().exists());
    EXPECT_TRUE(parts().thumbnailPath().exists());
    // Unlike in productionPDFPath(), an empty prefix keeps its separator here, hence the double
    // slash after "00".
    parts().setImagePathPrefix(QString());
    EXPECT_EQ(parts().imagePath().filePath(), myBase + QStringLiteral("templates/hochzeit/00//name.jpg"));
}

TEST_F(RVTemplateFileInfoTest, EverySetterButTheExclusiveSourceRenewsTheUniqueName)
{
    // setName leaves the cached unique name alone, so a stale name shows a missed renewal
    const struct
    {
        const char *setter;
        // Takes the parts by reference so that the setter runs on the template's own parts and not
        // on a copy.
        std::function<void(RVTemplateFileInfo &)> call;
        bool renews;
    } rows[] = {
        {"type", [](RVTemplateFileInfo &p) { p.setType(FileInfoTypeSVG); }, true},
        {"parent", [this](RVTemplateFileInfo &p) { p.setParentTemplate(&myTemplate); }, true},
        {"filePath", [](RVTemplateFileInfo &p) { p.setFilePath(QStringLiteral("/f/")); }, true},
        {"base", [](RVTemplateFileInfo &p) { p.setBaseTavelloPath(QStringLiteral("/b/")); }, true},
        {"thumbnail", [](RVTemplateFileInfo &p) { p.setThumbnailFile(QStringLiteral("t"), true); }, true},
        {"image", [](RVTemplateFileInfo &p) { p.setImageFile(QStringLiteral("i")); }, true},
        {"prefix", [](RVTemplateFileInfo &p) { p.setImagePathPrefix(QStringLiteral("x")); }, true},
        {"pdf", [](RVTemplateFileInfo &p) { p.setPDFFile(QStringLiteral("p.pdf")); }, true},
        {"priceClass", [](RVTemplateFileInfo &p) { p.setPriceClass(RVPriceClass(QStringLiteral("02"))); }, true},
        {"exclusive", [](RVTemplateFileInfo &p) { p.setExclusiveSourceFile(QFileInfo(QStringLiteral("/e.xml"))); },
         false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.setter);
        myTemplate.setName(QStringLiteral("Before"));
        // Dropping the cache by hand and then asking for the name fills it with "Before". Without
        // this step a row could pass on what the previous row left behind.
        parts().invalidateParentsTemplateUniqueName();
        ASSERT_TRUE(myTemplate.uniqueName().startsWith(QStringLiteral("Before")));
        const QString after = QStringLiteral("After");
        myTemplate.setName(after);
        row.call(parts());
        // Only the beginning of the name is compared, because the settings of earlier rows pile up
        // in the same parts and may change the rest of it.
        EXPECT_EQ(myTemplate.uniqueName().startsWith(after), row.renews) << myTemplate.uniqueName().toStdString();
    }
}

TEST_F(RVTemplateFileInfoTest, AssociatedFilesStayInsideTheContent)
{
    parts().setFilePath(myFolder);
    parts().setThumbnailFile(QStringLiteral("thumb.jpg"), false);
    // No t.xml is ever written, yet the entry is expected below: a file has to lie inside the
    // content folder to be listed, but it need not exist.
    parts().setExclusiveSourceFile(QFileInfo(myFolder + QStringLiteral("t.xml")));
    QList<QFileInfo> files = parts().associatedFiles();
    ASSERT_EQ(files.size(), 3);
    EXPECT_EQ(files.at(0).filePath(), myFolder + QStringLiteral("thumb.jpg"));
    EXPECT_EQ(files.at(1).filePath(), myFolder + QStringLiteral("/thumb.jpg"));
    EXPECT_EQ(files.at(2).filePath(), myFolder + QStringLiteral("t.xml"));

    // The file lies beside the content folder. From categories/wedding, three steps up lead
    // through categories and the content folder to their common parent, so
    // "../../../outside/x.jpg" reaches it.
    const QString outside = myTree.write(QStringLiteral("outside/x.jpg"), "secret");
    ASSERT_FALSE(outside.isEmpty());
    // Through this link the path text still begins with the template's folder, so only the
    // resolved target shows that the file is elsewhere.
    ASSERT_TRUE(QFile::link(myTree.path(QStringLiteral("outside")), myFolder + QStringLiteral("link")));
    const struct
    {
        const char *why;
        RVTemplateFileInfoType type;
        QString thumbnail;
        bool absolute;
    } rows[] = {
        {"dot-dot", FileInfoTypeStandard, QStringLiteral("../../../outside/x.jpg"), false},
        {"link out of the tree", FileInfoTypeXML, QStringLiteral("link/x.jpg"), false},
        {"absolute", FileInfoTypeSVG, outside, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.why);
        parts().setType(row.type);
        parts().setThumbnailFile(row.thumbnail, row.absolute);
        // The file must be reachable by the composed path. Otherwise the empty entry below could
        // come from a missing file instead of its location.
        ASSERT_TRUE(QFileInfo(parts().thumbnailPath()).exists());
        files = parts().associatedFiles();
        ASSERT_EQ(files.size(), 3);
        EXPECT_TRUE(files.at(0).filePath().isEmpty()) << files.at(0).filePath().toStdString();
        // A refused thumbnail empties its own entry only; the source file keeps its place at index
        // 2.
        EXPECT_EQ(files.at(2).filePath(), myFolder + QStringLiteral("t.xml"));
    }
    parts().setExclusiveSourceFile(QFileInfo(outside));
    EXPECT_TRUE(parts().associatedFiles().at(2).filePath().isEmpty());

    // without names the paths are the template's folders, which are never offered
    for (RVTemplateFileInfoType type : {FileInfoTypeStandard, FileInfoTypeXML, FileInfoTypeSVG, FileInfoTypeTheme}) {
        SCOPED_TRACE(type);
        parts().setType(type);
        parts().setThumbnailFile(QString(), false);
        parts().setImageFile(QString());
        parts().setImagePathPrefix(QString());
        for (const QFileInfo &file : parts().associatedFiles())
            EXPECT_TRUE(file.filePath().isEmpty()) << file.filePath().toStdString();
    }
}
