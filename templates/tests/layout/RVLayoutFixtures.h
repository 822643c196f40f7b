#pragma once

#include "foto/cache/RVFotoAccess.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "templates/model/RVTemplate.h"
#include "templates/registry/RVTemplateRegistry.h"
#include "templates/registry/RVTemplateRegistryWatcher.h"
#include "templates/tests/areas/RVTestAreaDefinition.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

/*
 * Layout templates for the layout tests, built with the model's setters: photo areas in
 * portrait (tall and narrow) or landscape, texts, clip art, inclined photos and
 * subcategories, for normal pages of one product. A set registers its layouts and takes them
 * out of the registry again when it goes.
 */
namespace RVLayoutFixtures {

inline RVProductContext product()
{
    return RVProductContext(RVProductType(QStringLiteral("ALB7")));
}

/// What a layout holds; built in a chain: Shape(2, 1).withTexts(1).unmarked().
struct Shape
{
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

    int portrait;
    int landscape;
    int texts = 0;
    int cliparts = 0;
    int inclined = 0;
    bool panorama = false;
    QStringList categories;
    bool assistant = true;
};

inline void addArea(RVTemplate &theTemplate, RVAreaTypeEnum theType, const QRectF &theRect, int theRotation = 0)
{
    theTemplate.addAreaDefinition(
        new RVTestAreaDefinition(theType, theRect, theRotation, true, AREA_POSITION_ANYWHERE, QSizeF(1, 1)));
}

inline std::unique_ptr<RVTemplate> makeLayout(const QString &theName, const Shape &theShape)
{
    auto result = std::make_unique<RVTemplate>();
    result->setJigType(JIG_TYPE_LAYOUT);
    result->setName(theName);
    result->setProductContextGroup(RVProductContextsGroup(product()));
    result->setPageConstraint(RVPageConstraint(RVPageType(PAGE_TYPE_NORMAL), RVPageAlignment(0)));
    result->setThematicCategories(RVThematicCategorySet(theShape.categories), CATEGORY_TYPE_THEMATIC);
    result->setUsableByAssistent(theShape.assistant);
    // Photo areas of 3:4 or 4:3 on the page, whatever its width-to-height ratio, in a grid
    // over the upper part of the page, apart from one another and from the texts and clip art
    // below: overlapping areas would count as inclined.
    const double factor = result->constraints().defaultWidthHeightRatio();
    const int photos = theShape.portrait + theShape.landscape;
    const int columns = std::max(1, int(std::ceil(std::sqrt(double(photos)))));
    const double cell = 0.8 / columns;
    for (int i = 0; i < photos; ++i) {
        // Each photo area a little smaller than the one before, so that sizes are distinct.
        const double size = cell * 0.9 * (1.0 - 0.05 * i);
        const QPointF corner((i % columns) * cell, (i / columns) * cell);
        QSizeF area;
        if (i < theShape.portrait) {
            const double height = size * std::min(1.0, factor / 0.75);
            area = QSizeF(height * 0.75 / factor, height);
        } else {
            const double ratio = theShape.panorama && i == theShape.portrait ? 0.3 : 0.75;
            const double width = size * std::min(1.0, 1.0 / (ratio * factor));
            area = QSizeF(width, width * ratio * factor);
        }
        addArea(*result, IMAGEAREA, QRectF(corner, area), i < theShape.inclined ? 10 : 0);
    }
    for (int i = 0; i < theShape.texts; ++i)
        addArea(*result, TEXTAREA, QRectF(0.05 + 0.3 * i, 0.82, 0.25, 0.05));
    for (int i = 0; i < theShape.cliparts; ++i)
        addArea(*result, CLIPARTAREA, QRectF(0.05 + 0.1 * i, 0.92, 0.05, 0.05));
    result->enableAreaDefinitions();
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
        myLayouts.push_back(makeLayout(theName, theShape));
        RVTemplateRegistry::instance()->insertTemplate(myLayouts.back().get(), true, false);
        return myLayouts.back().get();
    }

private:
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
