#include "templates/readers/RVTemplateFactoryXML2.h"

#include "modelbase/config/RVConfigGeneral.h"
#include "templates/model/RVTemplate.h"
#include "testsupport/RVMessageCapture.h"

#include <QDomDocument>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
const char *const LAYOUT = "<layout width=\"1000\" height=\"500\" mirrored=\"%1\">"
                           "<imagearea left=\"0\" top=\"0\" right=\"400\" bottom=\"500\"/>"
                           "<textarea left=\"500\" top=\"0\" right=\"1000\" bottom=\"100\"/></layout>";

class RVTemplateFactoryXML2Test : public testing::Test
{
protected:
    // Its first use installs the process's log handler, which would pass captures by.
    void SetUp() override { RVConfigGeneral::instance(); }
    void TearDown() override
    {
        for (RVTemplate *created : myTemplates)
            delete created;
    }

    /// The templates of theElement read under theFilter (a filter element's text or none).
    RVTemplateList read(const QString &theElement, const QString &theFilter = QString())
    {
        QDomDocument element;
        EXPECT_TRUE(element.setContent(theElement)) << theElement.toStdString();
        QDomDocument filter;
        if (!theFilter.isEmpty()) {
            EXPECT_TRUE(filter.setContent(theFilter));
        }
        const RVTemplateList templates =
            RVTemplateFactoryXML2(filter.documentElement()).buildTemplate2(element.documentElement());
        myTemplates.insert(myTemplates.end(), templates.begin(), templates.end());
        return templates;
    }

    std::vector<RVTemplate *> myTemplates;
};

QStringList names(const RVTemplateList &theTemplates)
{
    QStringList names;
    for (const RVTemplate *created : theTemplates)
        names << created->name();
    return names;
}

QStringList categoryNames(const RVTemplate *theTemplate, RVCategoryType theType)
{
    QStringList names;
    for (const RVThematicCategory &category : theTemplate->thematicCategories(theType))
        names << category.name();
    names.sort();
    return names;
}
} // namespace

TEST_F(RVTemplateFactoryXML2Test, MirroredCopiesFollowTheOriginal)
{
    const struct
    {
        const char *myMirrored;
        QList<RVTemplateMirrorRule> myCopies;
    } CASES[] = {
        {"", {}},
        {"none", {}},
        {"x-axis", {MIRROR_X_AXIS}},
        {" Y-AXIS-NO-ROTATE ", {MIRROR_Y_AXIS_NO_ROTATE}},
        {"both", {MIRROR_X_AXIS, MIRROR_Y_AXIS, MIRROR_BOTH}},
        {"x-axis, y-axis", {MIRROR_X_AXIS, MIRROR_Y_AXIS, MIRROR_BOTH}},
        {"both-no-rotate", {MIRROR_X_AXIS_NO_ROTATE, MIRROR_Y_AXIS_NO_ROTATE, MIRROR_BOTH}},
        {"both,x-axis-no-rotate", {}},
        {"sideways", {}},
    };
    for (const auto &c : CASES) {
        const RVTemplateList templates = read(
            QStringLiteral("<template name=\"m\">%1</template>").arg(QString::fromLatin1(LAYOUT).arg(c.myMirrored)));
        QStringList expected {QStringLiteral("m")};
        for (RVTemplateMirrorRule rule : c.myCopies)
            expected << RVTemplateMirroring::copyName(QStringLiteral("m"), rule);
        EXPECT_EQ(names(templates), expected) << c.myMirrored;
        for (const RVTemplate *created : templates)
            EXPECT_EQ(created->areaDefinitions().size(), 2) << c.myMirrored;
    }
}

TEST_F(RVTemplateFactoryXML2Test, ALayoutWithoutASizeHasNoAreasAndNoCopies)
{
    for (const char *layout :
         {"<layout mirrored=\"both\"><imagearea left=\"0\" top=\"0\" right=\"1\" bottom=\"1\"/></layout>",
          "<layout width=\"0\" height=\"10\" mirrored=\"both\"/>",
          "<layout width=\"2147483648\" height=\"10\" mirrored=\"both\"/>"}) {
        const RVTemplateList templates = read(QStringLiteral("<template name=\"m\">%1</template>").arg(layout));
        ASSERT_EQ(templates.size(), 1) << layout;
        EXPECT_TRUE(templates.first()->areaDefinitions().isEmpty()) << layout;
        EXPECT_FALSE(templates.first()->hasLayout()) << layout;
        // Still a layout.
        EXPECT_EQ(templates.first()->templateLayerType(), TEMPLATE_LAYOUT) << layout;
    }
    // The size of a "total" child serves, too.
    const RVTemplateList total =
        read("<template name=\"t\"><layout mirrored=\"x-axis\"><total width=\"10\" height=\"10\"/>"
             "<imagearea left=\"0\" top=\"0\" right=\"5\" bottom=\"5\"/></layout></template>");
    ASSERT_EQ(total.size(), 2);
    EXPECT_EQ(total.last()->countFotos(), 1);
}

TEST_F(RVTemplateFactoryXML2Test, TheLastKindChildDecidesTheDesignElementType)
{
    const struct
    {
        const char *myChildren;
        RVJigType myType;
        RVTemplateLayerType myLayer;
        int myAreas;
    } CASES[] = {
        {"%1", JIG_TYPE_LAYOUT, TEMPLATE_LAYOUT, 2},
        {"%1<frame/>", JIG_TYPE_FRAME, TEMPLATE_LAYOUT, 2},
        {"<frame/>%1", JIG_TYPE_LAYOUT, TEMPLATE_LAYOUT, 2},
        {"%1<background/>", JIG_TYPE_BACKGROUND, TEMPLATE_LAYOUT, 2},
        {"<background/>", JIG_TYPE_BACKGROUND, TEMPLATE_CONTENT_BACKGROUND, 0},
        {"", JIG_TYPE_NONE, TEMPLATE_CONTENT_BACKGROUND, 0},
    };
    for (const auto &c : CASES) {
        const QString children = QString::fromLatin1(c.myChildren).arg(QString::fromLatin1(LAYOUT).arg(QString()));
        const RVTemplateList templates = read(QStringLiteral("<template name=\"k\">%1</template>").arg(children));
        ASSERT_EQ(templates.size(), 1) << c.myChildren;
        EXPECT_EQ(templates.first()->jigType(), c.myType) << c.myChildren;
        EXPECT_EQ(templates.first()->templateLayerType(), c.myLayer) << c.myChildren;
        EXPECT_EQ(templates.first()->areaDefinitions().size(), c.myAreas) << c.myChildren;
        // Whatever the file says.
        EXPECT_EQ(templates.first()->autoThumbSetting(), AUTO_THUMB_AUTOMATIC) << c.myChildren;
    }
    RVMessageCapture capture(QtDebugMsg);
    read("<template name=\"u\"><preview/></template>");
    EXPECT_EQ(capture.count(QStringLiteral("RVTemplateFactory::buildTemplate2 found unknown <preview> element")), 1);
}

TEST_F(RVTemplateFactoryXML2Test, TemplateAttributes)
{
    const struct
    {
        const char *myAttributes;
        bool myUsable;
        bool myLocked;
        int myDesignElementID;
        RVTemplateDefaultRotation myRotation;
    } CASES[] = {
        {"", true, false, 0, RVTemplateDefaultRotation()},
        {"usableByAssistant=\"maybe\" islocked=\"maybe\"", true, false, 0, RVTemplateDefaultRotation()},
        {"usableByAssistant=\"Disabled\" islocked=\"ON\" designElementId=\"77\" autoThumb=\"frame\"", false, true, 77,
         RVTemplateDefaultRotation()},
        {"designElementId=\"x7\" defaultRotation=\"-90\"", true, false, 0, RVTemplateDefaultRotation(true, 270)},
        {"defaultRotation=\"725\"", true, false, 0, RVTemplateDefaultRotation(true, 5)},
        {"defaultRotation=\"ninety\"", true, false, 0, RVTemplateDefaultRotation()},
        {"defaultRotation=\"2147483648\"", true, false, 0, RVTemplateDefaultRotation()},
    };
    for (const auto &c : CASES) {
        const RVTemplateList templates =
            read(QStringLiteral("<template name=\" a \" %1>%2</template>")
                     .arg(QLatin1String(c.myAttributes), QString::fromLatin1(LAYOUT).arg(QString())));
        ASSERT_EQ(templates.size(), 1) << c.myAttributes;
        const RVTemplate *created = templates.first();
        EXPECT_EQ(created->name(), QStringLiteral("a"));
        EXPECT_EQ(created->usableByAssistant(), c.myUsable) << c.myAttributes;
        EXPECT_EQ(created->locksLayout(), c.myLocked) << c.myAttributes;
        EXPECT_EQ(created->designElementID(), c.myDesignElementID) << c.myAttributes;
        EXPECT_EQ(created->defaultRotation(), c.myRotation) << c.myAttributes;
        EXPECT_FALSE(created->isUserLayout()) << c.myAttributes;
    }
}

TEST_F(RVTemplateFactoryXML2Test, AFilterAfterTheLayoutDropsTheUserCategory)
{
    const QString layout = QString::fromLatin1(LAYOUT).arg(QString());
    const QString filter = QStringLiteral("<filter><subcategory>Sommer</subcategory></filter>");
    const RVTemplateList before =
        read(QStringLiteral("<template name=\"u\" isUserLayout=\"yes\">%1%2</template>").arg(filter, layout));
    EXPECT_TRUE(before.first()->isUserLayout());
    EXPECT_EQ(categoryNames(before.first(), CATEGORY_TYPE_THEMATIC), QStringList({"Meine Layouts", "Sommer"}));
    const RVTemplateList after =
        read(QStringLiteral("<template name=\"u\" isUserLayout=\"yes\">%1%2</template>").arg(layout, filter));
    EXPECT_TRUE(after.first()->isUserLayout());
    EXPECT_EQ(categoryNames(after.first(), CATEGORY_TYPE_THEMATIC), QStringList({"Sommer"}));
}

TEST_F(RVTemplateFactoryXML2Test, TheCommonFilterJoinsEachTemplateFilter)
{
    RVMessageCapture capture(QtDebugMsg);
    const QString common = QStringLiteral("<filter><product>ALB6</product><pagetype>normal</pagetype>"
                                          "<subcategory>Alle</subcategory><theme>xmas</theme></filter>");
    const RVTemplateList templates =
        read(QStringLiteral("<template name=\"f\"><filter><product>CAL1</product><subcategory>Eigene</subcategory>"
                            "</filter>%1</template>")
                 .arg(QString::fromLatin1(LAYOUT).arg(QString())),
             common);
    ASSERT_EQ(templates.size(), 1);
    const RVTemplate *created = templates.first();
    QStringList products;
    for (const RVProductType &type : created->explicitProductTypes())
        products << type.productName();
    EXPECT_EQ(products, QStringList({"ALB6", "ALB13", "ALB28", "ALB45", "CAL1", "CAL2", "CAL3"}));
    EXPECT_EQ(categoryNames(created, CATEGORY_TYPE_THEMATIC), QStringList({"Alle", "Eigene"}));
    EXPECT_TRUE(created->isPageType(RVPageType(PAGE_TYPE_NORMAL)));
    EXPECT_EQ(capture.count(QStringLiteral("illegal item <theme>")), 1);
}

TEST_F(RVTemplateFactoryXML2Test, ExampleTemplatesGetTheirCategories)
{
    const RVTemplateList example = read("<template name=\"Sommer\" example=\"yes\"/>");
    EXPECT_EQ(categoryNames(example.first(), CATEGORY_TYPE_PATH), QStringList({"Sommer"}));
    EXPECT_EQ(categoryNames(example.first(), CATEGORY_TYPE_EXAMPLE_TEMPLATE), QStringList({"0", "1"}));

    // A normal page with one photo and a calendarium serves as a calendar example.
    const RVTemplateList calendar =
        read("<template name=\"c\"><filter><pagetype>normal</pagetype><subcategory>Jahr</subcategory></filter>"
             "<layout width=\"100\" height=\"100\"><imagearea left=\"0\" top=\"0\" right=\"50\" bottom=\"50\"/>"
             "<calendariumarea left=\"0\" top=\"50\" right=\"100\" bottom=\"100\"/></layout></template>");
    EXPECT_EQ(categoryNames(calendar.first(), CATEGORY_TYPE_PATH), QStringList({"Jahr"}));
    EXPECT_EQ(categoryNames(calendar.first(), CATEGORY_TYPE_EXAMPLE_TEMPLATE), QStringList({"0", "1"}));

    const RVTemplateList plain =
        read(QStringLiteral("<template name=\"p\">%1</template>").arg(QString::fromLatin1(LAYOUT).arg(QString())));
    EXPECT_TRUE(plain.first()->thematicCategories(CATEGORY_TYPE_PATH).isEmpty());
    EXPECT_TRUE(plain.first()->thematicCategories(CATEGORY_TYPE_EXAMPLE_TEMPLATE).isEmpty());
}

TEST_F(RVTemplateFactoryXML2Test, TemplatesFromText)
{
    const RVTemplateFactoryXML2 reader;
    EXPECT_TRUE(reader.buildTemplatesFromXML(QStringLiteral("<templates2><template")).isEmpty());
    EXPECT_TRUE(reader.buildTemplatesFromXML(QStringLiteral("<other><template name=\"a\"/></other>")).isEmpty());
    EXPECT_TRUE(reader
                    .buildTemplatesFromXML(QStringLiteral("<outer><templates2><template name=\"a\"/></templates2>"
                                                          "</outer>"))
                    .isEmpty());
    // The reader's own common filter applies, not one of the text.
    RVTemplateList templates = reader.buildTemplatesFromXML(
        QStringLiteral("<templates2><filter><product>ALB6</product></filter><template name=\"a\"/><x/>"
                       "<template name=\"b\"><filter/>%1</template></templates2>")
            .arg(QString::fromLatin1(LAYOUT).arg("x-axis")));
    EXPECT_EQ(names(templates), QStringList({"a", "b", RVTemplateMirroring::copyName("b", MIRROR_X_AXIS)}));
    for (const RVTemplate *created : templates)
        EXPECT_TRUE(created->explicitProductTypes().isEmpty());
    templates.deleteEntriesAndClear();
}
