/*
 * Builds start screen tiles from short XML texts and checks the elements, button actions, prices,
 * tile counts, schedules and raster lookups that come of them. The fixture writes button pictures
 * and connects a fake host to the controller; its tile function parses a text and keeps document
 * and tile alive, and tests then click elements and read the calls the host recorded. Products,
 * the loaded raster, the cell numbers and the date source are shared beyond a single tile, so they
 * are reset around a test. Whatever a tile reads while it is built, such as pictures or the date,
 * must be in place before tile is called.
 */
#include "startscreen/tiles/RVStartScreenTile.h"

#include "core/config/RVDirectoryConfig.h"
#include "guiwidgets/controls/RVHelpButton.h"
#include "guiwidgets/frame/RVOnlineHelpConfig.h"
#include "guiwidgets/frame/RVOnlineHelpConfigRetriever.h"
#include "startscreen/frame/RVStartScreenController.h"
#include "startscreen/tests/RVStartScreenCatalogue.h"
#include "startscreen/tests/RVStartScreenFakeHost.h"
#include "startscreen/tests/widgets/RVStartScreenPictures.h"
#include "startscreen/tiles/RVStartScreenTiledTabWidget.h"
#include "startscreen/widgets/RVStartScreenFotoPuncher.h"
#include "startscreen/widgets/RVStartScreenLabel.h"
#include "startscreen/widgets/RVStartScreenPushButton.h"
#include "testsupport/RVCpuTime.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVTestChild.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLayout>
#include <QMessageBox>
#include <QTextBrowser>

#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

// Tiles look for this file in the startscreen resource folder; the tests write, remove or damage
// it there.
const QString RASTER = QStringLiteral("layoutraster.xml");

/// A root tile made from a layout text, with the three pictures of the buttons "b.png".
class RVStartScreenTileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal assertion in SetUp keeps the test body from running, so no test works without
        // its picture folder.
        ASSERT_TRUE(myPictures.isValid());
        writeButtonPictures();
        // Products registered by an earlier test would make existsProduct true for ids that this
        // one never offered.
        RVStartScreenController::instance()->resetProducts();
        myHost.listen(RVStartScreenController::instance());
    }
    void TearDown() override
    {
        // Runs before the fixture's members are destroyed, so the tiles still exist while products
        // and raster are dropped.
        RVStartScreenController::instance()->resetProducts();
        RVStartScreenTile::clearXMLContent();
        // An empty source removes the lambda a test has set, which may refer to data of that test.
        RVStartScreenTile::setDateSource({});
    }

    /// The three state pictures of "b.png" in the current resource folder.
    static void writeButtonPictures()
    {
        // The folder is looked up at the time of the call, so a test that changes the resources
        // can call this again to get the pictures there too.
        const QDir folder(RVDirectoryConfig::instance()->resource(QStringLiteral("startscreen"), false));
        folder.mkpath(QStringLiteral("."));
        // A buttonimg of "b.png" stands for these three names, with the suffix put before the
        // extension. The product "half" in ButtonsActionsAndLabels shows that a set with one of
        // them missing gives no button.
        for (const char *name : {"b_a.png", "b_b.png", "b_c.png"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(rvPng(QSize(60, 30), Qt::darkGreen));
        }
    }

    RVStartScreenTile *tile(const QString &theXml)
    {
        // The document is stored first so that it lives as long as the tile made from it.
        myDocuments.push_back(std::make_unique<QDomDocument>());
        EXPECT_TRUE(myDocuments.back()->setContent(theXml));
        const QDomElement root = myDocuments.back()->documentElement();
        // The tile has no parent, so the vector is its owner. The address of root is that of a
        // local variable and is good just for the duration of the constructor call.
        myTiles.push_back(std::make_unique<RVStartScreenTile>(nullptr, 0, &root, 0u, 0u, 0, true, true, QStringList(),
                                                              nullptr, QString(), QString()));
        return myTiles.back().get();
    }

    template <typename T>
    static QList<T *> elementsOf(const RVStartScreenTile *theTile)
    {
        // Keeps the order of elements(), which follows the XML, so tests can address results by
        // index. qobject_cast also accepts classes derived from T.
        QList<T *> result;
        for (QWidget *element : theTile->elements())
            if (auto *typed = qobject_cast<T *>(element))
                result << typed;
        return result;
    }

    RVStartScreenPictures myPictures;
    RVStartScreenFakeHost myHost;
    // Members are destroyed in reverse order: the tiles go first, then their documents, the host
    // and the pictures. Keep the tiles last.
    std::vector<std::unique_ptr<QDomDocument>> myDocuments;
    std::vector<std::unique_ptr<RVStartScreenTile>> myTiles;
};

TEST_F(RVStartScreenTileTest, ReadsItsRectangleWithDefaults)
{
    EXPECT_EQ(tile(QStringLiteral("<t/>"))->geometry(), QRect(0, 0, 1024, 637));
    // A width of zero and a text that is no number both fall back to the default of 1024 by 637.
    EXPECT_EQ(tile(QStringLiteral("<t width=\"0\" height=\"x\"/>"))->geometry(), QRect(0, 0, 1024, 637));
    // Fractions are rounded, not cut: 4.6 becomes 5, 2.2 becomes 2 and 300.5 becomes 301.
    EXPECT_EQ(tile(QStringLiteral("<t xpos=\"4.6\" ypos=\"2.2\" width=\"300.5\" height=\"200\"/>"))->geometry(),
              QRect(5, 2, 301, 200));
    // Numbers that are none, or out of every range, still give a finite rectangle.
    RVStartScreenTile *broken = tile(QStringLiteral("<t xpos=\"nan\" ypos=\"-inf\" width=\"1e30\" height=\"nan\"/>"));
    EXPECT_EQ(broken->geometry().topLeft(), QPoint(0, 0));
    // A height that is not a number counts as missing and takes the default, whereas the huge
    // width is a number and is just limited.
    EXPECT_EQ(broken->geometry().height(), 637);
    EXPECT_LE(broken->geometry().width(), 1000000);
    broken->resize(400, 300);
    // Runs the layout at once, without an event loop, so the odd values also pass through its
    // calculations.
    broken->layout()->activate();
}

TEST_F(RVStartScreenTileTest, MakesElementsByTagUntilTheFirstTabWidget)
{
    // The upper-case PRODUCT is accepted. The comment, the bare text and the unknown tag give no
    // element, which leaves button, label, frame, tile, frame and tab widget. Reading stops at the
    // tab widget, so the label and the product behind it are dropped.
    RVStartScreenTile *made = tile(
        QStringLiteral("<t><PRODUCT id=\"p1\" buttonimg=\"b.png\" action=\"goto\" target=\"t1\"/><!-- c -->text"
                       "<label image=\"l.png\"/><frame image=\"m.png\"/><unknown/><tile/><frame image=\"m.png\"/>"
                       "<tab name=\"A\"/><label image=\"after.png\"/><product id=\"late\" buttonimg=\"b.png\"/></t>"));
    const QList<QWidget *> &elements = made->elements();
    ASSERT_EQ(elements.size(), 6);
    EXPECT_TRUE(qobject_cast<RVStartScreenPushButton *>(elements.at(0)));
    EXPECT_EQ(elements.at(0)->objectName(), QStringLiteral("RVStartScreenPushButton_p1"));
    EXPECT_EQ(elements.at(1)->objectName(), QStringLiteral("l.png"));
    EXPECT_TRUE(qobject_cast<RVStartScreenTile *>(elements.at(3))) << "a plain nested tile";
    auto *tabs = qobject_cast<RVStartScreenTiledTabWidget *>(elements.at(5));
    ASSERT_TRUE(tabs);
    // The tile was made with depth 0 and its tab widget is one level deeper.
    EXPECT_EQ(tabs->depth(), 1);
    EXPECT_EQ(tabs->count(), 1);
    // Ids after the tab widget are never seen.
    EXPECT_TRUE(RVStartScreenController::instance()->existsProduct(QStringLiteral("p1")));
    EXPECT_FALSE(RVStartScreenController::instance()->existsProduct(QStringLiteral("late")));

    // Cell numbers run on across tiles and start again after clearing.
    const QList<RVStartScreenFotoPuncher *> first = elementsOf<RVStartScreenFotoPuncher>(made);
    ASSERT_EQ(first.size(), 2);
    // The cache id is the image name followed by a running number, which keeps two frames with the
    // same picture apart.
    EXPECT_EQ(first.at(0)->cacheID(), QStringLiteral("m.png0"));
    EXPECT_EQ(first.at(1)->cacheID(), QStringLiteral("m.png1"));
    EXPECT_EQ(elementsOf<RVStartScreenFotoPuncher>(tile(QStringLiteral("<t><frame image=\"m.png\"/></t>")))
                  .first()
                  ->cacheID(),
              QStringLiteral("m.png2"));
    // Clearing restarts the numbers although the earlier tiles still exist, so "m.png0" is now
    // given out a second time. Cache ids are unique just between two clearings.
    RVStartScreenTile::clearXMLContent();
    EXPECT_EQ(elementsOf<RVStartScreenFotoPuncher>(tile(QStringLiteral("<t><frame image=\"m.png\"/></t>")))
                  .first()
                  ->cacheID(),
              QStringLiteral("m.png0"));
}

TEST_F(RVStartScreenTileTest, ButtonsActionsAndLabels)
{
    // The middle picture, "h_b.png", is left out on purpose, so the set for "half" is incomplete.
    for (const char *name : {"h_a.png", "h_c.png"})
        myPictures.png(QString::fromLatin1(name), QSize(5, 5), Qt::red);
    RVStartScreenTile *made = tile(QStringLiteral(
        "<t><SlideshowNext id=\"early\" buttonimg=\"b.png\"/>"
        "<product id=\"gone,,g2\" buttonimg=\"missing.png\" action=\"goto\" target=\"x\"/>"
        "<product id=\"half\" buttonimg=\"h.png\" action=\"goto\" target=\"x\"/>"
        "<product id=\"none\" buttonimg=\"b.png\" action=\"goto,create\" target=\"none\"/>"
        "<product id=\"go\" buttonimg=\"b.png\" action=\"goto\" target=\"go\" width=\"30\" height=\"15\"/>"
        "<productimage image=\"l.png\"/><slideshownext id=\"lower\" buttonimg=\"b.png\"/>"
        "<SlideshowPrev id=\"prev\" buttonimg=\"b.png\"/></t>"));
    // Not shown, but offered: the missing picture, and the second one missing.
    for (const char *id : {"gone", "g2"})
        EXPECT_TRUE(RVStartScreenController::instance()->existsProduct(QString::fromLatin1(id))) << id;
    EXPECT_TRUE(RVStartScreenController::instance()->existsProduct(QStringLiteral("half")));
    const QList<RVStartScreenPushButton *> buttons = elementsOf<RVStartScreenPushButton>(made);
    QStringList names;
    // The object name is the class name, an underscore and the id. Taking everything from the
    // second section on also keeps ids that contain underscores.
    for (const RVStartScreenPushButton *button : buttons)
        names << button->objectName().section(QLatin1Char('_'), 1);
    // "early" is absent: of the two next buttons, just the one with the lower-case tag is made.
    // "gone" and "half" are absent because their pictures are incomplete.
    EXPECT_EQ(
        names,
        (QStringList {QStringLiteral("none"), QStringLiteral("go"), QStringLiteral("lower"), QStringLiteral("prev")}));
    ASSERT_NE(buttons.at(1)->imageSet(), nullptr);
    EXPECT_FALSE(buttons.at(1)->imageSet()->normal().isNull());
    EXPECT_EQ(buttons.at(2)->toolTip(), QString());
    EXPECT_EQ(buttons.at(3)->toolTip(), QStringLiteral("Zeige vorheriges Produktbeispiel"));

    // goto and create together make the action that only tells the user it has none.
    RVStartScreenController::instance()->registerProduct(QStringLiteral("go"), 4, 5);
    {
        // Must be prepared before the click, since the message box is modal and click does not
        // return until it has been closed.
        RVModalAnswer answer;
        answer.press(QMessageBox::Ok);
        buttons.at(0)->click();
        EXPECT_TRUE(answer.done());
    }
    EXPECT_TRUE(myHost.calls.isEmpty());
    // The request carries (0,0), not the 4 and 5 registered just before: the tile had already
    // registered "go" while it was built, and that entry stays.
    buttons.at(1)->click();
    // value(0) gives an empty string for an empty list, so a missing call fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(myHost.calls.value(0), QStringLiteral("productRequested(0,0)"));

    // A label runs the tile's first button, here the one that does nothing.
    auto *label = elementsOf<RVStartScreenLabel>(made).first();
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    // Drops the call made by the "go" button, so that the empty list at the end speaks for the
    // label click alone.
    myHost.calls.clear();
    RVModalAnswer answer;
    answer.press(QMessageBox::Ok);
    emit label->clicked();
    EXPECT_TRUE(answer.done());
    EXPECT_TRUE(myHost.calls.isEmpty());
}

TEST_F(RVStartScreenTileTest, AHiddenFirstButtonMakesLabelClicksDoNothing)
{
    // The first product has a goto action without a target. Its button is still created and keeps
    // its place as the first one, but it is hidden.
    RVStartScreenTile *made = tile(QStringLiteral("<t><product id=\"p\" buttonimg=\"b.png\" action=\"goto\"/>"
                                                  "<product id=\"q\" buttonimg=\"b.png\" action=\"goto\" target=\"q\"/>"
                                                  "<label image=\"l.png\"/></t>"));
    const QList<RVStartScreenPushButton *> buttons = elementsOf<RVStartScreenPushButton>(made);
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_TRUE(buttons.at(0)->isHidden());
    EXPECT_FALSE(buttons.at(1)->isHidden());
    // The click goes to the first button even though that is hidden, and does not move on to the
    // visible second one.
    emit elementsOf<RVStartScreenLabel>(made).first()->clicked();
    EXPECT_TRUE(myHost.calls.isEmpty());
    made->labelClicked();
    buttons.at(1)->click();
    // Being the first recorded call, it also proves that neither the label's signal nor the direct
    // labelClicked call before it reached the host.
    EXPECT_EQ(myHost.calls.value(0), QStringLiteral("productRequested(0,0)"));
}

// Stands in for the help retriever and offers further information for ids that begin with "P10".
// "PP10" and "ALB6" do not match, so a help text shows whether the link depends on the product.
class FurtherInformation : public RVOnlineHelpConfigRetriever
{
public:
    FurtherInformation()
        : RVOnlineHelpConfigRetriever(nullptr)
    {
    }
    bool hasFurtherProductInformation(const QString &theProductId) const override
    {
        return theProductId.startsWith(QLatin1String("P10"));
    }
    QUrl furtherProductInformationBaseUrl() const override { return QUrl(QStringLiteral("https://info.example/p")); }
};

// The catalogue's registries are made once per process.
TEST_F(RVStartScreenTileTest, PricesActionsAndCountingWithTheCatalogue)
{
    // Where this is false the test ends before the catalogue is touched, as its registries could
    // not be made a second time in that process.
    if (!RVTestChild::inFreshProcess())
        return;
    const RVStartScreenCatalogue catalogue;
    ASSERT_TRUE(catalogue.isPointed());
    // Repeated after SetUp because the resource folder is looked up anew; the buttons below need
    // their pictures in the folder that applies now.
    writeButtonPictures();
    using Tile = RVStartScreenTile;
    // The largest int marks "no price". It loses against any real price when the smallest one is
    // searched.
    constexpr int NONE = std::numeric_limits<int>::max();
    struct PriceRow
    {
        const char *ids;
        // In cents: 19 appears as "0,19" in the help text further down, and 900 as "9,00".
        int price;
        const char *intro;
    };
    // The text has three parts separated by "@", with the product ids first. Several ids give the
    // lowest price, so "P10,PP10@@" costs 19 with the intro "ab", while "P10@@" alone has one
    // fixed price and no intro. The split is made from the right, hence "P10@a@b@c" looks for a
    // product called "P10@a" and finds none. "P10" has no separators at all and gives no price
    // either.
    const PriceRow prices[] = {
        {"P10@@", 19, ""},
        {"P10,PP10@@", 19, "ab"},
        {"PP10,ABC123S10@@x", 29, "ab"},
        {"ALB6@@", 900, "ab"},
        {"ALB6_2@@normal", 900, "ab"},
        {"P10@FR1@", 19 + 300, ""},   // the cheapest priced frame is added
        {"ABC123S10@FR1@", NONE, ""}, // the cards have no frame
        {"foto@@", 19, "ab"},         // a group of two prints
        {"unknown@@", NONE, ""},
        {"P10", NONE, ""},       // no price ids
        {"P10@a@b@c", NONE, ""}, // greedy: ids "P10@a"
        {"", NONE, ""},
    };
    for (const PriceRow &row : prices) {
        EXPECT_EQ(Tile::minPriceForProducts(QString::fromLatin1(row.ids)), row.price) << row.ids;
        EXPECT_EQ(Tile::minPriceIntroForProducts(QString::fromLatin1(row.ids)), QString::fromLatin1(row.intro))
            << row.ids;
    }
    EXPECT_FALSE(Tile::areAddOnsPossibleForProducts(QStringLiteral("P10,MUG1")));

    // Info buttons: table texts keep their markup, unknown keys are shown as written.
    RVOnlineHelpConfig::instance()->setRetriever(new FurtherInformation);
    RVStartScreenTile *info = tile(QStringLiteral(
        "<t><infobutton products=\"P10,PP10@@\" buttonimg=\"b.png\"><headline>&lt;a "
        "href=\"https://evil\"&gt;x&lt;/a&gt;"
        "</headline><description>Ein &lt;b&gt;Text</description></infobutton>"
        "<infobutton products=\"MUG0@@\"><headline>h</headline></infobutton>"
        "<infobutton products=\"ALB6@@\"><headline>h</headline><description>d</description></infobutton>"
        "<infobutton products=\"nothing@@\"><headline>n</headline><description>d</description></infobutton></t>"));
    const QList<RVHelpButton *> helps = elementsOf<RVHelpButton>(info);
    // There are four info buttons in the text, but the second has a headline without a description
    // and gives no help button. An unknown product, as in the last one, does not prevent the
    // button.
    ASSERT_EQ(helps.size(), 3);
    const auto *first = helps.at(0)->findChild<QTextBrowser *>();
    ASSERT_TRUE(first);
    const QString shown = first->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("<a href=\"https://evil\">x</a>"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Ein <b>Text"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Weitere Informationen")));
    EXPECT_TRUE(shown.contains(QStringLiteral("ab 0,19"))) << shown.toStdString();
    // No live link came of the unknown headline.
    EXPECT_FALSE(first->toHtml().contains(QStringLiteral("href=\"https://evil"))) << first->toHtml().toStdString();
    // A photo book always has a starting price.
    const QString book = helps.at(1)->findChild<QTextBrowser *>()->toPlainText();
    EXPECT_TRUE(book.contains(QStringLiteral("ab 9,00"))) << book.toStdString();
    EXPECT_FALSE(book.contains(QStringLiteral("Weitere Informationen")));
    // Without a price there is no price block at all.
    const QString unpriced = helps.at(2)->findChild<QTextBrowser *>()->toPlainText();
    EXPECT_FALSE(unpriced.contains(QLatin1Char('*'))) << unpriced.toStdString();
    EXPECT_FALSE(unpriced.contains(QStringLiteral("ab"))) << unpriced.toStdString();

    // Order-id tiles: counted by their type.
    const QString counted =
        QStringLiteral("<t><tile orderid=\"P10\"/><tile orderid=\"MUG1\"/><tile orderid=\"x\" type=\"open\"/>"
                       "<tile orderid=\"x\" type=\"info\"/><tile orderid=\"ALB6\" type=\"goto\" frame=\"FR1\"/>"
                       "<tile orderid=\"P10\" frame=\"nope\"/><tile type=\"open\"/><Tile orderid=\"x\" type=\"open\"/>"
                       "<tile orderid=\"x\" type=\"schedule\" scheduleID=\"a\" startdate=\"01-01\" enddate=\"12-31\"/>"
                       "<tile orderid=\"x\" type=\"schedule\" scheduleID=\"a\" startdate=\"01-01\" enddate=\"12-31\"/>"
                       "<tile orderid=\"x\" type=\"schedule\" scheduleID=\"b\" startdate=\"01-01\" enddate=\"01-02\"/>"
                       "<tile orderid=\"x\" type=\"lunt\" browse=\"y\"/><tile orderid=\"x\" type=\"bogus\"/></t>");
    // Must be set before the tile is built. On 1 June the schedule "a", from 1 January to 31
    // December, is running, while "b" ended on 2 January and cannot count.
    RVStartScreenTile::setDateSource([] { return QDate(2026, 6, 1); });
    // Thirteen entries stand in the text. The schedule "a" appears twice with the same scheduleID.
    EXPECT_EQ(tile(counted)->actionTileCount(), 6);

    // The create action's parameters reach the host.
    RVStartScreenTile *made = tile(QStringLiteral(
        "<t><product id=\"ALB6\" buttonimg=\"b.png\" action=\"create\" useAssistent=\"TRUE\" "
        "startDownloadPortal=\"styles, masks\"/><product id=\"ALB6\" buttonimg=\"b.png\" action=\"CREATE\" "
        "useAssistent=\"yes\" startDownloadPortal=\"fonts\" theme=\"kids\"/>"
        "<product id=\"MUG1\" buttonimg=\"b.png\" action=\"create\"/></t>"));
    const QList<RVStartScreenPushButton *> buttons = elementsOf<RVStartScreenPushButton>(made);
    ASSERT_EQ(buttons.size(), 3);
    // The button for "MUG1" exists but is hidden, although its action is a plain create.
    EXPECT_TRUE(buttons.at(2)->isHidden());
    buttons.at(0)->click();
    buttons.at(1)->click();
    // Ids are appended with a comma in front, so the list begins with one. Duplicates stay in, and
    // so does the product of the hidden button.
    EXPECT_EQ(made->products(), QStringLiteral(",ALB6,ALB6,MUG1"));
    ASSERT_EQ(myHost.calls.size(), 2);
    // Just the end of the call is compared: theme, assistant and download number. Without a theme
    // attribute "normal" is used, "TRUE" is accepted in upper case, and "styles, masks" gives 18
    // despite the blank after the comma.
    EXPECT_TRUE(myHost.calls.at(0).endsWith(QStringLiteral(",normal,true,18)"))) << myHost.calls.at(0).toStdString();
    // The action is recognised in upper case as well. "yes" does not count as true, and "fonts"
    // gives 0.
    EXPECT_TRUE(myHost.calls.at(1).endsWith(QStringLiteral(",kids,false,0)"))) << myHost.calls.at(1).toStdString();
}

struct ScheduleRow
{
    // Month and day with two digits each. A null pointer means that the attribute is not written
    // at all, which differs from an empty one.
    const char *start;
    const char *end;
    QDate today;
    bool valid;
};

class RVStartScreenTileSchedule : public RVStartScreenTileTest, public ::testing::WithParamInterface<ScheduleRow>
{
};

TEST_P(RVStartScreenTileSchedule, IsAYearlyPeriodWithItsEndExcluded)
{
    const ScheduleRow &row = GetParam();
    // The lambda refers to the row, which is the test's parameter and outlives the body; TearDown
    // removes the source again.
    RVStartScreenTile::setDateSource([&row] { return row.today; });
    RVStartScreenTile *made = tile(QStringLiteral("<t/>"));
    QDomDocument document;
    // The element is built by hand and never becomes part of a tile's XML, so the check sees
    // exactly these two attributes. The empty tile merely provides the object to call.
    QDomElement element = document.createElement(QStringLiteral("tile"));
    if (row.start)
        element.setAttribute(QStringLiteral("startdate"), QString::fromLatin1(row.start));
    if (row.end)
        element.setAttribute(QStringLiteral("enddate"), QString::fromLatin1(row.end));
    EXPECT_EQ(made->scheduleTileValid(element), row.valid);
}

// An end before the start reaches into the next year: "12-01" to "01-31" holds on 15 December and
// on 15 January, but not on 30 November or 1 February. The end day itself is out, so 31 March
// fails for "03-31". For an end of "02-29" the excluded day is the 28th in 2027 and the 29th in
// 2028. Both dates are required, and "3-1" without leading zeros makes the period invalid.
INSTANTIATE_TEST_SUITE_P(Table, RVStartScreenTileSchedule,
                         ::testing::Values(ScheduleRow {"12-01", "01-31", QDate(2026, 12, 15), true},
                                           ScheduleRow {"12-01", "01-31", QDate(2027, 1, 15), true},
                                           ScheduleRow {"12-01", "01-31", QDate(2027, 2, 1), false},
                                           ScheduleRow {"12-01", "01-31", QDate(2026, 11, 30), false},
                                           ScheduleRow {"03-01", "03-31", QDate(2026, 3, 1), true},
                                           ScheduleRow {"03-01", "03-31", QDate(2026, 3, 31), false},
                                           // 29 February is the last day of February in every year.
                                           ScheduleRow {"02-01", "02-29", QDate(2027, 2, 27), true},
                                           ScheduleRow {"02-01", "02-29", QDate(2027, 2, 28), false},
                                           ScheduleRow {"02-01", "02-29", QDate(2028, 2, 28), true},
                                           ScheduleRow {"02-01", "02-29", QDate(2028, 2, 29), false},
                                           ScheduleRow {"02-29", "03-10", QDate(2027, 2, 28), true},
                                           ScheduleRow {"02-29", "03-10", QDate(2028, 2, 28), false},
                                           // Equal dates make a whole year that ends before that day.
                                           ScheduleRow {"05-05", "05-05", QDate(2026, 5, 5), false},
                                           ScheduleRow {"05-05", "05-05", QDate(2026, 5, 6), true},
                                           ScheduleRow {"03-01", nullptr, QDate(2026, 3, 2), false},
                                           ScheduleRow {nullptr, "03-31", QDate(2026, 3, 2), false},
                                           ScheduleRow {"3-1", "03-31", QDate(2026, 3, 2), false}));

TEST_F(RVStartScreenTileTest, TheRasterIsReadOncePerProcessUntilCleared)
{
    // The start of the logged message, used to count how often a tile has tried in vain to open
    // the raster.
    const QString missing = QStringLiteral("Layout-Raster-XML Datei ");
    {
        const RVMessageCapture capture(QtDebugMsg);
        tile(QStringLiteral("<t/>"));
        tile(QStringLiteral("<t/>"));
        EXPECT_EQ(capture.count(missing), 2); // a missing raster is asked for again
    }
    myPictures.write(RASTER, "<raster><entry count=\"0\"><tile/></entry></raster>");
    {
        const RVMessageCapture capture(QtDebugMsg);
        tile(QStringLiteral("<t/>"));
        // With the file gone, a tile that still logs nothing must be using the raster kept in
        // memory.
        QFile::remove(myPictures.resources() + QStringLiteral("/startscreen/") + RASTER);
        tile(QStringLiteral("<t layout=\"a\"/>"));
        EXPECT_EQ(capture.count(missing), 0);
        // After clearing, the next tile goes back to the file, which no longer exists, and logs
        // this once.
        RVStartScreenTile::clearXMLContent();
        tile(QStringLiteral("<t/>"));
        EXPECT_EQ(capture.count(missing), 1);
    }
    // The damaged file, whose root is never closed, is read without another clearing, since the
    // failed attempt before it left nothing in memory.
    myPictures.write(RASTER, "<raster><entry count=\"0\">");
    const RVMessageCapture capture(QtDebugMsg);
    tile(QStringLiteral("<t/>"));
    EXPECT_EQ(capture.count(QStringLiteral("layoutraster.xml\" Fehler in Zeile 1, Spalte ")), 1);
}

// A raster the loader refuses is told by the loader's own reason: Qt's reader, run over it
// again for a line and column, spends the square of one element's attributes.
TEST_F(RVStartScreenTileTest, ARefusedRasterIsToldWithoutReadingItAgain)
{
    // The text is put together before the clock starts, so the measured time covers just the tile.
    // The names a0 to a99999 all differ, which keeps duplicate attributes from being the reason
    // for the refusal.
    QByteArray attributes;
    for (int i = 0; i < 100000; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"\"";
    myPictures.write(RASTER, "<raster><entry count=\"0\"" + attributes + "/></raster>");
    RVStartScreenTile::clearXMLContent();
    const RVMessageCapture capture(QtDebugMsg);
    // CPU time of this thread instead of elapsed time, so that other load on the machine does not
    // fail the test.
    const qint64 start = rvThreadCpuMilliseconds();
    tile(QStringLiteral("<t/>"));
    EXPECT_LT(rvThreadCpuMilliseconds() - start, 2000);
    EXPECT_EQ(capture.count(QStringLiteral("layoutraster.xml\" Fehler in Zeile 1, Spalte ")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("more than 1000 attributes in one element")), 2)
        << "the loader's and the tile's";
}

TEST_F(RVStartScreenTileTest, FindsRasterEntriesDepthFirst)
{
    QDomDocument raster;
    ASSERT_TRUE(raster.setContent(
        QStringLiteral("<r><group><e name=\"a\" count=\"2\" id=\"1\"><e count=\"3\" id=\"2\"/></e></group>"
                       "<e count=\"3\" id=\"3\"/><e name=\"b\" count=\"3\" id=\"4\"/><e name=\"A\" id=\"5\"/></r>")));
    RVStartScreenTile *made = tile(QStringLiteral("<t/>"));
    // A null element has no attributes and gives an empty string, so a search that finds nothing
    // fails the comparison rather than crashing.
    const auto id = [](const QDomElement &theElement) { return theElement.attribute(QStringLiteral("id")); };
    // The nested entry with id 2 wins over id 3, which lies higher in the tree but comes later:
    // the search finishes a branch before it moves on to the next sibling.
    EXPECT_EQ(id(made->findChildWithAttribute(raster, QStringLiteral("count"), QStringLiteral("3"))),
              QStringLiteral("2"));
    // Values are compared with regard to case, so the entry named "a" is passed over and id 5 is
    // found.
    EXPECT_EQ(id(made->findChildWithAttribute(raster, QStringLiteral("name"), QStringLiteral("A"))),
              QStringLiteral("5"));
    EXPECT_TRUE(made->findChildWithAttribute(raster, QStringLiteral("name"), QStringLiteral("c")).isNull());
    // With two pairs given, both must match in the same element. Here name "b" and count "3" meet
    // in id 4, although ids 2 and 3 have the same count.
    EXPECT_EQ(id(made->findChildWithAttribute(raster, QStringLiteral("name"), QStringLiteral("b"),
                                              QStringLiteral("count"), QStringLiteral("3"))),
              QStringLiteral("4"));
}

} // namespace
