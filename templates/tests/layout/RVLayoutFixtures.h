#pragma once

#include "foto/cache/RVFotoAccess.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "templates/model/RVTemplate.h"
#include "templates/registry/RVTemplateRegistry.h"
#include "templates/registry/RVTemplateRegistryWatcher.h"
#include "templates/tests/readers/RVReadTemplateFile.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDateTime>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

/*
 * Layout templates for the layout tests, read by the loading job from XML2 files (the old
 * format cannot say that a layout is not for the assistant): photo areas in portrait (tall
 * and narrow) or landscape, texts, clip art, inclined photos and subcategories, for normal
 * pages of one product. A set registers its layouts and takes them out of the registry again
 * when it goes.
 */
namespace RVLayoutFixtures {

inline RVProductContext product()
{
    return RVProductContext(RVProductType(QStringLiteral("ALB7")));
}

/// The side of a fixture page in file units: areas are placed to a ten-thousandth of the page.
const int PAGE_UNITS = 10000;

/// What a layout holds; built in a chain: Shape(2, 1).withTexts(1).unmarked().
struct Shape
{
    struct Area
    {
        RVAreaTypeEnum type;
        QRectF rect;
    };

    Shape(int thePortrait = 0, int theLandscape = 0)
        : portrait(thePortrait)
        , landscape(theLandscape)
    {
    }
    Shape &withTexts(int theCount) { return texts = theCount, *this; }
    Shape &withCliparts(int theCount) { return cliparts = theCount, *this; }
    Shape &withInclined(int theCount) { return inclined = theCount, *this; }
    /// The first landscape area far wider than 16:9.
    Shape &withPanorama() { return panorama = true, *this; }
    Shape &in(const QStringList &theCategories) { return categories = theCategories, *this; }
    Shape &unmarked() { return assistant = false, *this; }
    /// An example layout of its subcategories.
    Shape &asExample() { return example = true, *this; }
    Shape &asUserLayout() { return userLayout = true, *this; }
    /// One more area where the test puts it, in fractions of the page, after the others.
    Shape &withArea(RVAreaTypeEnum theType, const QRectF &theRect)
    {
        return areas.push_back({theType, theRect}), *this;
    }

    int portrait;
    int landscape;
    int texts = 0;
    int cliparts = 0;
    int inclined = 0;
    bool panorama = false;
    QStringList categories;
    bool assistant = true;
    bool example = false;
    bool userLayout = false;
    std::vector<Area> areas;
};

/// The areas of theShape on a page of theFactor (width by height).
inline std::vector<Shape::Area> areasOf(const Shape &theShape, double theFactor)
{
    // Photo areas of 3:4 or 4:3 on the page, whatever its width-to-height ratio, in a grid
    // over the upper part of the page, apart from one another and from the texts and clip art
    // below: overlapping areas would count as inclined.
    std::vector<Shape::Area> result;
    const int photos = theShape.portrait + theShape.landscape;
    const int columns = std::max(1, int(std::ceil(std::sqrt(double(photos)))));
    const double cell = 0.8 / columns;
    for (int i = 0; i < photos; ++i) {
        // Each photo area a little smaller than the one before, so that sizes are distinct.
        const double size = cell * 0.9 * (1.0 - 0.05 * i);
        const QPointF corner((i % columns) * cell, (i / columns) * cell);
        QSizeF area;
        if (i < theShape.portrait) {
            const double height = size * std::min(1.0, theFactor / 0.75);
            area = QSizeF(height * 0.75 / theFactor, height);
        } else {
            const double ratio = theShape.panorama && i == theShape.portrait ? 0.3 : 0.75;
            const double width = size * std::min(1.0, 1.0 / (ratio * theFactor));
            area = QSizeF(width, width * ratio * theFactor);
        }
        result.push_back({IMAGEAREA, QRectF(corner, area)});
    }
    for (int i = 0; i < theShape.texts; ++i)
        result.push_back({TEXTAREA, QRectF(0.05 + 0.3 * i, 0.82, 0.25, 0.05)});
    for (int i = 0; i < theShape.cliparts; ++i)
        result.push_back({CLIPARTAREA, QRectF(0.05 + 0.1 * i, 0.92, 0.05, 0.05)});
    result.insert(result.end(), theShape.areas.begin(), theShape.areas.end());
    return result;
}

inline QString yesNo(bool theValue)
{
    return theValue ? QStringLiteral("yes") : QStringLiteral("no");
}

/// The XML2 template element of theShape named theName, for the normal pages of product().
inline QString templateElement(const QString &theName, const Shape &theShape)
{
    QString filter =
        QStringLiteral("<product>%1</product><pagetype>normal</pagetype>").arg(product().productType().productName());
    if (product().theme().isValid())
        filter += QStringLiteral("<theme>%1</theme>").arg(product().themeId());
    for (const QString &category : theShape.categories)
        filter += QStringLiteral("<subcategory>%1</subcategory>").arg(category);
    QString areas;
    int photo = 0;
    for (const Shape::Area &area : areasOf(theShape, product().widthByHeight())) {
        const QRect units = QRectF(area.rect.x() * PAGE_UNITS, area.rect.y() * PAGE_UNITS,
                                   area.rect.width() * PAGE_UNITS, area.rect.height() * PAGE_UNITS)
                                .toRect();
        const bool inclined = area.type == IMAGEAREA && photo++ < theShape.inclined;
        areas += QStringLiteral("<%1 left=\"%2\" top=\"%3\" right=\"%4\" bottom=\"%5\" rotation=\"%6\"/>")
                     .arg(RVAreaType(area.type).encode().toLower())
                     .arg(units.left())
                     .arg(units.top())
                     .arg(units.left() + units.width())
                     .arg(units.top() + units.height())
                     .arg(inclined ? 10 : 0);
    }
    return QStringLiteral("<template name=\"%1\" usableByAssistant=\"%2\" example=\"%3\" isUserLayout=\"%4\">"
                          "<filter>%5</filter><layout width=\"%6\" height=\"%6\">%7</layout></template>")
        .arg(theName.toHtmlEscaped(), yesNo(theShape.assistant), yesNo(theShape.example), yesNo(theShape.userLayout),
             filter, QString::number(PAGE_UNITS), areas);
}

/// The layout of theShape, written to a file of its own in theTree and read by the loading job.
inline std::unique_ptr<RVTemplate> readLayout(const RVTestTree &theTree, const QString &theName, const Shape &theShape)
{
    static std::atomic<int> theFiles {0};
    const QString path = theTree.write(
        QStringLiteral("layouts/layout%1.xml").arg(++theFiles),
        (QStringLiteral("<templates2>") + templateElement(theName, theShape) + QStringLiteral("</templates2>"))
            .toUtf8());
    const QList<RVTemplate *> read = rvReadTemplateFile(path);
    EXPECT_EQ(read.size(), 1) << theName.toStdString();
    std::unique_ptr<RVTemplate> result(read.value(0));
    for (int i = 1; i < read.size(); ++i)
        delete read.at(i);
    if (result) {
        // The areas were placed for the product's page: the layout must see the same page.
        EXPECT_DOUBLE_EQ(result->constraints().defaultWidthHeightRatio(), product().widthByHeight())
            << theName.toStdString();
    }
    return result;
}

/// Layouts registered for as long as the set lives. Distributors cached before or during its
/// life are retired on both ends, as after a reload, so that none outlives the layouts it holds.
class RVLayoutSet
{
public:
    RVLayoutSet() { emit RVTemplateRegistryWatcher::instance()->templatesReloaded(); }
    RVLayoutSet(const RVLayoutSet &) = delete;
    RVLayoutSet &operator=(const RVLayoutSet &) = delete;
    ~RVLayoutSet()
    {
        RVTemplateRegistry::instance()->clear();
        emit RVTemplateRegistryWatcher::instance()->templatesReloaded();
    }

    RVTemplate *add(const QString &theName, const Shape &theShape)
    {
        std::unique_ptr<RVTemplate> layout = readLayout(myTree, theName, theShape);
        if (!layout)
            return nullptr;
        EXPECT_TRUE(RVTemplateRegistry::instance()->insertTemplate(layout.get(), true, false)) << theName.toStdString();
        myLayouts.push_back(std::move(layout));
        return myLayouts.back().get();
    }

private:
    RVTestTree myTree;
    std::vector<std::unique_ptr<RVTemplate>> myLayouts;
};

/// A photo that exists only in the caches: its size and rating are what the test says.
inline RVFoto fakeFoto(const QString &theName, const QSize &theSize, int theRating = 0)
{
    const RVFoto result(RVFotoKeyFileInfo(QStringLiteral("/nonexistent/") + theName, RVVideoFrameDescriptor()));
    RVFotoMetaData metaData;
    metaData.setPictureTaken(QDateTime(QDate(2024, 1, 1), QTime(12, 0)));
    metaData.setPreferredSize(theSize);
    metaData.setAdobeRating(theRating);
    RVFotoAccess::storeMetaData(result, metaData, RVBackgroundJobPriorityNormal);
    return result;
}

inline RVFoto portraitFoto(const QString &theName, int theRating = 0)
{
    return fakeFoto(theName, QSize(20, 30), theRating);
}

inline RVFoto landscapeFoto(const QString &theName, int theRating = 0)
{
    return fakeFoto(theName, QSize(30, 20), theRating);
}

} // namespace RVLayoutFixtures
