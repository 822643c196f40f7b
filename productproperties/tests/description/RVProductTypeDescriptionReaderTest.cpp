/*
 * Checks how a folder of XML files becomes a map from product type to description. Each test
 * writes small files into its own temporary tree, runs readDir or readFile on it and looks at the
 * resulting keys, bindings and captured warnings. The captures have to be alive before the reader
 * runs, because the warnings are counted from them afterwards.
 */
#include "productproperties/description/RVProductTypeDescriptionReader.h"

#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Yields a document with one product and a complete usable size, so that name and binding are what
// differs between the files.
QByteArray product(const char *theName, const char *theBinding = "hardcover")
{
    return QByteArray("<products><product name=\"") + theName + "\" binding=\"" + theBinding +
        "\"><usablesize width=\"10\" height=\"10\" orientation=\"portrait\"/></product></products>";
}

} // namespace

TEST(RVProductTypeDescriptionReader, ReadsXmlFilesInAnyCaseOnly)
{
    RVTestTree tree;
    tree.write(QStringLiteral("lower.xml"), product("ALB6"));
    tree.write(QStringLiteral("upper.XML"), product("ALB7"));
    tree.write(QStringLiteral("notes.txt"), product("ALB8"));
    tree.write(QStringLiteral("sub/inner.xml"), product("ALB9"));
    const RVProductTypeDescriptionReader reader((QDir(tree.path())));
    EXPECT_EQ(reader.fileFilter(), QStringList {QStringLiteral("*.xml")});
    // Two of four files count: the filter also matches the upper-case suffix, the text file fails
    // it, and the file in the subfolder is not visited because the listing does not descend.
    const auto descriptions = reader.readDir();
    EXPECT_EQ(descriptions.size(), 2);
    EXPECT_TRUE(descriptions.contains(RVProductType(QStringLiteral("ALB6"))));
    EXPECT_TRUE(descriptions.contains(RVProductType(QStringLiteral("ALB7"))));
}

TEST(RVProductTypeDescriptionReader, SkipsWhatNamesNoProductType)
{
    RVTestTree tree;
    tree.write(QStringLiteral("broken.xml"), "<products><product name=\"ALB6\"");
    tree.write(QStringLiteral("unknownbook.xml"), product("ALB5"));
    tree.write(QStringLiteral("noname.xml"), "<products><product/></products>");
    tree.write(QStringLiteral("noproduct.xml"), "<products/>");
    tree.write(QStringLiteral("gift.xml"), product(" MyMug ", "gift"));
    RVMessageCapture capture;
    const auto descriptions = RVProductTypeDescriptionReader(QDir(tree.path())).readDir();
    // Four of the five files give no entry. Only the gift is left, keyed by its trimmed name and
    // by the unspecific gift type. The size is asserted first because constBegin is dereferenced
    // next.
    ASSERT_EQ(descriptions.size(), 1);
    EXPECT_EQ(descriptions.constBegin().key().type(), PRODUCT_TYPE_UNSPECIFIC_GIFT);
    EXPECT_EQ(descriptions.constBegin().key().productName(), QStringLiteral("MyMug"));
    // Only the file with malformed XML causes this warning; an unknown name, a missing name and a
    // missing product do not add to the count.
    EXPECT_EQ(capture.count(QStringLiteral("RVProductTypeDescriptionReader::readFile could not open")), 1);
    EXPECT_GE(capture.count(tree.path(QStringLiteral("broken.xml"))), 1);
}

TEST(RVProductTypeDescriptionReader, UnreadableFileGivesOneWarningAndNoDescription)
{
    RVTestTree tree;
    // A folder cannot be read as a file, whatever rights the tests run with.
    const QFileInfo folder(tree.path(QStringLiteral("folder.xml")));
    ASSERT_TRUE(QDir().mkpath(folder.absoluteFilePath()));
    const QFileInfo missing(tree.path(QStringLiteral("missing.xml")));
    for (const QFileInfo &file : {folder, missing}) {
        // A fresh capture for each file keeps the count at one per file instead of adding up over
        // the loop.
        RVMessageCapture capture;
        const auto read = RVProductTypeDescriptionReader(QDir(tree.path())).readFile(file);
        EXPECT_FALSE(read.first.isValid());
        EXPECT_EQ(read.second, nullptr);
        EXPECT_EQ(capture.count(QStringLiteral("RVProductTypeDescriptionReader::readFile could not open")), 1);
    }
    // The folder is no description file of the folder's listing.
    EXPECT_TRUE(RVProductTypeDescriptionReader(QDir(tree.path())).readDir().isEmpty());
}

TEST(RVProductTypeDescriptionReader, LaterFileOfOneTypeWins)
{
    RVTestTree tree;
    tree.write(QStringLiteral("a.xml"), product("ALB6", "hardcover"));
    const QString second = tree.write(QStringLiteral("b.xml"), product("ALB6", "softcover"));
    const QDir folder(tree.path());
    // The folder's own listing order decides which file is later.
    const QFileInfoList listed =
        folder.entryInfoList(QStringList {QStringLiteral("*.xml")}, QDir::Files, QDir::Unsorted);
    ASSERT_EQ(listed.size(), 2);
    // The binding tells which file won: if b.xml is listed last, softcover is expected, otherwise
    // hardcover. Sorting the listing here could make the expectation differ from the order the
    // reader meets.
    const RVBindingEnum expected = listed.last().absoluteFilePath() == second ? BINDING_SOFTCOVER : BINDING_HARDCOVER;
    const auto descriptions = RVProductTypeDescriptionReader(folder).readDir();
    ASSERT_EQ(descriptions.size(), 1);
    EXPECT_EQ(descriptions.constBegin().value().binding().value(), expected);
}
