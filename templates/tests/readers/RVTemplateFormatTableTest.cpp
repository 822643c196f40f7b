#include "templates/readers/RVTemplateFormatTable.h"

#include "templates/model/RVTemplate.h"
#include "templates/tests/readers/RVReadTemplateFile.h"
#include "testsupport/RVDesignContentFixture.h"
#include "testsupport/RVMessageCapture.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
/// A reading step that makes one template per "t" child, named theKind:its name, and stops
/// once the job refuses the file.
RVTemplateFormatTable::Format testFormat(const char *theKind,
                                         std::function<bool(const QFileInfo &theFile)> theTakes = {})
{
    const QString kind = QLatin1String(theKind);
    return {QStringLiteral("testformat"), std::move(theTakes),
            [kind](RVTemplateFormatTable::Reading &theReading, const QDomElement &theRoot, const QFileInfo &) {
                for (QDomElement t = theRoot.firstChildElement(QStringLiteral("t")); !t.isNull();
                     t = t.nextSiblingElement(QStringLiteral("t"))) {
                    auto *created = new RVTemplate();
                    created->setName(kind + QLatin1Char(':') + t.attribute(QStringLiteral("name")));
                    if (!theReading.add({created}))
                        return;
                }
            }};
}

// A format is added with its line; the one without a path test is registered first on
// purpose: a format with a test is asked first whatever the order.
[[maybe_unused]] const bool TEST_FORMATS_ADDED = RVTemplateFormatTable::add(testFormat("plain")) &&
    RVTemplateFormatTable::add(testFormat("special", [](const QFileInfo &theFile) {
                                                     return theFile.absolutePath().endsWith(QLatin1String("/special"));
                                                 }));
} // namespace

TEST(RVTemplateFormatTableTest, FindsByRootNameAndPath)
{
    const QFileInfo special(QStringLiteral("/content/special/a.xml"));
    const QFileInfo plain(QStringLiteral("/content/other/a.xml"));
    EXPECT_TRUE(RVTemplateFormatTable::find(QStringLiteral("testformat"), special).takes);
    EXPECT_FALSE(RVTemplateFormatTable::find(QStringLiteral("testformat"), plain).takes);
    EXPECT_TRUE(RVTemplateFormatTable::find(QStringLiteral("testformat"), plain).read);
    EXPECT_FALSE(RVTemplateFormatTable::find(QStringLiteral("TestFormat"), plain).read);
    EXPECT_FALSE(RVTemplateFormatTable::find(QString(), plain).read);
    // The calendar pages of the built-in SVG formats take their folder; other pages the plain reader.
    EXPECT_TRUE(RVTemplateFormatTable::find(QStringLiteral("svg"),
                                            QFileInfo(QStringLiteral("/c/categories/SVGCalendars/x/p.svg")))
                    .takes);
    EXPECT_FALSE(RVTemplateFormatTable::find(QStringLiteral("svg"), plain).takes);
}

class RVTemplateFormatTableLoadTest : public RVDesignContentFixture
{
protected:
    /// The names and folders of the templates the loading job reads from theContent at thePath.
    QStringList load(const char *thePath, const QByteArray &theContent)
    {
        const QString path = writeContent(QLatin1String(thePath), theContent);
        QStringList read;
        for (RVTemplate *created : rvReadTemplateFile(path)) {
            const std::unique_ptr<RVTemplate> owned(created);
            EXPECT_EQ(created->fileParts().filePath(), QFileInfo(path).absolutePath() + QLatin1Char('/'));
            read.append(created->name());
        }
        return read;
    }
};

TEST_F(RVTemplateFormatTableLoadTest, AnAddedFormatIsLoadedByTheJob)
{
    const QByteArray content = "<testformat><t name=\"x\"/><t name=\"y\"/></testformat>";
    EXPECT_EQ(load("categories/special/a.xml", content), QStringList({"special:x", "special:y"}));
    EXPECT_EQ(load("categories/other/a.xml", content), QStringList({"plain:x", "plain:y"}));
    RVMessageCapture capture;
    EXPECT_TRUE(load("categories/other/b.xml", "<TestFormat><t name=\"x\"/></TestFormat>").isEmpty());
    EXPECT_EQ(capture.count(QStringLiteral("Unknown Template Format in ")), 1);
}
