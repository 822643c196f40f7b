/*
 * Builds whole start screen tiles from small XML snippets and checks which nested tiles come out,
 * in which cell and with which values. root() parses the children and constructs the tile, the
 * tile picks a raster place and a cell template for each visible child, and cells() reads the
 * filled placeholders back from the label names. The raster, templates and objects are written to
 * a staged resource tree, so the static XML content must be cleared whenever that tree changes.
 * Dates and messages come from the sources set in SetUp.
 */
#include "apm/catalogue/RVProductAbstract.h"
#include "apm/registry/RVProductRegistry.h"
#include "startscreen/frame/RVStartScreenController.h"
#include "startscreen/objects/RVStartScreenCellLayoutTemplateRegistry.h"
#include "startscreen/objects/RVStartScreenObjectRegistry.h"
#include "startscreen/tests/RVStartScreenCatalogue.h"
#include "startscreen/tests/tiles/RVStartScreenMotdFixture.h"
#include "startscreen/tests/widgets/RVStartScreenPictures.h"
#include "startscreen/widgets/RVStartScreenLabel.h"
#include "startscreen/widgets/RVStartScreenPushButton.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestChild.h"

#include <QLayout>
#include <QPixmap>
#include <QScrollArea>

#include <memory>

namespace {

// Raster "grid": a half-width cell, then a third-width one. Each cell template shows the
// values it was filled with in the name of its label: "<template>|action|target|id|headline".
const QByteArray RASTER = "<raster><set name=\"grid\">"
                          "<tile xpos=\"0%\" ypos=\"0%\" width=\"50%\" height=\"100%\"/>"
                          "<tile xpos=\"50%\" ypos=\"0%\" width=\"33%\" height=\"100%\"/>"
                          "</set></raster>";
// The template names match the raster: 50% by 100% leads to "cell_2_1" and 33% by 100% to
// "cell_3_1". The leading A or B in a label name thus tells which cell a tile landed in.
const QByteArray CELLS =
    "<layouts>"
    "<layout name=\"cell_2_1\"><label image=\"A|[action]|[target]|[id]|[headline]\" xpos=\"0%\" ypos=\"0%\" "
    "width=\"100%\" height=\"100%\"/></layout>"
    "<layout name=\"cell_3_1\"><label image=\"B|[action]|[target]|[id]|[headline]\" xpos=\"0%\" ypos=\"0%\" "
    "width=\"100%\" height=\"100%\"/></layout>"
    "</layouts>";
// A tile with the order id "g1" takes its headline from here; for other ids the last field stays
// empty unless a message fills it.
const QByteArray OBJECTS = "<objects><object id=\"g1\" theme=\"\" frame=\"\">"
                           "<element name=\"headline\" value=\"Grusskarten\"/></object></objects>";

class RVStartScreenNestedTileTest : public RVStartScreenMotdFixture
{
protected:
    void SetUp() override
    {
        RVStartScreenMotdFixture::SetUp();
        ASSERT_TRUE(myPictures.isValid());
        myPictures.write(QStringLiteral("layoutraster.xml"), RASTER);
        myPictures.write(QStringLiteral("celllayout.xml"), CELLS);
        myPictures.write(QStringLiteral("objects.xml"), OBJECTS);
        // The loaded XML is static, so content read for an earlier test would otherwise be used
        // instead of the files just written.
        RVStartScreenTile::clearXMLContent();
        // Schedules are judged against 2026-06-01 on every run, not the machine's date. It is
        // separate from the time source the base fixture sets for the message.
        RVStartScreenTile::setDateSource([] { return now().date(); });
    }
    void TearDown() override
    {
        RVStartScreenTile::setDateSource({});
        // The tiles go before the static XML content and the sources they were built with are
        // reset.
        myTiles.clear();
        RVStartScreenTile::clearXMLContent();
        RVStartScreenMotdFixture::TearDown();
    }

    // Gives a tile that stays valid until TearDown: the fixture owns it and the document it was
    // read from. A test may thus hold several roots at once and compare them.
    RVStartScreenTile *root(const QString &theChildren)
    {
        myDocuments.push_back(std::make_unique<QDomDocument>());
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(myDocuments.back()->setContent(QStringLiteral("<t layout=\"grid\">%1</t>").arg(theChildren)));
        const QDomElement element = myDocuments.back()->documentElement();
        myTiles.push_back(std::make_unique<RVStartScreenTile>(nullptr, 0, &element, 0u, 0u, 0, false, false,
                                                              QStringList(), nullptr, QString(), QString()));
        return myTiles.back().get();
    }

    /// The label names of each nested element, scroll areas looked through.
    static QStringList cells(const RVStartScreenTile *theTile)
    {
        // An element that is neither a tile nor a scroll area around one gives an empty string, so
        // the list keeps the positions of elements().
        QStringList names;
        for (QWidget *element : theTile->elements()) {
            auto *nested = qobject_cast<RVStartScreenTile *>(element);
            if (auto *area = qobject_cast<QScrollArea *>(element))
                nested = qobject_cast<RVStartScreenTile *>(area->widget());
            QStringList labels;
            // Elements without an object name count too: an unnamed one before a label gives
            // ";A|...".
            if (nested)
                for (QWidget *inner : nested->elements())
                    labels << inner->objectName();
            names << labels.join(QLatin1Char(';'));
        }
        return names;
    }

    // Dates are month-day: "05-01" to "07-01" contains 1 June, "01-01" to "02-01" does not.
    // theExtra goes in as raw attributes, for example browse="one", which a cell shows as
    // "A|GOTO|one|s|".
    static QString schedule(const char *theId, const char *theStart, const char *theEnd, const char *theExtra = "")
    {
        return QStringLiteral("<tile orderid=\"s\" type=\"schedule\" scheduleID=\"%1\" startdate=\"%2\" "
                              "enddate=\"%3\" action=\"goto\" %4/>")
            .arg(QString::fromLatin1(theId), QString::fromLatin1(theStart), QString::fromLatin1(theEnd),
                 QString::fromLatin1(theExtra));
    }

    RVStartScreenPictures myPictures;
    std::vector<std::unique_ptr<QDomDocument>> myDocuments;
    std::vector<std::unique_ptr<RVStartScreenTile>> myTiles;
};

TEST_F(RVStartScreenNestedTileTest, CellNamesLayoutTypesAndPlaceholders)
{
    // 50% gives 2 and 33.3% gives 3, but this is not plain rounding of 100 divided by the share:
    // 18.1% would be 5.52 and gives 5. Two results are special: 70 gives 23, and 85.01% and 95%
    // give 910, while 95.1 already counts as 1. A missing "%" does no harm; text that is no
    // number, an empty string or a doubled "%" falls to 10.
    const struct
    {
        const char *width;
        const char *height;
        const char *name;
    } rows[] = {{"50%", "33.3%", "cell_2_3"},   {"100%", "100%", "cell_1_1"},    {"95%", "95.1", "cell_910_1"},
                {"10.5%", "11%", "cell_10_9"},  {"85.01%", "70", "cell_910_23"}, {"x%", "", "cell_10_10"},
                {"61%%", "23.5%", "cell_10_4"}, {"18.1%", "13.5%", "cell_5_7"},  {"15.5", "12", "cell_6_8"}};
    for (const auto &row : rows)
        EXPECT_EQ(myTile.generateCellNodeName(QString::fromLatin1(row.width), QString::fromLatin1(row.height)),
                  QString::fromLatin1(row.name))
            << row.width << " " << row.height;
    EXPECT_EQ(myTile.generateLayoutTypeName(QString()), QStringLiteral("normal"));
    EXPECT_EQ(myTile.generateLayoutTypeName(QStringLiteral("big")), QStringLiteral("big"));

    QString text = QStringLiteral("a[x]b[x]");
    // An empty value removes both placeholders and still returns false, so the result says whether
    // a value was put in, not whether the text changed.
    EXPECT_FALSE(myTile.replacePlaceHolder(QStringLiteral("x"), QString(), &text));
    EXPECT_EQ(text, QStringLiteral("ab"));
    text = QStringLiteral("a[x]b");
    EXPECT_TRUE(myTile.replacePlaceHolder(QStringLiteral("x"), QStringLiteral("7"), &text));
    EXPECT_EQ(text, QStringLiteral("a7b"));
    // The text holds no placeholder any more, so nothing is replaced even though a value is given.
    EXPECT_FALSE(myTile.replacePlaceHolder(QStringLiteral("X"), QStringLiteral("7"), &text));
    EXPECT_EQ(text, QStringLiteral("a7b"));
}

// Neighbouring tiles with the same scheduleID compete for one cell, and the browse values tell
// which of them won.
TEST_F(RVStartScreenNestedTileTest, ScheduleGroupsTakeTheFirstTileInItsDates)
{
    // Both valid: the first; the first out of its dates: the second.
    EXPECT_EQ(cells(root(schedule("A", "05-01", "07-01", "browse=\"one\"") +
                         schedule("A", "05-01", "07-01", "browse=\"two\""))),
              QStringList({"A|GOTO|one|s|"}));
    EXPECT_EQ(cells(root(schedule("A", "01-01", "02-01", "browse=\"one\"") +
                         schedule("A", "05-01", "07-01", "browse=\"two\""))),
              QStringList({"A|GOTO|two|s|"}));
    // Another order-id tile frees the slot; a plain container does not count.
    const QStringList freed = cells(root(schedule("A", "05-01", "07-01", "browse=\"one\"") +
                                         QStringLiteral("<tile orderid=\"x\" type=\"open\"/>") +
                                         schedule("A", "05-01", "07-01", "browse=\"three\"")));
    ASSERT_EQ(freed.size(), 3);
    EXPECT_EQ(freed.at(0), QStringLiteral("A|GOTO|one|s|"));
    EXPECT_EQ(freed.at(1), QStringLiteral("B|OPEN||x|"));
    // Past the raster's tiles: the nearest template of "cell_10_10".
    EXPECT_TRUE(freed.at(2).endsWith(QLatin1String("|GOTO|three|s|"))) << freed.at(2).toStdString();
    // The end day is not part of the period.
    EXPECT_TRUE(cells(root(schedule("A", "05-01", "06-01"))).isEmpty());
}

TEST_F(RVStartScreenNestedTileTest, HiddenTilesUseNoRasterTileAndOverflowGetsTheDefaultRectangle)
{
    // Of seven children four come out. The hidden ones take no raster place, so "g1" still gets
    // the first cell and "y" the second; "z" is left without one, and the last child has no order
    // id and brings its own label.
    RVStartScreenTile *made = root(QStringLiteral("<tile orderid=\"P10\"/><tile orderid=\"x\" type=\"bogus\"/>"
                                                  "<tile orderid=\"g1\" type=\"info\" browse=\"https://lab.example/\"/>"
                                                  "<tile orderid=\"x\" type=\"lunt\" browse=\"nothing\"/>"
                                                  "<tile orderid=\"y\" type=\"goto\" browse=\"b\"/>"
                                                  "<tile orderid=\"z\" type=\"open\"/>"
                                                  "<tile><label image=\"inner\"/></tile>"));
    // No catalogue: the create tile cannot execute and the lunt target has no content.
    const QStringList names = cells(made);
    ASSERT_EQ(names.size(), 4);
    EXPECT_EQ(names.at(0), QStringLiteral("A|CREATE,OPEN|https://lab.example/|g1|Grusskarten"))
        << "the object's values";
    EXPECT_EQ(names.at(1), QStringLiteral("B|GOTO|b|y|"));
    EXPECT_EQ(names.at(3), QStringLiteral("inner")) << "a plain container";
    // Index 2 is the tile "z": the raster has two places and both are taken.
    const auto *overflow = qobject_cast<RVStartScreenTile *>(made->elements().at(2));
    ASSERT_TRUE(overflow);
    EXPECT_EQ(overflow->geometry(), QRect(0, 0, 1024, 637));
}

TEST_F(RVStartScreenNestedTileTest, TallTilesScrollInAFramelessArea)
{
    // 150 is more than the full height and brings a scroll area; 80 fits and the tile is added
    // directly.
    RVStartScreenTile *made = root(QStringLiteral("<tile orderid=\"x\" type=\"open\" scrolly=\"150\"/>"
                                                  "<tile orderid=\"y\" type=\"open\" scrolly=\"80\"/>"));
    ASSERT_EQ(made->elements().size(), 2);
    auto *area = qobject_cast<QScrollArea *>(made->elements().at(0));
    ASSERT_TRUE(area);
    EXPECT_EQ(area->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(area->widgetResizable());
    auto *inner = qobject_cast<RVStartScreenTile *>(area->widget());
    ASSERT_TRUE(inner);
    EXPECT_TRUE(qobject_cast<RVStartScreenTile *>(made->elements().at(1)));
    // The tile keeps one and a half times the area's height and scrolls in it.
    made->resize(1024, 637);
    made->show();
    // Activating the layouts sets the sizes at once, outer before inner, so the heights can be
    // read without running the event loop.
    made->layout()->activate();
    area->layout()->activate();
    EXPECT_EQ(inner->parentWidget(), area->viewport());
    EXPECT_GT(inner->height(), area->height());
    made->hide();
}

TEST_F(RVStartScreenNestedTileTest, TheMessageOfTheDayFillsAScheduleCell)
{
    // motd="1" lets the stored message replace the action, target and headline of this tile; its
    // order id "s" stays.
    const QString cell = schedule("M", "05-01", "07-01", "motd=\"1\" browse=\"own\"");
    // Without a message the tile keeps its own action.
    EXPECT_EQ(cells(root(cell)), QStringList({"A|GOTO|own|s|"}));
    // The request was sent and failed, so the tile's own values were a fallback and not the result
    // of never asking.
    EXPECT_EQ(myRequests, 1);

    RVNetworkingActionMessageOfTheDayRequest::staticExecutionNecessary = true;
    myReply = content();
    EXPECT_EQ(cells(root(cell)), QStringList({"A|CREATE,OPEN|https://lab.example/sommer?a=1|s|Sommer"}));

    // A headline that tries to add an element stays text.
    RVNetworkingActionMessageOfTheDayRequest::staticExecutionNecessary = true;
    // The stored message has the same last_change as the next reply, so it is removed to make sure
    // the headline comes from that reply.
    RVFileHandler::recursiveRemove(folder());
    const QString hostile = QStringLiteral("\"/><product action=\"info\" target=\"file:///x\"/>");
    // Escaping keeps the reply well-formed. The parser turns the value back into quotes and angle
    // brackets, so these reach the placeholder as real characters.
    myReply = content().replace(QStringLiteral("value=\"Sommer\""),
                                QStringLiteral("value=\"%1\"").arg(hostile.toHtmlEscaped()));
    RVStartScreenTile *made = root(cell);
    EXPECT_EQ(cells(made), QStringList({QStringLiteral("A|CREATE,OPEN|https://lab.example/sommer?a=1|s|") + hostile}));
    const auto *nested = qobject_cast<RVStartScreenTile *>(made->elements().at(0));
    ASSERT_TRUE(nested);
    // The template has a single label. Had the headline been read as markup, a second element or a
    // button would appear here.
    EXPECT_EQ(nested->elements().size(), 1);
    EXPECT_TRUE(nested->findChildren<RVStartScreenPushButton *>().isEmpty());
}

TEST_F(RVStartScreenNestedTileTest, AnEditMessageBecomesACreateCellAndTheScreenIsGrabbed)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVStartScreenCatalogue catalogue;
    ASSERT_TRUE(catalogue.isPointed());
    // The catalogue points the resources elsewhere: this tree again, with a picture.
    RVStartScreenPictures pictures;
    ASSERT_TRUE(pictures.isValid());
    pictures.write(QStringLiteral("layoutraster.xml"), RASTER);
    pictures.write(
        QStringLiteral("celllayout.xml"),
        "<layouts><layout name=\"cell_2_1\"><productimage image=\"[productimage]\" xpos=\"0%\" ypos=\"0%\" "
        "width=\"100%\" height=\"100%\" Scale=\"fillin\"/><label image=\"A|[action]|[target]|[id]|[headline]\"/>"
        "</layout><layout name=\"cell_3_1\"><label image=\"cell.png\" xpos=\"5%\" ypos=\"5%\" width=\"90%\" "
        "height=\"90%\"/></layout></layouts>");
    pictures.png(QStringLiteral("cell.png"), QSize(300, 600), Qt::darkCyan);
    // The tree has changed since SetUp, so the content has to be read again from the new one.
    RVStartScreenTile::clearXMLContent();
    // Takes the place of the "PNGDATA" text from SetUp, which is no image; the pixel check below
    // needs one that can be decoded.
    myServer.page("/p.png", rvPng(QSize(500, 600), QColor(230, 120, 20)));

    const RVProductAbstract *product = RVProductRegistry::instance()->productWithArticleID(1001);
    ASSERT_TRUE(product);
    myReply = content(QStringLiteral("<article id=\"1001\" button_type=\"edit\"/>"));
    RVStartScreenTile *made =
        root(schedule("M", "05-01", "07-01", "motd=\"1\"") + QStringLiteral("<tile orderid=\"x\" type=\"open\"/>"));
    const QStringList names = cells(made);
    ASSERT_EQ(names.size(), 2);
    // The first name is the stored picture's path, from the template's productimage; the label
    // follows. An edit message has no link, so the target is empty, and the id becomes the
    // product's order type instead of "s".
    EXPECT_EQ(names.at(0),
              QStringLiteral("%1;A|CREATE||%2|Sommer")
                  .arg(folder() + QStringLiteral("picture.png"), product->orderTxtType()));

    // An article the catalogue lacks: nothing stored, the tile's own action.
    RVNetworkingActionMessageOfTheDayRequest::staticExecutionNecessary = true;
    RVFileHandler::recursiveRemove(folder());
    myReply = content(QStringLiteral("<article id=\"999999\" button_type=\"edit\"/>"));
    RVStartScreenTile *own = root(schedule("M", "05-01", "07-01", "motd=\"1\""));
    // Without a message the picture has no path, hence the empty name before the semicolon.
    EXPECT_EQ(cells(own), QStringList({";A|GOTO||s|"}));
    EXPECT_FALSE(QFileInfo::exists(folder()));

    RVNetworkingActionMessageOfTheDayRequest::staticExecutionNecessary = true;
    myReply = content(QStringLiteral("<article id=\"1001\" button_type=\"edit\"/>"));
    made = root(schedule("M", "05-01", "07-01", "motd=\"1\"") + QStringLiteral("<tile orderid=\"x\" type=\"open\"/>"));
    made->resize(1024, 637);
    made->show();
    // The cells need their final geometry before the grab, or the pixels below would be taken from
    // the wrong places.
    made->layout()->activate();
    const QPixmap shot = made->grab();
    const QString path = RVStagedResources::screenshotPath(QStringLiteral("startscreen_nested_tiles.png"));
    EXPECT_TRUE(shot.save(path));
    const QImage image = shot.toImage();
    // The first cell spans x 0 to 512 of 1024, so x 100 lies well inside it.
    EXPECT_EQ(image.pixelColor(100, 300), QColor(230, 120, 20)) << "the message's picture in the first cell";
    // The second cell starts at 512 and is about 338 wide, so x 680 is near its middle, clear of
    // the 5% margins.
    EXPECT_EQ(image.pixelColor(680, 300), QColor(Qt::darkCyan)) << "the second cell from its template";
}

} // namespace
