/*
 * Checks how the path of a design file decides its handling. What follows the last "/categories"
 * is the short name, and that name, partly together with the folder in front of it, settles
 * whether a file is a master SVG, where it is sorted and whether it hides another file. The first
 * three tests work on made-up paths alone. The last one asks the directory configuration for the
 * shipped folder and so runs on the fixture's tree, though it creates none of the files it names.
 */
#include "templates/registry/RVTemplateSourceFile.h"

#include "core/config/RVDirectoryConfig.h"
#include "templates/registry/RVTemplateSourceFileList.h"
#include "testsupport/RVDesignContentFixture.h"

#include <gtest/gtest.h>

namespace {
// Keeps the order of the list, so a test can compare the order without the folders in front.
QStringList shortNames(const RVTemplateSourceFileList &theFiles)
{
    QStringList names;
    for (const RVTemplateSourceFile &file : theFiles)
        names << file.shortName();
    return names;
}

// The shipped content path is taken once per process, so these tests point it at their tree.
using RVTemplateSourceFileTree = RVDesignContentFixture;
} // namespace

TEST(RVTemplateSourceFile, ShortNamesAndEquality)
{
    EXPECT_EQ(RVTemplateSourceFile(QStringLiteral("/x/categories/a/b.xml")).shortName(), QStringLiteral("/a/b.xml"));
    // The last "/categories" counts; cutting at the first would give "/x/categories/b.xml".
    EXPECT_EQ(RVTemplateSourceFile(QStringLiteral("/categories/x/categories/b.xml")).shortName(),
              QStringLiteral("/b.xml"));
    // With no categories folder in it, the whole path serves as the short name.
    EXPECT_EQ(RVTemplateSourceFile(QStringLiteral("/x/y/b.xml")).shortName(), QStringLiteral("/x/y/b.xml"));
    const RVTemplateSourceFile shipped(QStringLiteral("/shipped/categories/b.xml"));
    const RVTemplateSourceFile writable(QStringLiteral("/writable/categories/b.xml"));
    EXPECT_EQ(shipped.shortName(), writable.shortName());
    EXPECT_NE(shipped, writable) << "equality needs the full names too";
    EXPECT_EQ(shipped, RVTemplateSourceFile(QStringLiteral("/shipped/categories/b.xml")));
}

// Outside SVGCalendars a one must stand alone before the suffix: card-1 passes, while card11 and
// card01 have another digit before it. Below SVGCalendars that ending is not enough, as both
// titel1 cases show.
TEST(RVTemplateSourceFile, MasterFilesByName)
{
    // The Arabic-Indic case is split into two literals because a hex escape takes in every hex
    // digit that follows: joined, \xa1 would swallow the 1.
    const struct
    {
        const char *myPath;
        bool myMaster;
    } CASES[] = {
        {"/c/categories/cards/card1.svg", true},
        {"/c/categories/cards/card-1.svg", true},
        {"/c/categories/cards/card_1.SVG", true},
        {"/c/categories/cards/card2.svg", false},
        {"/c/categories/cards/card11.svg", false},
        {"/c/categories/cards/card01.svg", false},
        {"/c/categories/cards/card\xd9\xa1"
         "1.svg",
         false}, // an Arabic-Indic digit before the one
        {"/c/categories/cards/card1.xml", false},
        {"/c/categories1.svg", false}, // "1.svg", five characters
        {"/c/categoriesa1.svg", true},
        {"/c/categories/SVGCalendars/a-b-c/a-b-c_titel.svg", true},
        {"/c/categories/SVGCalendars/a-b-c/x_titel1.svg", false},
        {"/c/categories/SVGCalendars/a-b/a-b_titel1.svg", false},
    };
    for (const auto &c : CASES)
        EXPECT_EQ(RVTemplateSourceFile(QString::fromUtf8(c.myPath)).isSVGMasterFile(), c.myMaster) << c.myPath;
}

TEST(RVTemplateSourceFileList, SvgFilesGoLastInTheirOrder)
{
    // d.conf moves ahead of the SVG files too, so the list is split into SVG and everything else,
    // not sorted by name or suffix.
    const RVTemplateSourceFileList files(QStringList {"/c/categories/b.svg", "/c/categories/a.xml",
                                                      "/c/categories/c.SVG", "/c/categories/d.conf",
                                                      "/c/categories/e.xml"});
    EXPECT_EQ(shortNames(files.sortXmlBeforeSvg()), QStringList({"/a.xml", "/d.conf", "/e.xml", "/b.svg", "/c.SVG"}));
}

TEST_F(RVTemplateSourceFileTree, OtherContentHidesShippedFilesOfTheSameShortName)
{
    const QString shipped = RVDirectoryConfig::instance()->tavelloDirectory(QString(), false).absolutePath();
    // Starts with the same characters as the shipped folder, so a prefix comparison that ignores
    // the folder's end would take its files for shipped ones.
    const QString sibling = shipped + QStringLiteral("2");
    const QString own = QStringLiteral("/elsewhere/tavello");
    EXPECT_TRUE(RVTemplateSourceFile(shipped + QStringLiteral("/categories/a.xml")).isPreinstalled());
    EXPECT_FALSE(RVTemplateSourceFile(sibling + QStringLiteral("/categories/a.xml")).isPreinstalled());
    EXPECT_FALSE(RVTemplateSourceFile(shipped + QStringLiteral("/a.xml")).isPreinstalled()) << "no categories";

    // b.xml is listed twice and both entries stay: repeats among shipped files alone, or among
    // other files alone as below, are not removed.
    const RVTemplateSourceFileList onlyShipped(
        QStringList {shipped + "/categories/b.xml", shipped + "/categories/a.xml", shipped + "/categories/b.xml"});
    EXPECT_EQ(onlyShipped.removeDuplicateTemplates(), onlyShipped);
    const RVTemplateSourceFileList onlyOwn(QStringList {own + "/categories/b.xml", own + "/categories/b.xml"});
    EXPECT_EQ(onlyOwn.removeDuplicateTemplates(), onlyOwn);

    const RVTemplateSourceFileList mixed(QStringList {shipped + "/categories/a.xml", own + "/categories/b.xml",
                                                      shipped + "/categories/b.xml", sibling + "/categories/c.xml"});
    RVTemplateSourceFileList hidden;
    // Files from elsewhere come first in their own order, then the remaining shipped ones. The
    // shipped b.xml leaves because the own folder has "/b.xml" too, and it is handed out through
    // the optional list.
    EXPECT_EQ(mixed.removeDuplicateTemplates(&hidden),
              RVTemplateSourceFileList(QStringList {own + "/categories/b.xml", sibling + "/categories/c.xml",
                                                    shipped + "/categories/a.xml"}));
    EXPECT_EQ(hidden, RVTemplateSourceFileList(QStringList {shipped + "/categories/b.xml"}));
}
