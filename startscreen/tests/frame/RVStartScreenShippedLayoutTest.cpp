#include "core/config/RVXMLLoader.h"
#include "startscreen/frame/RVStartScreen3.h"
#include "startscreen/frame/RVStartScreenController.h"
#include "startscreen/objects/RVStartScreenObject.h"
#include "startscreen/tests/RVStartScreenCatalogue.h"
#include "startscreen/tiles/RVStartScreenTile.h"
#include "startscreen/tiles/RVStartScreenTiledTabWidget.h"
#include "startscreen/widgets/RVStartScreenLabel.h"
#include "startscreen/widgets/RVStartScreenPushButton.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestChild.h"

#include <QDir>
#include <QDomElement>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString STAGED = QStringLiteral(RV_STAGE_DIR "/Resources");

/// The element and its descendants, depth first.
QList<QDomElement> allElements(const QDomElement &theRoot)
{
    QList<QDomElement> elements {theRoot};
    for (QDomElement child = theRoot.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        elements += allElements(child);
    return elements;
}

QDomElement stagedRoot(const QString &theName)
{
    return RVXMLLoader::loadDocumentElement(QFileInfo(QDir(STAGED).filePath(theName)));
}

/// The shipped files that are missing among theNames, resolved against theFolder.
QStringList missing(const QString &theFolder, const QStringList &theNames)
{
    QStringList absent;
    for (const QString &name : theNames)
        if (!QFileInfo(QDir(theFolder).filePath(name)).isFile())
            absent << name;
    return absent;
}

/// Pictures that the start-screen files name: labels, tabs, the three states of buttons and
/// the pictures of objects. Placeholders are filled in only when a cell is built.
QStringList startScreenPictures(const QDomElement &theRoot)
{
    static const QStringList PICTURES = {QStringLiteral("image"), QStringLiteral("bg"), QStringLiteral("downimg"),
                                         QStringLiteral("activeimg"), QStringLiteral("text")};
    QStringList names;
    for (const QDomElement &element : allElements(theRoot)) {
        for (const QString &attribute : PICTURES)
            names << element.attribute(attribute);
        names << RVStartScreenAbstract::buttonFileNames(element.attribute(QStringLiteral("buttonimg")), 3);
        if (element.tagName() == QLatin1String("object")) {
            const RVStartScreenObject object(element);
            names << object.productImages()
                  << RVStartScreenAbstract::buttonFileNames(object.value(QStringLiteral("buttonimg1")), 3);
        }
    }
    names.removeAll(QString());
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString &theName) { return theName.contains(QLatin1Char('[')); }),
                names.end());
    names.removeDuplicates();
    return names;
}

TEST(RVStartScreenShippedLayoutTest, EveryFileTheResourcesNameIsStaged)
{
    // appearance.xml names its files by relative paths with a suffix; colours, switches and
    // style names have none.
    static const QRegularExpression FILE_NAME(QStringLiteral("^[\\w./-]+\\.[A-Za-z]{2,4}$"));
    const QDomElement appearance = stagedRoot(QStringLiteral("appearance.xml"));
    ASSERT_FALSE(appearance.isNull());
    QStringList named;
    for (const QDomElement &element : allElements(appearance)) {
        const QDomNamedNodeMap attributes = element.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QString value = attributes.item(i).nodeValue();
            if (FILE_NAME.match(value).hasMatch())
                named << value;
        }
    }
    EXPECT_TRUE(named.contains(QStringLiteral("startscreen/layout.xml"))) << named.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(missing(STAGED, named), QStringList());

    // The start screen's own files and every picture they name.
    const QString folder = QDir(STAGED).filePath(QStringLiteral("startscreen"));
    for (const char *file : {"layout.xml", "layoutraster.xml", "celllayout.xml", "objects.xml"}) {
        const QDomElement root = stagedRoot(QStringLiteral("startscreen/") + QLatin1String(file));
        ASSERT_FALSE(root.isNull()) << file;
        const QStringList pictures = startScreenPictures(root);
        EXPECT_EQ(missing(folder, pictures), QStringList()) << file;
    }
    EXPECT_GE(startScreenPictures(stagedRoot(QStringLiteral("startscreen/objects.xml"))).size(), 10);
}

/// The buttons of theCell that are shown and carry a picture: product buttons, or with
/// theSlideShow the slide-show buttons (those have a tool tip).
int shownButtons(const QWidget *theCell, bool theSlideShow = false)
{
    int count = 0;
    for (const RVStartScreenPushButton *button : theCell->findChildren<RVStartScreenPushButton *>())
        count += !button->isHidden() && button->toolTip().isEmpty() != theSlideShow && button->imageSet() &&
                !button->imageSet()->normal().isNull()
            ? 1
            : 0;
    return count;
}

TEST(RVStartScreenShippedLayoutTest, TheShippedLayoutShowsItsSidesAndCells)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVStartScreenCatalogue catalogue;
    ASSERT_TRUE(catalogue.isPointed());
    // The catalogue's price list stays in the writable folder; the shipped folder becomes
    // the build's staged resources.
    const RVResourceOverride staged;
    ASSERT_TRUE(staged.point(STAGED));
    const RVStagedResources icons;
    // Offline: the message-of-the-day cell keeps its own action.
    RVStartScreenTile::setMotdRequest([](RVNetworkingResult *) { return false; });

    std::unique_ptr<RVStartScreen3> screen;
    {
        const RVMessageCapture messages(QtDebugMsg);
        QDomDocument *layout = RVStartScreen3::readLayoutFile();
        ASSERT_TRUE(layout) << "no layout file in the stage";
        screen = std::make_unique<RVStartScreen3>(layout, nullptr);
        // Only the message of the day is missing: the test is offline.
        const QStringList files = messages.messages().filter(QRegularExpression(QStringLiteral("Datei|RVXMLLoader")));
        EXPECT_EQ(files, QStringList());
    }
    ASSERT_TRUE(screen->rootTile());
    screen->show();

    auto *sides = screen->rootTile()->findChild<RVStartScreenTiledTabWidget *>();
    ASSERT_TRUE(sides);
    ASSERT_EQ(sides->count(), 2);

    // The catalogue offers the book and both kinds of prints; the calendar, the rejected mug
    // and the poster stay away, and the other cells of their side close up.
    const struct
    {
        const char *product;
        bool offered;
    } products[] = {{"ALB6", true}, {"CAL6", false},       {"MUG1", false},
                    {"foto", true}, {"premiumfoto", true}, {"poster", false}};
    for (const auto &row : products)
        EXPECT_EQ(RVStartScreenController::instance()->existsProduct(QString::fromLatin1(row.product)), row.offered)
            << row.product;

    for (int side = 0; side < sides->count(); ++side) {
        EXPECT_TRUE(sides->button(side)) << "side " << side << " has a tab";
        sides->setActiveButton(side);
        const auto *page = qobject_cast<RVStartScreenTile *>(sides->elements().value(side));
        ASSERT_TRUE(page) << side;
        ASSERT_EQ(page->elements().size(), 3) << "side " << side;
        const QImage shot = screen->grab().toImage();
        EXPECT_TRUE(
            shot.save(RVStagedResources::screenshotPath(QStringLiteral("startscreen_shipped_side%1.png").arg(side))));
        for (const QWidget *cell : page->elements()) {
            SCOPED_TRACE(QStringLiteral("side %1, cell at %2").arg(side).arg(cell->x()).toStdString());
            EXPECT_EQ(shownButtons(cell), 1);
            // Only the book has two pictures to step through.
            EXPECT_EQ(shownButtons(cell, true), side == 0 && cell == page->elements().at(1) ? 2 : 0);
            EXPECT_GT(cell->width(), 250);
            EXPECT_GT(cell->height(), 400);
            // The white card, and the product's picture on it in its own colour.
            const RVStartScreenLabel *card = cell->findChild<RVStartScreenLabel *>(QStringLiteral("cells/card.svg"));
            const RVStartScreenLabel *picture = cell->findChildren<RVStartScreenLabel *>().value(1);
            ASSERT_TRUE(card && picture);
            ASSERT_TRUE(card->svgRenderer() && card->svgRenderer()->isValid());
            ASSERT_TRUE(picture->svgRenderer() && picture->svgRenderer()->isValid())
                << picture->objectName().toStdString();
            const QRect cardArea(card->mapTo(screen.get(), QPoint()), card->size());
            const QRect pictureArea(picture->mapTo(screen.get(), QPoint()), picture->size());
            EXPECT_GT(pictureArea.width(), cell->width() / 2);
            EXPECT_EQ(shot.pixelColor(cardArea.center().x(), cardArea.top() + 4), QColor(Qt::white));
            const QColor inside = shot.pixelColor(pictureArea.left() + pictureArea.width() / 10,
                                                  pictureArea.top() + pictureArea.height() / 10);
            EXPECT_NE(inside, QColor(Qt::white)) << picture->objectName().toStdString();
            EXPECT_NE(inside, shot.pixelColor(1, shot.height() - 2)) << "not the page's background";
        }
    }
    RVStartScreenTile::setMotdRequest({});
    screen.reset();
    RVStartScreenController::instance()->resetProducts();
}

} // namespace
