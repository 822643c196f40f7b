#include "pricelistdialog/names/RVProductTypeToBindingNameMap.h"
#include "pricelistdialog/names/RVProductTypeToShapeMap.h"
#include "pricelistdialog/names/RVShapeToNameMap.h"
#include "productproperties/values/RVBinding.h"

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

/// Marks every text of the context QObject, so that a test sees what was translated.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *theContext, const char *theSource, const char *, int) const override
    {
        if (qstrcmp(theContext, "QObject") == 0 || qstrcmp(theContext, "RVHumanReadable") == 0)
            return QStringLiteral("[%1]").arg(QString::fromUtf8(theSource));
        return QString();
    }
    bool isEmpty() const override { return false; }
};

TEST(RVPhotoBookNamesTest, TheProductRangeTables)
{
    const RVProductTypeToShapeMap shapes;
    const RVShapeToNameMap names;
    const RVProductTypeToBindingNameMap bindings;
    EXPECT_EQ(shapes.size(), 47);
    EXPECT_EQ(bindings.size(), 47);
    EXPECT_EQ(names.size(), 14);
    EXPECT_EQ(QSet<RVProductTypeEnum>(shapes.keyBegin(), shapes.keyEnd()),
              QSet<RVProductTypeEnum>(bindings.keyBegin(), bindings.keyEnd()));
    // Shapes 6, 8 and 10 are named but no type has them.
    for (const RVFotoBookShape shape : shapes) {
        EXPECT_FALSE(shape == 6 || shape == 8 || shape == 10 || shape == FOTO_BOOK_SHAPE_NONE);
        EXPECT_FALSE(names.value(shape).isEmpty());
    }
    for (const QString &binding : bindings)
        EXPECT_FALSE(binding.isEmpty());
    EXPECT_TRUE(names.value(FOTO_BOOK_SHAPE_NONE).isEmpty());

    // A type outside the table: shape 0, no binding name.
    EXPECT_EQ(shapes.value(RVProductTypeEnum(16), FOTO_BOOK_SHAPE_NONE), FOTO_BOOK_SHAPE_NONE);
    EXPECT_TRUE(bindings.value(RVProductTypeEnum(16)).isEmpty());
    EXPECT_TRUE(names.value(RVFotoBookShape(14)).isEmpty());
}

TEST(RVPhotoBookNamesTest, FinishPatternsAreTranslatedBeforeTheBindingIsPutIn)
{
    const RVPhotoBookShapeData::ShapeName shapeRows[] = {{RVFotoBookShape(3), "Buch Hoch"}};
    const RVPhotoBookShapeData::Book bookRows[] = {{6, RVFotoBookShape(3), BINDING_HARDCOVER, nullptr},
                                                   {7, RVFotoBookShape(3), BINDING_SOFTCOVER, "%1 Premium-Matt"}};
    const QString hardcover = RVBinding(BINDING_HARDCOVER).humanReadableName();
    const QString softcover = RVBinding(BINDING_SOFTCOVER).humanReadableName();
    {
        const RVProductTypeToBindingNameMap bindings(std::begin(bookRows), std::end(bookRows));
        EXPECT_EQ(bindings.value(RVProductTypeEnum(6)), hardcover);
        EXPECT_EQ(bindings.value(RVProductTypeEnum(7)), softcover + QStringLiteral(" Premium-Matt"));
        EXPECT_EQ(RVProductTypeToShapeMap(std::begin(bookRows), std::end(bookRows)).value(RVProductTypeEnum(7)), 3);
    }

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const RVProductTypeToBindingNameMap bindings(std::begin(bookRows), std::end(bookRows));
    const RVShapeToNameMap names(std::begin(shapeRows), std::end(shapeRows));
    const QString markedSoftcover = RVBinding(BINDING_SOFTCOVER).humanReadableName();
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(names.value(RVFotoBookShape(3)), QStringLiteral("[Buch Hoch]"));
    EXPECT_EQ(bindings.value(RVProductTypeEnum(7)), QStringLiteral("[%1 Premium-Matt]").arg(markedSoftcover));
}

} // namespace
