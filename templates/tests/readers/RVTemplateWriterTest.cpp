/*
 * Turns parsed templates back into XML with RVTemplateWriter and checks the result at three
 * levels: the DOM, a canonical text kept in a golden file, and the bytes of saved files. The
 * fixture's read helpers build templates from XML text or elements and also note them in
 * myTemplates, which TearDown empties, so a test frees nothing itself. The round trip loads the
 * saved file again and goes from XML to the model and back.
 */
#include "templates/readers/RVTemplateWriter.h"

#include "core/config/RVXMLLoader.h"
#include "modelbase/config/RVConfigGeneral.h"
#include "templates/model/RVTemplate.h"
#include "templates/readers/RVTemplateFactoryXML2.h"
#include "templates/tests/areas/RVAreaElements.h"
#include "testsupport/RVTestEnvironment.h"
#include "xml/dom/RVXMLBuilder.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <memory>

namespace {
const QSize PAGE(1000, 500);

// The photo area covers x 0 to 400 over the full height of 500, the text area x 500 to 1000 in the
// top 100, so the round trip has two areas of different kinds to keep.
const char *const USER_LAYOUT =
    "<template name=\"Mein Layout\" isUserLayout=\"yes\" defaultRotation=\"90\" usableByAssistant=\"no\">"
    "<filter><subcategory>Sommer</subcategory><product>CAL1</product><pagetype>normal</pagetype></filter>"
    "<layout width=\"1000\" height=\"500\"><imagearea left=\"0\" top=\"0\" right=\"400\" bottom=\"500\"/>"
    "<textarea left=\"500\" top=\"0\" right=\"1000\" bottom=\"100\"/></layout></template>";

/// The canonical text of the golden file: attributes sorted (Qt orders them by a per-process
/// hash), one element per line.
QString golden()
{
    // The macro has to expand to a string literal, because the compiler joins it with the path
    // after it. If the file cannot be opened, the check names it and the text stays empty, so the
    // comparison fails as well.
    QFile file(QStringLiteral(RV_TEST_SOURCE_DIR "/readers/RVTemplateWriterGolden.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll());
}

class RVTemplateWriterTest : public testing::Test
{
protected:
    void SetUp() override { RVConfigGeneral::instance(); }
    void TearDown() override { myTemplates.deleteEntriesAndClear(); }

    // The returned list and myTemplates hold the same pointers: the templates last until TearDown,
    // and a test must not delete them.
    RVTemplateList read(const QDomElement &theElement)
    {
        const RVTemplateList templates = RVTemplateFactoryXML2().buildTemplate2(theElement);
        myTemplates.append(templates);
        return templates;
    }

    RVTemplateList read(const char *theElement)
    {
        QDomDocument document;
        EXPECT_TRUE(document.setContent(QString::fromUtf8(theElement)));
        return read(document.documentElement());
    }

    /// The bytes of theDocument saved as theName.
    QByteArray saved(const QDomDocument &theDocument, const QString &theName) const
    {
        const QFileInfo file(myTree.path(theName));
        EXPECT_TRUE(RVXMLBuilder::saveUTF8(theDocument, file, nullptr));
        QFile in(file.absoluteFilePath());
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }

    RVTestTree myTree;
    RVTemplateList myTemplates;
};
} // namespace

TEST_F(RVTemplateWriterTest, OnlyLayoutsAreWritten)
{
    auto *background = new RVTemplate();
    background->setJigType(JIG_TYPE_BACKGROUND);
    background->setName(QStringLiteral("bg"));
    // Not created by read, so it has to be noted here to be deleted.
    myTemplates.append(background);
    const RVTemplateList layouts = read(USER_LAYOUT);
    RVTemplateList both {background};
    both.append(layouts);
    // A null entry has to be skipped like the background, which leaves one template element from
    // three entries.
    both.append(nullptr);
    const QDomDocument document = RVTemplateWriter().buildXML2FromTemplates(both, PAGE);
    EXPECT_EQ(document.doctype().name(), QStringLiteral("templates2"));
    EXPECT_TRUE(document.toString().startsWith(QStringLiteral("<!DOCTYPE templates2>")));
    const QDomElement root = document.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("templates2"));
    EXPECT_EQ(root.elementsByTagName(QStringLiteral("template")).size(), 1);
    EXPECT_EQ(root.firstChildElement().attribute(QStringLiteral("name")), QStringLiteral("Mein Layout"));

    // Without a single layout the root element is still written, only without children.
    const QDomDocument empty = RVTemplateWriter().buildXML2FromTemplates(RVTemplateList {background}, PAGE);
    EXPECT_TRUE(empty.documentElement().firstChild().isNull());
    EXPECT_EQ(empty.documentElement().tagName(), QStringLiteral("templates2"));
}

// The expression removes everything from "<textarea" to the next ">", the closing slash included,
// so the rest stays well-formed.
TEST_F(RVTemplateWriterTest, GoldenElementOrder)
{
    // The filter before the layout, "fixRotation" always "yes", "id", "category" and "autoThumb" written.
    // A photo area only: a text area writes the machine's default font.
    const QDomDocument document = RVTemplateWriter().buildXML2FromTemplates(
        read(QString::fromUtf8(USER_LAYOUT).remove(QRegularExpression("<textarea[^>]*>")).toUtf8().constData()), PAGE);
    EXPECT_EQ(RVAreaElements::canonical(document.documentElement()), golden());
}

TEST_F(RVTemplateWriterTest, WrittenLayoutsReadBackAndWriteTheSameBytes)
{
    RVTemplateList originals = read(USER_LAYOUT);
    // A template without a default rotation writes none and reads back without.
    originals.append(read("<template name=\"plain\"><layout width=\"10\" height=\"10\"/></template>"));
    const RVTemplateWriter writer;
    const QByteArray first = saved(writer.buildXML2FromTemplates(originals, PAGE), QStringLiteral("first.xml"));
    EXPECT_TRUE(first.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")) << first.left(80).constData();

    const QDomElement root = RVXMLLoader::loadDocumentElement(QFileInfo(myTree.path(QStringLiteral("first.xml"))));
    ASSERT_EQ(root.tagName(), QStringLiteral("templates2"));
    RVTemplateList back;
    for (QDomElement element = root.firstChildElement(QStringLiteral("template")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("template")))
        back.append(read(element));
    // A different count has to end the test here, because the loop reads both lists at the same
    // index.
    ASSERT_EQ(back.size(), originals.size());
    // Equal bytes alone would not reveal a property that the writer drops, since it would be
    // absent from both files. Comparing the models does.
    for (int i = 0; i < back.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back.at(i)->name(), originals.at(i)->name());
        EXPECT_EQ(back.at(i)->isUserLayout(), originals.at(i)->isUserLayout());
        EXPECT_EQ(back.at(i)->usableByAssistant(), originals.at(i)->usableByAssistant());
        EXPECT_EQ(back.at(i)->defaultRotation(), originals.at(i)->defaultRotation());
        EXPECT_EQ(back.at(i)->areaDefinitions().size(), originals.at(i)->areaDefinitions().size());
        EXPECT_EQ(back.at(i)->thematicCategories(CATEGORY_TYPE_THEMATIC),
                  originals.at(i)->thematicCategories(CATEGORY_TYPE_THEMATIC));
        EXPECT_EQ(back.at(i)->autoThumbSetting(), AUTO_THUMB_AUTOMATIC);
    }
    EXPECT_TRUE(back.first()->isPageType(RVPageType(PAGE_TYPE_NORMAL)));

    // Both files are written in one process, where the attribute order stays the same, so raw
    // bytes can be compared without the canonical form.
    const QByteArray second = saved(writer.buildXML2FromTemplates(back, PAGE), QStringLiteral("second.xml"));
    EXPECT_EQ(second, first);
}
