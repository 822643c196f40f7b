/*
 * Background areas refer to templates by name, and these tests follow such a name from the XML
 * through the registry to a template pointer and back into XML. The fixture registers three
 * templates, read() parses a background element around given children, and references() turns what
 * an area writes into sorted text. The templates must be registered before read() runs, because
 * the area looks its names up while it is built.
 */
#include "templates/areas/RVTemplateAreaDefinitionBackground.h"

#include "templates/model/RVTemplate.h"
#include "templates/registry/RVTemplateRegistry.h"
#include "templates/tests/areas/RVAreaElements.h"

#include <gtest/gtest.h>

namespace {
// A few templates in the registry for the names the areas look up.
class RVTemplateAreaDefinitionBackgroundTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char *const names[] = {"Wiese", "Maske", "Sterne"};
        for (int i = 0; i < 3; ++i) {
            myTemplates[i].setName(QString::fromLatin1(names[i]));
            RVTemplateRegistry::instance()->insertTemplate(&myTemplates[i], true, false);
        }
    }
    void TearDown() override { RVTemplateRegistry::instance()->clear(); }

    // The constructor gets no page size, unlike the other area kinds, so the rectangle stays in
    // the numbers of the XML.
    static RVTemplateAreaDefinitionBackground read(const QString &theChildren)
    {
        QDomDocument document;
        EXPECT_TRUE(document.setContent(
            QStringLiteral(R"(<backgroundarea left="0" top="0" right="2000" bottom="1000">%1</backgroundarea>)")
                .arg(theChildren)));
        return RVTemplateAreaDefinitionBackground(document.documentElement());
    }

    /// The "templateref" children written, as "type = name", sorted.
    static QStringList references(const RVTemplateAreaDefinitionBackground &theArea)
    {
        // Sorting makes the result independent of the order in which the layers are written. A
        // reference without a type yields a line that starts with " = ".
        QStringList result;
        const QDomElement element = RVAreaElements::written(theArea, QSizeF(1, 1));
        for (QDomElement e = element.firstChildElement(QStringLiteral("templateref")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("templateref")))
            result.append(e.attribute(QStringLiteral("type")) + QStringLiteral(" = ") + e.text());
        result.sort();
        return result;
    }

    // The registry holds pointers into this array, so TearDown() empties it before the fixture and
    // its templates are destroyed. The indices follow the names: 0 Wiese, 1 Maske, 2 Sterne.
    RVTemplate myTemplates[3];
};
} // namespace

TEST_F(RVTemplateAreaDefinitionBackgroundTest, LayersByNameLaterEntriesWin)
{
    // Six elements make five entries: the second background reference replaces Sterne by Wiese.
    // The type is matched without regard to case, the element's own name does not matter, and a
    // missing type counts as TEMPLATE_CONTENT_NONE.
    const RVTemplateAreaDefinitionBackground area = read(QStringLiteral(
        R"(<templateref type="TEMPLATE_CONTENT_BACKGROUND">Sterne</templateref>)"
        R"(<templateref type="template_content_foreground_mask">Maske</templateref>)"
        R"(<other type="TEMPLATE_CONTENT_0, TEMPLATE_CONTENT_1">Sterne</other>)"
        R"(<templateref type="TEMPLATE_CONTENT_BACKGROUND">Wiese</templateref>)"
        R"(<templateref type="TEMPLATE_FRAME">Unbekannt</templateref><templateref>Maske</templateref>)"));
    const RVTemplateLayerTypeHash layers = area.templates();
    EXPECT_EQ(layers.size(), 5);
    EXPECT_EQ(layers.value(TEMPLATE_CONTENT_BACKGROUND), &myTemplates[0]);
    EXPECT_EQ(layers.value(TEMPLATE_CONTENT_FOREGROUND_MASK), &myTemplates[1]);
    // Two types in one attribute form a single combined key, here 48, and not two entries.
    EXPECT_EQ(layers.value(RVTemplateLayerType(48)), &myTemplates[2]);
    EXPECT_EQ(layers.value(TEMPLATE_CONTENT_NONE), &myTemplates[1]);
    // An unknown name stays as an entry without template, and is not written.
    ASSERT_TRUE(layers.contains(TEMPLATE_FRAME));
    // value() returns null for a missing key too, so this says something only after the contains()
    // check.
    EXPECT_EQ(layers.value(TEMPLATE_FRAME), nullptr);
    EXPECT_EQ(references(area),
              QStringList({QStringLiteral(" = ") + myTemplates[1].uniqueName(),
                           "TEMPLATE_CONTENT_0,TEMPLATE_CONTENT_1 = " + myTemplates[2].uniqueName(),
                           "TEMPLATE_CONTENT_BACKGROUND = " + myTemplates[0].uniqueName(),
                           "TEMPLATE_CONTENT_FOREGROUND_MASK = " + myTemplates[1].uniqueName()}));
    // What was written names the same templates again.
    EXPECT_TRUE(RVTemplateAreaDefinitionBackground(RVAreaElements::written(area, QSizeF(1, 1))).templates() == [&] {
        // The unresolved frame entry was not written, so it cannot come back and has to leave the
        // expected hash.
        RVTemplateLayerTypeHash known = layers;
        known.remove(TEMPLATE_FRAME);
        return known;
    }());
}

TEST_F(RVTemplateAreaDefinitionBackgroundTest, NeverMirroredNeverScaledOnReading)
{
    const RVTemplateAreaDefinitionBackground area =
        read(QStringLiteral(R"(<templateref type="TEMPLATE_CONTENT_BACKGROUND">Wiese</templateref>)"));
    EXPECT_EQ(area.rect(), QRectF(0, 0, 2000, 1000));
    for (const RVTemplateMirrorRule rule : {MIRROR_NONE, MIRROR_X_AXIS, MIRROR_BOTH, MIRROR_BOTH_NO_ROTATE}) {
        std::unique_ptr<RVTemplateAreaDefinition> clone(area.clone(rule));
        EXPECT_TRUE(static_cast<RVTemplateAreaDefinitionBackground &>(*clone) == area) << rule;
    }
    // The same rectangle with another template for the layer must not compare equal.
    RVTemplateLayerTypeHash other;
    other.insert(TEMPLATE_CONTENT_BACKGROUND, &myTemplates[1]);
    EXPECT_FALSE(RVTemplateAreaDefinitionBackground(
                     RVAreaDescription(area.rotatedRect(), true, RVAreaDecoration(), IMAGE_FX_NONE), other) == area);

    const RVTemplateAreaDefinitionBackground unknown =
        read(QStringLiteral(R"(<templateref type="TEMPLATE_CONTENT_BACKGROUND">Unbekannt</templateref>)"));
    // An area whose sole name is unknown writes no reference, just like a default-constructed one.
    EXPECT_EQ(references(unknown), QStringList());
    EXPECT_EQ(references(RVTemplateAreaDefinitionBackground()), QStringList());
}
