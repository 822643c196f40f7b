/*
 * Tests the picker for calendar colour schemas: the model over the process-wide schema list, the
 * delegate that draws its rows and the view that reports the choice. SetUp() writes the schema
 * file, then load() installs the translator, reads the list and builds the model, in that order.
 * Pictures are not rendered by the tests but put into the thumbnail cache under the very key that
 * the model or the delegate will ask for. The body of each test runs in a fresh process; elsewhere
 * it returns at once.
 */
#include "calendar/schemas/RVCalendariumColorSchemaListModel.h"
#include "templates/pickers/RVCalendarSchemaListDelegate.h"
#include "templates/pickers/RVCalendarSchemaListModel.h"
#include "templates/pickers/RVCalendarSchemaListView.h"
#include "templates/tests/pickers/RVPickerFixture.h"
#include "testsupport/RVTestChild.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// The order here is the row order: "Rot" is row 0, "Blau" row 1 and "Gruen" row 2.
const char SCHEMAS[] = R"(<schemas>
  <calendararea schema="Rot" bgcolor="red"/>
  <calendararea schema="Blau" bgcolor="blue"/>
  <calendararea schema="Gruen" bgcolor="green"/>
</schemas>)";

// One picture colour per row, chosen apart from the bgcolor values above, so a matching pixel
// comes from the cached picture and not from the schema's own colour.
const QColor ROW_COLOURS[] = {QColor(200, 0, 0), QColor(0, 0, 200), QColor(0, 200, 0)};

/// Shows the schema "Blau" as "Bleu".
class RVSchemaTranslator : public QTranslator
{
public:
    // No translation file is loaded, so the base class would report an empty translator.
    bool isEmpty() const override { return false; }
    QString translate(const char *theContext, const char *theSource, const char *, int) const override
    {
        // Wrapping the pointers in QByteArray compares the text; comparing them directly would
        // compare addresses.
        if (QByteArray(theContext) == "RVTranslateSchema" && QByteArray(theSource) == "Blau")
            return QStringLiteral("Bleu");
        // A null string means "no translation here", so Qt goes on to other translators and
        // finally to the source text. "Rot" and "Gruen" therefore keep their names.
        return QString();
    }
};

QImage filled(const QSize &theSize, const QColor &theColor)
{
    QImage image(theSize, QImage::Format_ARGB32);
    // A plain fill makes every pixel equal, so tests may probe any point of the picture.
    image.fill(theColor);
    return image;
}

} // namespace

/*
 * The colour schema list is read once per process, so each test runs in a fresh one, with
 * the translator installed before the list is read.
 */
class RVCalendarSchemaListTest : public RVPickerFixture
{
protected:
    void SetUp() override
    {
        // after the fixture's own schemas, which it writes for the thumbnail tests
        RVPickerFixture::SetUp();
        myTree.write(QStringLiteral("calendar_schema.xml"), SCHEMAS);
    }
    void TearDown() override
    {
        // Also runs where load() was not called; Qt then finds nothing to remove. The translator
        // is a member, so it must be off the application's list before the fixture goes.
        QCoreApplication::removeTranslator(&myTranslator);
        RVPickerFixture::TearDown();
    }

    /// In the fresh process: the translated schema list and a model over it.
    void load()
    {
        // Has to precede the first instance() call, since the schemas are read once with their
        // translated names.
        QCoreApplication::installTranslator(&myTranslator);
        ASSERT_EQ(RVCalendariumColorSchemaListModel::instance()->rowCount(), 3);
        myModel = std::make_unique<RVCalendarSchemaListModel>();
        attachTester(myModel.get());
        myCalendar = registered(JIG_TYPE_LAYOUT, QStringLiteral("kalender"));
    }

    /// The key the delegate of theView asks for, for theRow at theSize.
    RVTemplateThumbnailContext delegateKey(const RVCalendarSchemaListView &theView, int theRow,
                                           const QSize &theSize) const
    {
        // Product and page type come from the delegate, which holds its own and may differ from
        // the model. If one part of the key differs, the lookup misses the picture.
        const auto *delegate = qobject_cast<RVCalendarSchemaListDelegate *>(theView.itemDelegate());
        return RVTemplateThumbnailContext(myCalendar, theSize, delegate->productType(), delegate->pageType(),
                                          myModel->calendariumParameters(myModel->index(theRow)), Qt::white);
    }
    RVTemplateThumbnailContext modelKey(int theRow, const QSize &theSize) const
    {
        // The same key with the model's own types, as used for its decoration and icons.
        return RVTemplateThumbnailContext(myCalendar, theSize, myModel->productType(), myModel->pageType(),
                                          myModel->calendariumParameters(myModel->index(theRow)), Qt::white);
    }

    RVSchemaTranslator myTranslator;
    std::unique_ptr<RVCalendarSchemaListModel> myModel;
    RVTemplate *myCalendar = nullptr;
};

TEST_F(RVCalendarSchemaListTest, RowsAreTheSchemasAndEmptyWithoutATemplate)
{
    if (!RVTestChild::inFreshProcess())
        return;
    load();
    RVCalendariumColorSchemaListModel *schemas = RVCalendariumColorSchemaListModel::instance();
    // Shared with the process-wide list, not a copy, so the schemas can be compared row by row.
    EXPECT_EQ(myModel->colorSchemaListModel(), schemas);
    ASSERT_EQ(myModel->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        const QModelIndex index = myModel->index(row);
        EXPECT_EQ(myModel->colorSchema(index), schemas->schema(row));
        EXPECT_EQ(myModel->calendariumParameters(index).colorSchema(), schemas->schema(row));
        EXPECT_EQ(index.data(Qt::DisplayRole).toString(), schemas->schema(row).name());
        EXPECT_FALSE(index.data(Qt::DecorationRole).isValid()) << "no current template";
        EXPECT_EQ(index.data(Qt::SizeHintRole).toSize(), myModel->iconSize());
    }
    EXPECT_EQ(myModel->index(1).data(Qt::DisplayRole).toString(), QStringLiteral("Blau")) << "not the translation";
    EXPECT_FALSE(myModel->data(QModelIndex(), Qt::DisplayRole).isValid());
    EXPECT_EQ(myModel->mimeType(), QStringLiteral("text/template-list"));
    // Even a known schema has no picture while there is no current template; the delegate below
    // likewise returns a null image.
    EXPECT_TRUE(myModel->icon(QStringLiteral("Rot"), QSize(20, 20)).isNull());
    RVCalendarSchemaListDelegate delegate(nullptr);
    EXPECT_TRUE(delegate.thumbnail(QSize(20, 20), myModel->index(0)).isNull());
}

TEST_F(RVCalendarSchemaListTest, EachSchemaShowsItsPicture)
{
    if (!RVTestChild::inFreshProcess())
        return;
    load();
    // Template and product type must be set before the keys are built, as modelKey() reads the
    // types from the model.
    myModel->setCurrentTemplate(myCalendar);
    myModel->setProductType(RVProductType(PRODUCT));
    for (int row = 0; row < 3; ++row)
        cache()->updateCacheData(modelKey(row, myModel->iconSize()), filled(myModel->iconSize(), ROW_COLOURS[row]));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(myModel->index(row).data(Qt::DecorationRole).value<QImage>().pixel(5, 5), ROW_COLOURS[row].rgb());
    // Size is part of the key, so 30 x 20 needs an entry of its own. Yellow tells it from the
    // icon-sized picture of the same row.
    cache()->updateCacheData(modelKey(2, QSize(30, 20)), filled(QSize(30, 20), Qt::yellow));
    EXPECT_EQ(myModel->icon(QStringLiteral("Gruen"), QSize(30, 20)).pixel(1, 1), QColor(Qt::yellow).rgb());
    // A name without a row yields a null image.
    EXPECT_TRUE(myModel->icon(QStringLiteral("Lila"), QSize(30, 20)).isNull());

    RVCalendarSchemaListView view;
    view.setModel(myModel.get());
    view.setFrameShape(QFrame::NoFrame);
    view.setGridColumnCount(3);
    view.resize(500, 300);
    view.show();
    // Stored again under the delegate's key, which is known only after setModel() has given the
    // delegate its types, and before the view is grabbed.
    for (int row = 0; row < 3; ++row)
        cache()->updateCacheData(delegateKey(view, row, myModel->iconSize()),
                                 filled(myModel->iconSize(), ROW_COLOURS[row]));
    const QImage shot = grabbed(&view, QStringLiteral("calendar_schema_list.png"));
    for (int row = 0; row < 3; ++row) {
        // visualRect() counts from the viewport, the grabbed picture from the view's corner, so
        // the viewport's offset is added.
        const QRect cell = view.visualRect(myModel->index(row)).translated(view.viewport()->pos());
        EXPECT_EQ(shot.pixel(cell.center()), ROW_COLOURS[row].rgb()) << row;
    }
    view.setModel(nullptr);
}

TEST_F(RVCalendarSchemaListTest, TranslatedNamesFindTheirRowsToo)
{
    if (!RVTestChild::inFreshProcess())
        return;
    load();
    // Shows that the translator was in place in time; the searches below rest on it.
    EXPECT_EQ(RVCalendariumColorSchemaListModel::instance()->schema(1).translatedName(), QStringLiteral("Bleu"));
    // The plain and the translated name both lead to row 1.
    EXPECT_EQ(myModel->findIndex(QStringLiteral("Blau")).row(), 1);
    EXPECT_EQ(myModel->findIndex(QStringLiteral("Bleu")).row(), 1);
    EXPECT_EQ(myModel->findIndex(QStringLiteral("Rot")).row(), 0);
    EXPECT_FALSE(myModel->findIndex(QStringLiteral("Lila")).isValid());

    // A finished picture refreshes the row of its schema, only for the current template.
    myModel->setCurrentTemplate(myCalendar);
    RVTemplate *other = registered(JIG_TYPE_LAYOUT, QStringLiteral("anderer"));
    QSignalSpy rows(myModel.get(), &QAbstractItemModel::dataChanged);
    // The spy saw nothing before, so this one picture must give exactly one change, for row 1.
    cache()->updateCacheData(modelKey(1, QSize(30, 20)), filled(QSize(30, 20), Qt::blue));
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.at(0).at(0).toModelIndex().row(), 1);
    // Same row, size and types, only another template: the count stays at 1.
    cache()->updateCacheData(RVTemplateThumbnailContext(other, QSize(30, 20), myModel->productType(),
                                                        myModel->pageType(),
                                                        myModel->calendariumParameters(myModel->index(1)), Qt::white),
                             filled(QSize(30, 20), Qt::blue));
    EXPECT_EQ(rows.count(), 1);

    // The view tells the schema by its name; an unknown name clears the choice.
    RVCalendarSchemaListView view;
    view.setModel(myModel.get());
    QSignalSpy chosen(&view, &RVCalendarSchemaListView::colorSchemaChanged);
    view.setCurrentSchema(QStringLiteral("Blau"));
    EXPECT_EQ(view.currentIndex().row(), 1);
    EXPECT_TRUE(view.selectionModel()->isSelected(myModel->index(1)));
    // "Bleu" names the row that is already current, so the choice stays and no signal follows.
    view.setCurrentSchema(QStringLiteral("Bleu"));
    EXPECT_EQ(view.currentIndex().row(), 1);
    view.setCurrentSchema(QStringLiteral("Lila"));
    EXPECT_FALSE(view.currentIndex().isValid());
    EXPECT_FALSE(view.selectionModel()->hasSelection());
    // Three calls, two signals: "Blau" when the row is chosen and an empty name when "Lila" clears
    // it.
    EXPECT_EQ(rvFirstArguments<QString>(chosen), QStringList({"Blau", QString()}));
    EXPECT_EQ(view.currentTemplate(), myCalendar);
    view.setModel(nullptr);
}

TEST_F(RVCalendarSchemaListTest, TheDelegateTakesTheTypesWhenTheModelIsSet)
{
    if (!RVTestChild::inFreshProcess())
        return;
    load();
    RVCalendarSchemaListView view;
    const auto *delegate = qobject_cast<RVCalendarSchemaListDelegate *>(view.itemDelegate());
    ASSERT_TRUE(delegate);
    // Before a model is set, the delegate has a default of its own.
    EXPECT_EQ(delegate->pageType(), RVPageType(PAGE_TYPE_NORMAL));
    view.setModel(myModel.get());
    EXPECT_EQ(delegate->pageType(), RVPageType()) << "the model's";
    myModel->setProductType(RVProductType(RVProductTypeEnum(18)));
    myModel->setPageType(PAGE_TYPE_CALENDAR_FRONT);
    // Later changes of the model do not reach the delegate; it keeps what it took over in
    // setModel().
    EXPECT_EQ(delegate->productType(), RVProductType(PRODUCT_TYPE_UNKNOWN));
    EXPECT_EQ(delegate->pageType(), RVPageType());
    // Setting the same model again is enough to pass on the new types.
    view.setModel(myModel.get());
    EXPECT_EQ(delegate->productType(), RVProductType(RVProductTypeEnum(18)));
    EXPECT_EQ(delegate->pageType(), RVPageType(PAGE_TYPE_CALENDAR_FRONT));

    // The delegate draws the current template from the cache at its own types.
    myModel->setCurrentTemplate(myCalendar);
    // The key is built after the second setModel(), so it holds product 18 and the calendar front
    // page.
    cache()->updateCacheData(delegateKey(view, 0, QSize(20, 20)), filled(QSize(20, 20), Qt::red));
    EXPECT_EQ(delegate->thumbnail(QSize(20, 20), myModel->index(0)).pixel(0, 0), QColor(Qt::red).rgb());
    view.setModel(nullptr);
}
