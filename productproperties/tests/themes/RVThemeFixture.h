#pragma once

#include "productproperties/tests/registry/RVDescriptionFixtureTree.h"
#include "testsupport/RVDesignContentFixture.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPair>

/*
 * A design-content root with a themes folder and the product type descriptions beside it,
 * for the real theme factory and description registry; both read it on their first use in
 * the process, so a test calls them only after SetUp.
 *
 * main.xml: "normal" (thumbnail "Thumb.PNG", two logos), " Design " (no normal
 * backgrounds), "albfreetheme" (thumbnail "Lower.PNG", stored as lower.png), a bare entry,
 * an expired theme, one limited to ALB6 and CAL7, one to CAL7, one without expiry, one without key
 * accounts, the id "dup" twice, four themes whose images point outside and one
 * whose thumbnail is too large to decode. more.XML, with
 * the root THEMES, holds "fromupper"; wrong.xml has the root "theme" and is refused.
 * Besides the description tree: ALB8 and ALB15, ALB6 on other papers; CAL8 with 0 products;
 * CAL9 with the product count "x" and a usable height of 0.
 */
namespace RVThemeFixture {

const int KEY_ACCOUNT = 4711;
const char *const FUTURE = "299912312359";

inline QByteArray mainThemes()
{
    return "<themes>"
           "<theme id=\" Design \" producttype=\"book\" expiry=\"299912312359\"><keyaccounts><k>4711</k></keyaccounts>"
           "<content normalBackgrounds=\"no\"/></theme>"
           "<theme id=\"normal\" producttype=\"book,calendar\" expiry=\"299912312359\" thumbnail=\"Thumb.PNG\">"
           "<description>Standard</description><keyaccounts><k>4711</k><k>x</k></keyaccounts>"
           "<titlepage bgcolor=\"#ff0000\"/><spinetext use=\"TRUE\"/><spinelogo use=\"no\"/>"
           "<content movable=\"yes\" noCoverAtStartup=\"true\" customBackgrounds=\"true\"/>"
           "<logos><logo filename=\"Logo.PNG\" booktype=\" alb6 \" width=\"100\" height=\"20\"/>"
           "<logo filename=\"logo.png\"/></logos>"
           "<defaultcategories background=\"Tiere\" frame=\"Rahmen\"/></theme>"
           "<theme id=\"albfreetheme\" producttype=\"book\" expiry=\"299912312359\" thumbnail=\"Lower.PNG\">"
           "<keyaccounts><k>4711</k></keyaccounts></theme>"
           "<entry/>"
           "<theme id=\"expired\" producttype=\"book\" "
           "expiry=\"190001010000\"><keyaccounts><k>4711</k></keyaccounts></theme>"
           "<theme id=\"limited\" producttype=\"book\" expiry=\"299912312359\"><keyaccounts><k>4711</k></keyaccounts>"
           "<products><product>ALB6</product><product>CAL7</product><product></product></products></theme>"
           "<theme id=\"calendarsonly\" producttype=\"calendar\"><products><product>CAL7</product></products></theme>"
           "<theme id=\"noexpiry\" producttype=\"book\"><keyaccounts><k>4711</k></keyaccounts></theme>"
           "<theme id=\"nokeys\" producttype=\"book\" expiry=\"299912312359\"/>"
           "<theme id=\"dup\" producttype=\"book\" expiry=\"299912312359\"><description>first</description></theme>"
           "<theme id=\"dup\" producttype=\"book\" expiry=\"299912312359\"><description>second</description></theme>"
           "<theme id=\"escape\" producttype=\"book\" thumbnail=\"../../outside.png\"/>"
           "<theme id=\"absolute\" producttype=\"book\" thumbnail=\"/etc/x.png\"/>"
           "<theme id=\"link\" producttype=\"book\" thumbnail=\"link.png\"/>"
           "<theme id=\"huge\" producttype=\"book\" thumbnail=\"huge.png\"/>"
           "<theme id=\"logoescape\" producttype=\"book\"><logos><logo filename=\"../outside.png\" booktype=\"ALB6\"/>"
           "</logos></theme>"
           "</themes>";
}

/// Descriptions besides the shared tree, one file each: paper variants of ALB6 and the
/// broken counts.
inline QList<QPair<QString, QByteArray>> extraDescriptions()
{
    QByteArray matt = RVDescriptionFixtureTree::spineBook();
    QByteArray photo = matt;
    matt.replace("name=\"ALB6\"", "name=\"ALB8\"").replace("paper=\"glossy\"", "paper=\"indigo-matt\"");
    photo.replace("name=\"ALB6\"", "name=\"ALB15\"").replace("paper=\"glossy\"", "paper=\"fotopaper\"");
    return {{QStringLiteral("matt.xml"), matt},
            {QStringLiteral("photo.xml"), photo},
            {QStringLiteral("zero.xml"),
             "<p><product name=\"CAL8\" numOfProducts=\"0\" numOfNormalPages=\"4\"><usablesize width=\"2000\" "
             "height=\"1000\" orientation=\"landscape\"/></product></p>"},
            {QStringLiteral("flat.xml"),
             "<p><product name=\"CAL9\" numOfProducts=\"x\" numOfNormalPages=\"4\"><usablesize width=\"2000\" "
             "height=\"0\" orientation=\"landscape\"/></product></p>"}};
}

inline bool writeImage(const QString &thePath, Qt::GlobalColor theColor)
{
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(theColor);
    return image.save(thePath, "PNG");
}

} // namespace RVThemeFixture

class RVThemeFixtureTest : public RVDesignContentFixture
{
protected:
    /// theMain replaces main.xml.
    void writeFixture(const QByteArray &theMain = RVThemeFixture::mainThemes())
    {
        RVDesignContentFixture::SetUp();
        RVDescriptionFixtureTree::write(myTree, QString());
        for (const auto &file : RVThemeFixture::extraDescriptions())
            ASSERT_FALSE(myTree.write(QStringLiteral("products/") + file.first, file.second).isEmpty());
        ASSERT_FALSE(writeContent(QStringLiteral("themes/main.xml"), theMain).isEmpty());
        ASSERT_FALSE(writeContent(QStringLiteral("themes/more.XML"),
                                  "<THEMES><theme id=\"fromupper\" producttype=\"book\"/></THEMES>")
                         .isEmpty());
        ASSERT_FALSE(writeContent(QStringLiteral("themes/wrong.xml"),
                                  "<theme><theme id=\"refused\" producttype=\"book\"/></theme>")
                         .isEmpty());
        ASSERT_FALSE(
            writeContent(QStringLiteral("themes/notes.txt"), "<themes><theme id=\"text\"/></themes>").isEmpty());
        ASSERT_TRUE(RVThemeFixture::writeImage(contentPath(QStringLiteral("themes/Thumb.PNG")), Qt::red));
        ASSERT_TRUE(RVThemeFixture::writeImage(contentPath(QStringLiteral("themes/lower.png")), Qt::green));
        ASSERT_TRUE(RVThemeFixture::writeImage(myTree.path(QStringLiteral("Logo.PNG")), Qt::blue));
        ASSERT_TRUE(RVThemeFixture::writeImage(myTree.path(QStringLiteral("logo.png")), Qt::yellow));
        ASSERT_TRUE(RVThemeFixture::writeImage(myTree.path(QStringLiteral("outside.png")), Qt::black));
        QImage huge(5000, 4000, QImage::Format_Mono);
        huge.fill(0);
        ASSERT_TRUE(huge.save(contentPath(QStringLiteral("themes/huge.png")), "PNG"));
        ASSERT_TRUE(
            QFile::link(myTree.path(QStringLiteral("outside.png")), contentPath(QStringLiteral("themes/link.png"))));
    }

    void SetUp() override { writeFixture(); }

    /// Leaves main.xml alone in the themes folder, for tests that need the reading order.
    void keepOnlyMainFile()
    {
        for (const char *name : {"themes/more.XML", "themes/wrong.xml"})
            ASSERT_TRUE(QFile::remove(contentPath(QLatin1String(name))));
    }
};
