/*
 * Checks stores parsed from location elements, the shared store list, the current store that
 * RVStore keeps as text, and the model that shows the list together with its partners. The store
 * list and the current store are global, so the fixture resets both before each test and empties
 * the list again afterwards. Cleared stores are deleted through posted events, which is why the
 * tests send those events explicitly before they rely on the deletion.
 */
#include "customer/partners/RVStore.h"

#include "customer/partners/RVStoreList.h"
#include "customer/partners/RVStoreListModel.h"
#include "customer/tests/RVCustomerFixture.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QListView>
#include <QPointer>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace RVCustomerFixture;

namespace {

// Builds a location element with zip and city fixed, so the text of two stores differs only by
// name and street. The document is static so that it outlives the elements made from it, which are
// returned without being attached to it.
QDomElement location(const QString &theId, int thePartner, const QString &theName,
                     const QString &theStreet = QStringLiteral("Weg 1"))
{
    static QDomDocument theDocument;
    QDomElement element = theDocument.createElement(QStringLiteral("location"));
    const QList<QPair<QString, QString>> children {{QStringLiteral("loc_id"), theId},
                                                   {QStringLiteral("keyacc_id"), QString::number(thePartner)},
                                                   {QStringLiteral("name"), theName},
                                                   {QStringLiteral("street"), theStreet},
                                                   {QStringLiteral("zip"), QStringLiteral("50667")},
                                                   {QStringLiteral("city"), QStringLiteral("Köln")}};
    for (const auto &child : children) {
        QDomElement node = theDocument.createElement(child.first);
        node.appendChild(theDocument.createTextNode(child.second));
        element.appendChild(node);
    }
    return element;
}

RVStoreList *list()
{
    return RVStoreList::instance();
}

class RVStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        list()->clear();
        RVStore::setCurrentStore(QString());
    }
    void TearDown() override
    {
        list()->clear();
        // Outside a running event loop processEvents() does not carry out deferred deletes, so
        // they are sent by hand. Otherwise the stores of one test would linger into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_F(RVStoreTest, ReadsLocationsAndFindsThemByText)
{
    const RVStore store(location(QStringLiteral("17"), 301, QStringLiteral("  Markt   Mitte ")));
    EXPECT_EQ(store.locationId(), 17);
    EXPECT_EQ(store.keyAccountId(), 301);
    // The text is put together as zip, city, name and street, and then runs of blanks shrink to
    // one. The name's leading blanks merge with the separator, while its trailing blank stays
    // before the comma.
    EXPECT_EQ(store.toString(), QStringLiteral("50667 Köln, Markt Mitte , Weg 1"));
    EXPECT_EQ(RVStore(location(QStringLiteral("3"), 1, QString())).toString(), QStringLiteral("50667 Köln, , Weg 1"));
    // An id that is empty or not a whole number voids the entire store: the valid partner 301 is
    // dropped too. The empty parts leave only the separators, shortened to ", ,".
    for (const QString &id : {QString(), QStringLiteral("x7"), QStringLiteral("7.5")}) {
        const RVStore broken(location(id, 301, QStringLiteral("Markt")));
        EXPECT_EQ(broken.locationId(), 0);
        EXPECT_EQ(broken.keyAccountId(), 0);
        EXPECT_EQ(broken.toString(), QStringLiteral(", ,"));
    }

    list()->append(new RVStore(location(QStringLiteral("1"), 301, QStringLiteral("<i>X</i>"))));
    list()->append(new RVStore(location(QStringLiteral("2"), 302, QStringLiteral("B"))));
    list()->append(new RVStore(location(QStringLiteral("3"), 303, QStringLiteral("B"))));
    // Stores 2 and 3 have the same text, and the first match in list order is returned. A miss
    // gives 0, which is also the id of a store that could not be read.
    EXPECT_EQ(list()->findStoreID(QStringLiteral("50667 Köln, B, Weg 1")), 2);
    EXPECT_EQ(list()->findStoreID(QStringLiteral("nowhere")), 0);
    EXPECT_EQ(list()->findStore(3)->keyAccountId(), 303);
    EXPECT_EQ(list()->findStore(9), nullptr);
    EXPECT_EQ(list()->content().size(), 3);

    // With three stores in the list, the text of the first one becomes current.
    RVStore::setCurrentStoreSoleStore();
    EXPECT_EQ(RVStore::currentStore(), QStringLiteral("50667 Köln, <i>X</i>, Weg 1"));
    // Server text stays text in what the host shows as rich text.
    EXPECT_EQ(RVStore::storePrettyPrinted(), QStringLiteral("&lt;i&gt;X&lt;/i&gt;<br>Weg 1<br>50667 Köln"));

    // A refill keeps the current store by its text.
    list()->clear();
    // With an empty list the call leaves the current text alone. The pretty-printed form is empty
    // because it needs a matching store in the list.
    RVStore::setCurrentStoreSoleStore();
    EXPECT_EQ(RVStore::currentStore(), QStringLiteral("50667 Köln, <i>X</i>, Weg 1"));
    EXPECT_TRUE(RVStore::storePrettyPrinted().isEmpty());
    // The new store has id 8 instead of 1, yet it becomes the current one again because its text
    // is equal.
    list()->append(new RVStore(location(QStringLiteral("8"), 301, QStringLiteral("<i>X</i>"))));
    EXPECT_FALSE(RVStore::storePrettyPrinted().isEmpty());
}

TEST_F(RVStoreTest, ModelFollowsAppendsAndRefills)
{
    const Edition edition;
    // Owns the accounts. Both lists and the model only point to them, so this is declared before
    // the model and destroyed after it.
    std::vector<std::unique_ptr<RVGenericKeyAccount>> partners;
    RVGenericKeyAccountList all;
    for (const char *id : {"301", "302"}) {
        partners.push_back(std::make_unique<RVGenericKeyAccount>(
            answer(QByteArray("<partner id=\"") + id + "\" ad_description=\"P\"/>")));
        all.append(partners.back().get());
    }
    RVGenericKeyAccountList selectable;
    // Partner 301 is selectable, 302 is known but not selectable, and 999, used below, is not
    // known to the model. These are the three states a row can have here.
    selectable.append(all.at(0));

    // This store is in the list before the model exists, the next two come after. The model has to
    // take over the former and follow the latter by itself.
    list()->append(new RVStore(location(QStringLiteral("1"), 301, QStringLiteral("A"))));
    RVStoreListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setKeyAccounts(all);
    model.setSelectableKeyAccounts(selectable);
    QListView view;
    view.setModel(&model);
    view.show();
    EXPECT_EQ(model.rowCount(), 1);

    list()->append(new RVStore(location(QStringLiteral("2"), 302, QStringLiteral("B"))));
    list()->append(new RVStore(location(QStringLiteral("3"), 999, QStringLiteral("C"))));
    EXPECT_EQ(model.rowCount(), 3);
    // Lets the shown view handle its pending events, so that it queries the new rows while the
    // tester is watching.
    QCoreApplication::processEvents();

    const QModelIndex chosen = model.index(0, 0);
    EXPECT_EQ(model.data(chosen, Qt::DisplayRole).toString(), QStringLiteral("50667 Köln, A, Weg 1"));
    // Half the width and height of a partner's own 120 x 60 logo.
    EXPECT_EQ(model.data(chosen, Qt::DecorationRole).value<QImage>().size(), QSize(60, 30));
    EXPECT_EQ(model.data(chosen, Qt::ToolTipRole).toString(),
              QStringLiteral("Klicken Sie um diesen Handelspartner auszuwählen."));
    EXPECT_TRUE(model.flags(chosen) & Qt::ItemIsEnabled);
    EXPECT_TRUE(model.flags(chosen) & Qt::ItemIsSelectable);

    const QModelIndex greyed = model.index(1, 0);
    EXPECT_FALSE(model.flags(greyed) & Qt::ItemIsEnabled);
    EXPECT_FALSE(model.flags(greyed) & Qt::ItemIsSelectable);
    EXPECT_EQ(model.data(greyed, Qt::ToolTipRole).toString(),
              QStringLiteral("Um diesen Handelspartner auswählen zu können müssen Sie Ihre "
                             "Handelspartnerauswahl ändern."));
    // The store of an unknown partner still counts as a row, so row numbers match the store list,
    // but it yields no data for any of these roles.
    const QModelIndex unknown = model.index(2, 0);
    EXPECT_FALSE(model.data(unknown, Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.data(unknown, Qt::DecorationRole).isValid());
    EXPECT_FALSE(model.data(unknown, Qt::ToolTipRole).isValid());
    EXPECT_FALSE(model.isGenericKeyAccount(nullptr));

    // A refill resets the model; the old stores go once the event is over.
    const QPointer<RVStore> old = list()->stores().first();
    list()->clear();
    EXPECT_EQ(model.rowCount(), 0);
    // On an empty model index(0, 0) is invalid, and looking up a store by it must give null.
    EXPECT_EQ(model.store(model.index(0, 0)), nullptr);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    // Repeated refills would expose rows left over or counted twice. After the last clear() no
    // events are processed, so the count must drop to 0 at once.
    for (int round = 0; round < 3; ++round) {
        for (int id = 1; id <= 4; ++id)
            list()->append(new RVStore(location(QString::number(id), 301, QStringLiteral("S%1").arg(id))));
        QCoreApplication::processEvents();
        EXPECT_EQ(model.rowCount(), 4);
        list()->clear();
    }
    EXPECT_EQ(model.rowCount(), 0);
}
