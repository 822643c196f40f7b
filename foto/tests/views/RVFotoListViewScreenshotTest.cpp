/*
 * Fills one model with copied and generated photos, shows it in an icon-mode view, and checks the
 * direction of the thumbnails as well as each sort order. The thumbnails are loaded before the
 * model receives the photos, so the decorations and grabs come from filled caches. One model and
 * one view serve all three sorts, so each sort starts from the order that the sort before it left
 * behind.
 */
#include "foto/tests/views/RVFotoViewsFixture.h"
#include "foto/views/RVFotoListModel.h"
#include "foto/views/RVFotoListView.h"
#include "testsupport/RVStagedResources.h"

#include <QDir>

namespace {

/*
 * Copies of the real photos, and generated ones named for the number-aware order, in an
 * icon-mode view sorted three ways; each grab is written as a PNG to look at.
 */
class RVFotoListViewScreenshotTest : public RVFotoViewsFixture
{
protected:
    // The folder becomes a name prefix, so equal names from two folders cannot collide: "gps"
    // gives "gps_x.jpg", and the root folder, an empty string, gives "_x.jpg". The test relies on
    // the resulting "orientation_" prefix to find the pictures whose direction it checks.
    RVFotoList copies()
    {
        RVFotoList fotos;
        const QDir source(RVTestEnvironment::photoPath());
        for (const QString &folder : {QString(), QStringLiteral("gps"), QStringLiteral("orientation"),
                                      QStringLiteral("tiff"), QStringLiteral("invalid")}) {
            const QDir dir(source.filePath(folder));
            for (const QString &name : dir.entryList({"*.jpg", "*.tiff"}, QDir::Files, QDir::Name)) {
                // Each photo returned here must yield a thumbnail, since the test stops at the
                // first null one.
                if (name != QLatin1String("corrupted.jpg"))
                    fotos << fotoAt(myTree.copyPhoto(QDir(folder).filePath(name).remove(QRegExp("^\\./")),
                                                     QStringLiteral("%1_%2").arg(folder, name)));
            }
        }
        // With the loop below, a2 gets 1 January and rating 1, a10 gets 2 January and rating 3,
        // and B1 gets 3 January and rating 5. Descending rating is therefore the reverse of the
        // expected name order.
        const QStringList numbered {QStringLiteral("a2.jpg"), QStringLiteral("a10.jpg"), QStringLiteral("B1.jpg")};
        for (int i = 0; i < numbered.size(); ++i)
            fotos << camera(QStringLiteral("_") + numbered.at(i), QDateTime(QDate(2001, 1, 1 + i), QTime(12, 0)),
                            1 + 2 * i);
        fotos << picture(QStringLiteral("_quer.png"), QSize(120, 60), Qt::darkRed)
              << picture(QStringLiteral("_hoch.png"), QSize(60, 120), Qt::darkBlue);
        return fotos;
    }
};

QString nameOf(const RVFoto &theFoto)
{
    return QFileInfo(theFoto.url().toLocalFile()).fileName();
}

TEST_F(RVFotoListViewScreenshotTest, SortedThumbnailsInIconMode)
{
    RVStagedResources resources;
    const RVFotoList fotos = copies();
    // A folder that is missing or empty adds nothing and raises no error in copies(), so this
    // lower bound is what notices absent photos.
    ASSERT_GE(fotos.size(), 38);
    for (const RVFoto &foto : fotos)
        loadThumbnail(foto);

    RVFotoListModel model;
    model.insert(fotos);
    RVFotoListView view;
    view.setModel(&model);
    view.changeToIconMode(true);
    view.setSpacing(7);
    view.resize(1100, 1300);
    view.show();
    view.setGridColumnCount(7);

    // Upright thumbnails: every picture of the orientation set lies as its name says.
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString name = nameOf(model.foto(row));
        const QImage thumbnail = model.data(model.index(row, 0), Qt::DecorationRole).value<QImage>();
        ASSERT_FALSE(thumbnail.isNull()) << name.toStdString();
        if (name.startsWith(QLatin1String("orientation_landscape")) || name == QLatin1String("_quer.png")) {
            EXPECT_GT(thumbnail.width(), thumbnail.height()) << name.toStdString();
        }
        if (name.startsWith(QLatin1String("orientation_portrait")) || name == QLatin1String("_hoch.png")) {
            EXPECT_LT(thumbnail.width(), thumbnail.height()) << name.toStdString();
        }
    }

    struct Sort
    {
        const char *file;
        void (RVFotoListModel::*sort)();
    };
    for (const Sort &s : {Sort {"fotolistview_name.png", &RVFotoListModel::sortByName},
                          Sort {"fotolistview_date.png", &RVFotoListModel::sortByDate},
                          Sort {"fotolistview_rating.png", &RVFotoListModel::sortByRating}}) {
        SCOPED_TRACE(s.file);
        (model.*s.sort)();
        QStringList order;
        for (const RVFoto &foto : model.fotos())
            order << nameOf(foto);
        if (s.sort == &RVFotoListModel::sortByName) {
            // Digits count as numbers, so 2 comes before 10, and case is disregarded, so a comes
            // before B. A plain character comparison would give _B1, _a10, _a2 instead.
            EXPECT_LT(order.indexOf("_a2.jpg"), order.indexOf("_a10.jpg"));
            EXPECT_LT(order.indexOf("_a10.jpg"), order.indexOf("_B1.jpg"));
        }
        if (s.sort == &RVFotoListModel::sortByRating) {
            // Ratings 5, 3 and 1 lead the list, which holds as long as no other photo is rated
            // above 1.
            EXPECT_EQ(order.mid(0, 3), (QStringList {"_B1.jpg", "_a10.jpg", "_a2.jpg"}));
        }
        // Comparing neighbours covers the whole list, and equal dates or ratings may stand in
        // either order.
        for (int row = 1; row < model.rowCount(); ++row) {
            const RVFoto previous = model.foto(row - 1);
            const RVFoto foto = model.foto(row);
            if (s.sort == &RVFotoListModel::sortByDate) {
                EXPECT_LE(RVFotoAccess::pictureTakenEpoch(previous), RVFotoAccess::pictureTakenEpoch(foto));
            }
            if (s.sort == &RVFotoListModel::sortByRating) {
                EXPECT_GE(RVFotoAccess::adobeRating(previous), RVFotoAccess::adobeRating(foto));
            }
        }
        const QImage grab = view.grab().toImage();
        ASSERT_FALSE(grab.isNull());
        EXPECT_TRUE(grab.save(RVStagedResources::screenshotPath(QString::fromLatin1(s.file))));
    }
}

} // namespace
