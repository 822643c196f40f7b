/*
 * Tests the list model through the calls a view would make: row count, index, data and parent. The
 * cases cover the default and a filled organisation, a merge that leaves no page counts, and the
 * translation of the row text. The translation test installs its translator for the whole
 * application and takes it away again.
 */
#include "productbase/pages/RVPageCountOrganizationListModel.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Collects the display text of each row, so one comparison checks the row count, the texts and
// their order.
QStringList rows(const QAbstractItemModel &theModel)
{
    QStringList texts;
    for (int row = 0; row < theModel.rowCount(); ++row)
        texts.append(theModel.data(theModel.index(row, 0)).toString());
    return texts;
}

TEST(RVPageCountOrganizationListModel, RowsArePageCounts)
{
    RVPageCountOrganizationListModel model;
    // The default organisation has no increment, which counts as one package, and its minimum is
    // 0.
    EXPECT_EQ(rows(model), QStringList({QStringLiteral("0 Seiten")}));
    EXPECT_EQ(model.columnCount(), 1);

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // (28 - 24) / 2 + 1 gives three rows.
    model.setPageOrganization(RVPageCountOrganization(24, 28, 2));
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(rows(model),
              QStringList({QStringLiteral("24 Seiten"), QStringLiteral("26 Seiten"), QStringLiteral("28 Seiten")}));
    EXPECT_EQ(model.lowestValue(), 24u);
    EXPECT_EQ(model.highestValue(), 28u);
    EXPECT_EQ(model.pagesAtIndex(1), 26u);
    // Rows are not checked against the end of the list: 24 + 5 * 2 = 34, although the maximum is
    // 28.
    EXPECT_EQ(model.pagesAtIndex(5), 34u);
    // 27 lies between two rows; (27 - 24) / 2 rounds down to row 1.
    EXPECT_EQ(model.indexForPages(27), 1);
    EXPECT_EQ(model.indexForPages(24), 0);

    const QModelIndex first = model.index(0, 0);
    EXPECT_FALSE(model.parent(first).isValid());
    EXPECT_FALSE(model.data(first, Qt::EditRole).isValid());
    EXPECT_FALSE(model.data(QModelIndex()).isValid());
    EXPECT_FALSE(model.flags(first) & Qt::ItemIsEditable);
    // This index is valid in its own model, so only the comparison of models can turn it away.
    QStringListModel other(QStringList({QStringLiteral("x")}));
    EXPECT_FALSE(model.data(other.index(0, 0)).isValid());
}

TEST(RVPageCountOrganizationListModel, DisjointMergeHasNoRows)
{
    RVPageCountOrganization merged(30, 40, 2);
    // The larger minimum is 30 and the smaller maximum 20, so no page count is left.
    merged.mergeWith(RVPageCountOrganization(10, 20, 2));
    RVPageCountOrganizationListModel model;
    model.setPageOrganization(merged);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.index(0, 0).isValid());
}

/// Translates the page text of the model's own context only.
class PageTextTranslator : public QTranslator
{
public:
    QString translate(const char *theContext, const char *theSource, const char *, int) const override
    {
        if (qstrcmp(theContext, "RVPageCountOrganizationListModel") == 0 && qstrcmp(theSource, "%1 Seiten") == 0)
            return QStringLiteral("%1 pages");
        // A null string tells Qt that this translator has no text, and the lookup goes on.
        return QString();
    }
    // A QTranslator without loaded data reports itself as empty; this one has a text without
    // loading any.
    bool isEmpty() const override { return false; }
};

TEST(RVPageCountOrganizationListModel, PageTextIsTranslatedInTheModelsContext)
{
    PageTextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    RVPageCountOrganizationListModel model;
    model.setPageOrganization(RVPageCountOrganization(2, 2, 0));
    // data() translates at each call, so the text must be fetched while the translator is
    // installed.
    const QString text = model.data(model.index(0, 0)).toString();
    // Removed before the check, so the translator is gone whatever the outcome.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(text, QStringLiteral("2 pages"));
}

} // namespace
