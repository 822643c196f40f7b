#include "templates/registry/RVTemplateRegistry.h"

#include "templates/model/RVTemplate.h"

#include <gtest/gtest.h>

TEST(RVTemplateRegistry, FindsRegisteredTemplatesByNameOrUniqueName)
{
    RVTemplateRegistry *registry = RVTemplateRegistry::instance();
    RVTemplate first, second;
    first.setName(QStringLiteral("Herbst"));
    second.setName(QStringLiteral("Herbst"));
    second.setPDFFile(QStringLiteral("b.pdf"));
    EXPECT_EQ(registry->findTemplateByName(QStringLiteral("Herbst")), nullptr);
    registry->addTemplate(&first);
    registry->addTemplate(&second);
    registry->addTemplate(&first);
    registry->addTemplate(nullptr);
    EXPECT_EQ(registry->findTemplateByName(QStringLiteral("Herbst")), &first) << "the first registered wins";
    EXPECT_EQ(registry->findTemplateByName(second.uniqueName()), &second);
    EXPECT_EQ(registry->findTemplateByName(QStringLiteral("herbst")), nullptr);
    registry->removeTemplate(&first);
    EXPECT_EQ(registry->findTemplateByName(QStringLiteral("Herbst")), &second);
    registry->removeTemplate(&second);
    EXPECT_EQ(registry->findTemplateByName(second.uniqueName()), nullptr);
}
