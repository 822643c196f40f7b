/*
 * Checks how a reader turns a filter element into the constraints and categories of a template,
 * and how it recognises a calendar example. A reader is built with an optional common filter, and
 * readFilter then merges that filter with the template's own. Page and product constraints are
 * compared as XML text, against a template whose group and page constraint were set by hand.
 * Master mode is a process-wide setting, so the test that turns it on has to turn it off again.
 */
#include "templates/readers/RVTemplateFactoryXMLAbstract.h"

#include "modelbase/config/RVConfigGeneral.h"
#include "productproperties/pages/RVPageConstraint.h"
#include "productproperties/themes/RVThemeFactory.h"
#include "templates/model/RVTemplate.h"
#include "templates/readers/RVSVGMetaData.h"
#include "templates/tests/areas/RVAreaElements.h"
#include "testsupport/RVMessageCapture.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {
// A null text gives a null element, which stands for a reader without a common filter. The
// document belongs to the caller because the returned element refers into its tree and is used
// after this function has returned. A parse error is reported with EXPECT, since ASSERT only works
// in functions that return nothing.
QDomElement filterFrom(QDomDocument &theDocument, const char *theText)
{
    if (!theText)
        return QDomElement();
    EXPECT_TRUE(theDocument.setContent(QString::fromUtf8(theText))) << theText;
    return theDocument.documentElement();
}

/// The product context group and page constraint as they are written.
QString constraintsXml(const RVTemplate &theTemplate)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("c"));
    document.appendChild(element);
    // The constraints need an element to write into, so the "c" root serves as a neutral container
    // that is the same for both sides of a comparison.
    theTemplate.constraints().toXml(element);
    return document.toString();
}

/// The enriched common codes followed by the enriched template codes.
RVProductTypeList products(const QStringList &theCommon, const QStringList &theTemplate = QStringList())
{
    // Each list is enriched on its own and the common products come first. The expected group is
    // compared as text, so this order has to match the one that readFilter produces.
    RVProductTypeList result(RVSVGMetaData::enrichProductNamesList(theCommon));
    result.append(RVProductTypeList(RVSVGMetaData::enrichProductNamesList(theTemplate)));
    return result;
}
} // namespace

TEST(RVTemplateFactoryXMLAbstractTest, TemplateFilterMergedWithTheCommonFilter)
{
    const QString theme = QStringLiteral("weihnachten");
    // Each row gives the two filters and the merged result. The target 268 comes from one filter
    // with two type elements, one of them a comma-separated list. For the alignment, "top,left"
    // gives 17, the unknown word "sideways" gives 1, and a filter without the element gives 0. In
    // the last row the page types of both filters are joined, while the alignment 2 comes from the
    // common filter alone.
    const struct
    {
        const char *myCommon;
        const char *myFilter;
        RVProductTypeList myProducts;
        RVThemeList myThemes;
        RVOrientationEnum myOrientation;
        int myTarget;
        RVPageTypeEnum myPageType;
        int myAlignment;
    } CASES[] = {
        // No orientation rule: every orientation.
        {nullptr, "<filter/>", RVProductTypeList(), RVThemeList(), ORIENTATION_ANY, 0, PAGE_TYPE_NONE, 0},
        {nullptr, "<filter><type>fotobook, calendar</type><type>Gift</type></filter>", RVProductTypeList(),
         RVThemeList(), ORIENTATION_ANY, 268, PAGE_TYPE_NONE, 0},
        {nullptr, "<filter><intendetAlignment>top,left</intendetAlignment></filter>", RVProductTypeList(),
         RVThemeList(), ORIENTATION_ANY, 0, PAGE_TYPE_NONE, 17},
        {nullptr, "<filter><intendetAlignment>sideways</intendetAlignment></filter>", RVProductTypeList(),
         RVThemeList(), ORIENTATION_ANY, 0, PAGE_TYPE_NONE, 1},
        // The common filter does not take themes; a template filter does. Tags in any case.
        {"<filter><theme>weihnachten</theme><PRODUCT>20x30AGP</PRODUCT></filter>",
         "<filter><Theme>weihnachten</Theme><orientation>portrait</orientation><product>30x45AGP</product></filter>",
         products({"20x30AGP"}, {"30x45AGP"}), RVThemeList(RVThemeFactory::instance()->findTheme(theme)),
         ORIENTATION_PORTRAIT, 0, PAGE_TYPE_NONE, 0},
        // Without products of its own a template keeps exactly the common ones.
        {"<filter><Product>20x30AGP</Product><pagetype>cover</pagetype><intendetAlignment>right</intendetAlignment>"
         "</filter>",
         "<filter><pagetype>normal</pagetype></filter>", products({"20x30AGP"}), RVThemeList(), ORIENTATION_ANY, 0,
         RVPageTypeEnum(PAGE_TYPE_COVER | PAGE_TYPE_NORMAL), 2},
    };
    // Each row gets its own documents, reader and templates, so nothing read for one row can reach
    // the next.
    for (const auto &c : CASES) {
        QDomDocument common, filter;
        const RVTemplateFactoryXMLAbstract reader(filterFrom(common, c.myCommon));
        RVTemplate read, expected;
        reader.readFilter(&read, filterFrom(filter, c.myFilter));
        // The expected group is built by the same reader, so a difference points to what
        // readFilter collected from the elements and not to how a group is put together.
        expected.setProductContextGroup(reader.buildProductContextGroup(
            c.myProducts, c.myThemes, RVOrientation(c.myOrientation), RVTemplateTarget(c.myTarget)));
        expected.setPageConstraint(RVPageConstraint(RVPageType(c.myPageType), RVPageAlignment(c.myAlignment)));
        EXPECT_EQ(constraintsXml(read), constraintsXml(expected)) << c.myFilter;
    }
}

TEST(RVTemplateFactoryXMLAbstractTest, SubCategoriesAndMasterMode)
{
    QDomDocument common, filter, empty;
    // The empty subcategory must not become a category: the expected names are only "Sommer" from
    // this filter and "Strand" from the template's own.
    const RVTemplateFactoryXMLAbstract reader(filterFrom(
        common, "<filter><subcategory>Sommer</subcategory><subcategory></subcategory><type>x</type></filter>"));
    RVTemplate read;
    reader.readFilter(&read, filterFrom(filter, "<filter><subcategory>Strand</subcategory></filter>"));
    QStringList names;
    for (const RVThematicCategory &category : read.thematicCategories(CATEGORY_TYPE_THEMATIC))
        names << category.name();
    // Sorting keeps the comparison independent of the order in which the categories are iterated.
    names.sort();
    EXPECT_EQ(names, QStringList({"Sommer", "Strand"}));

    const RVTemplateFactoryXMLAbstract none;
    RVTemplate plain, master;
    none.readFilter(&plain, filterFrom(empty, "<filter/>"));
    EXPECT_TRUE(plain.thematicCategories(CATEGORY_TYPE_THEMATIC).isEmpty());
    // The mode is on for just this one read. It is switched back before the ASSERT below, which
    // would leave the test early and let the mode leak into later tests.
    RVConfigGeneral::instance()->setRunInMasterMode(true);
    none.readFilter(&master, filterFrom(empty, "<filter/>"));
    RVConfigGeneral::instance()->setRunInMasterMode(false);
    // Outside master mode a filter without subcategories leaves the template without a thematic
    // category; in master mode the same filter yields the single category "Sonstige".
    const RVThematicCategorySet categories = master.thematicCategories(CATEGORY_TYPE_THEMATIC);
    ASSERT_EQ(categories.size(), 1);
    EXPECT_EQ(categories.begin()->name(), QStringLiteral("Sonstige"));
}

TEST(RVTemplateFactoryXMLAbstractTest, EachFilterStartsFromTheCommonFilter)
{
    QDomDocument common, first, second;
    const RVTemplateFactoryXMLAbstract reader(filterFrom(common, "<filter><product>20x30AGP</product></filter>"));
    RVTemplate twice, once;
    reader.readFilter(&twice,
                      filterFrom(first,
                                 "<filter><product>30x45AGP</product><pagetype>cover</pagetype>"
                                 "<subcategory>A</subcategory></filter>"));
    // The second read into the same template must replace the product 30x45AGP, the cover page
    // type and the category "A" of the first one. The result has to equal a fresh template that
    // has read only the second filter.
    reader.readFilter(&twice, filterFrom(second, "<filter><pagetype>normal</pagetype></filter>"));
    reader.readFilter(&once, second.documentElement());
    EXPECT_EQ(constraintsXml(twice), constraintsXml(once));
    EXPECT_TRUE(twice.thematicCategories(CATEGORY_TYPE_THEMATIC).isEmpty());
}

TEST(RVTemplateFactoryXMLAbstractTest, CalendarExample)
{
    const char *calendarium = "<calendariumarea left=\"0\" top=\"0\" right=\"500\" bottom=\"500\"/>";
    const char *photo = "<imagearea left=\"500\" top=\"0\" right=\"1000\" bottom=\"500\"/>";
    // On a normal page the calendarium needs exactly one photo beside it: one gives true, two give
    // false, and a photo alone gives false. On a cover the calendarium is enough, unless the
    // template is bound to a product such as 20x30AGP.
    const struct
    {
        RVPageTypeEnum myPageType;
        const char *myProduct;
        QStringList myAreas;
        bool myExample;
    } CASES[] = {
        {PAGE_TYPE_NORMAL, nullptr, {calendarium, photo}, true},
        {PAGE_TYPE_NORMAL, nullptr, {calendarium, photo, photo}, false},
        {PAGE_TYPE_NORMAL, nullptr, {photo}, false},
        // A template for every product is one for the calendar, too.
        {PAGE_TYPE_COVER, nullptr, {calendarium}, true},
        {PAGE_TYPE_COVER, "20x30AGP", {calendarium}, false},
        {PAGE_TYPE_COVER, "CAL13", {calendarium}, true},
    };
    const RVTemplateFactoryXMLAbstract reader;
    for (const auto &c : CASES) {
        RVTemplate created;
        created.setPageConstraint(RVPageConstraint(RVPageType(c.myPageType), RVPageAlignment(0)));
        // Without a product the template keeps its default product context, which the row's
        // comment describes as fitting every product.
        if (c.myProduct)
            created.setProductContextGroup(RVProductContextsGroup(
                RVProductTypeList(QStringList(QLatin1String(c.myProduct))), RVThemeList(RVTheme::voidTheme())));
        for (const QString &text : c.myAreas) {
            QDomDocument document;
            ASSERT_TRUE(document.setContent(text));
            // The areas are read against a size of 1000 by 500, so the calendarium from 0 to 500
            // fills the left half and the photo from 500 to 1000 the right half. release() hands
            // the area over to the template.
            created.addAreaDefinition(RVAreaElements::read(document.documentElement(), QSizeF(1000, 500)).release());
        }
        created.enableAreaDefinitions();
        EXPECT_EQ(reader.isCalendarExample(&created), c.myExample) << c.myAreas.join(' ').toStdString();
    }
}
