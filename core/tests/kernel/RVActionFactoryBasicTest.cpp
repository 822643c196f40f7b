/*
 * Checks three parts of the core kernel: a factory that builds actions, wires them to a receiver's
 * slot and logs each trigger; a registry that hands out Qt meta type ids; and an initializer base
 * class called through virtual methods. The action tests share a fixture whose spy listens to the
 * logger, so the order and names of triggered actions can be compared as plain strings. The
 * registry tests need no fixture, since they ask one shared instance and compare its ids with
 * those Qt itself gives.
 */
#include "core/kernel/RVActionFactoryBasic.h"

#include "core/kernel/RVInitializer.h"
#include "core/kernel/RVMetaTypeCoreRegistry.h"
#include "core/log/RVLogger.h"

#include <QAction>
#include <QIcon>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

class RVActionFactoryBasicTest : public ::testing::Test
{
protected:
    RVActionFactoryBasicTest()
        : myLogged(RVLogger::instance(), &RVLogger::newLoggedLine)
    {
    }

    // Cuts each logged line down to its message: section() drops the text up to the first ": " and
    // chopped(1) the last character. Later ": " sequences inside the message are kept.
    QStringList loggedTexts() const
    {
        QStringList texts;
        for (const QList<QVariant> &arguments : myLogged)
            texts << arguments.at(0).toString().section(QStringLiteral(": "), 1).chopped(1);
        return texts;
    }

    // Parent of the created actions, so they are deleted together with the fixture.
    QObject myParent;
    // Has no parent because it is a plain member; a parent would try to delete it a second time.
    QAction myTarget {QStringLiteral("target"), nullptr};
    QSignalSpy myLogged;
};

TEST_F(RVActionFactoryBasicTest, actionsAreNamedByIdAndLoggedWhenTriggered)
{
    const RVActionFactoryBasic factory(&myTarget, Qt::DirectConnection);
    // With a direct connection the slot runs inside trigger(), so the count is complete without an
    // event loop.
    QSignalSpy targetTriggered(&myTarget, &QAction::triggered);
    QAction *action =
        factory.createLocalAction(90, QIcon(), QStringLiteral("Nach Name"), SLOT(trigger()), &myParent, false, false);
    // The id is used a second time on purpose: both actions get the name A90, so the name tells
    // the id but is not unique.
    QAction *again =
        factory.createLocalAction(90, QIcon(), QStringLiteral("Nochmal"), SLOT(trigger()), &myParent, false, false);
    EXPECT_EQ(action->parent(), &myParent);
    EXPECT_EQ(action->objectName(), QStringLiteral("A90"));
    EXPECT_EQ(again->objectName(), QStringLiteral("A90"));
    EXPECT_FALSE(action->isCheckable());

    action->trigger();
    again->trigger();
    EXPECT_EQ(targetTriggered.count(), 2);
    EXPECT_EQ(loggedTexts(), QStringList({QStringLiteral("A90"), QStringLiteral("A90")}));
}

TEST_F(RVActionFactoryBasicTest, checkableActionsNeedReceiverAndSlot)
{
    const RVActionFactoryBasic factory(nullptr, Qt::AutoConnection);
    // An action that is not checkable does not report itself as checked, so the target must be
    // made checkable before its state can show anything.
    myTarget.setCheckable(true);
    QAction *withSlot = factory.createLocalAction(7, QIcon(), QStringLiteral("An"), &myTarget, SLOT(setChecked(bool)),
                                                  Qt::DirectConnection, &myParent, true, true);
    EXPECT_TRUE(withSlot->isCheckable());
    EXPECT_TRUE(withSlot->isChecked());
    withSlot->trigger();
    EXPECT_FALSE(withSlot->isChecked());
    EXPECT_FALSE(myTarget.isChecked());
    // The target was unchecked from the start, so the first trigger, which sends false, could not
    // change it. This second one sends true and shows that the checked state reaches the slot.
    withSlot->trigger();
    EXPECT_TRUE(myTarget.isChecked());

    // The first pass has a slot but no receiver, the second a receiver but no slot. Either gap
    // gives a plain action, although checkable and checked are both requested.
    for (QObject *receiver : {static_cast<QObject *>(nullptr), static_cast<QObject *>(&myTarget)}) {
        const char *slot = receiver ? nullptr : SLOT(setChecked(bool));
        QAction *without = factory.createLocalAction(8, QIcon(), QStringLiteral("Aus"), receiver, slot,
                                                     Qt::DirectConnection, &myParent, true, true);
        EXPECT_FALSE(without->isCheckable());
        EXPECT_EQ(without->objectName(), QStringLiteral("A8"));
        without->trigger();
        // The target is still checked from above; a connected action that is not checkable would
        // send false and uncheck it.
        EXPECT_TRUE(myTarget.isChecked());
    }
    EXPECT_EQ(loggedTexts(), QStringList({"A7", "A7", "A8", "A8"}));
}

TEST(RVMetaTypeCoreRegistryTest, registersFiveTypesUnderTheirNamesOnce)
{
    RVMetaTypeCoreRegistry *registry = RVMetaTypeCoreRegistry::instance();
    const QList<QPair<const char *, int>> ids = {
        {"QDir", registry->qDirVariantUserType()},
        {"QFileInfo", registry->qFileInfoVariantUserType()},
        {"QFileInfoList", registry->qFileInfoListVariantUserType()},
        {"QPainterPath", registry->qPainterPathVariantUserType()},
        {"RVColorList", registry->rvColorListVariantUserType()},
    };
    for (const auto &id : ids) {
        EXPECT_NE(id.second, int(QMetaType::UnknownType)) << id.first;
        EXPECT_EQ(QMetaType::type(id.first), id.second) << id.first;
    }
    // Registering again gives the id already known for the last type and leaves the others as they
    // were.
    EXPECT_EQ(registry->registerTypes(), registry->rvColorListVariantUserType());
    EXPECT_EQ(registry->qDirVariantUserType(), ids.at(0).second);
    // QFileInfoList is only an alias of this list type, so both must share one id.
    EXPECT_EQ(registry->qFileInfoListVariantUserType(), qMetaTypeId<QList<QFileInfo>>());

    std::vector<std::thread> threads;
    // Sized before the threads start: each thread writes its own element, so no lock is needed,
    // and the join comes before the reading.
    std::vector<RVMetaTypeCoreRegistry *> seen(4);
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = RVMetaTypeCoreRegistry::instance(); });
    for (std::thread &thread : threads)
        thread.join();
    for (RVMetaTypeCoreRegistry *other : seen)
        EXPECT_EQ(other, registry);
}

TEST(RVMetaTypeCoreRegistryTest, everyTypeSurvivesAVariant)
{
    RVMetaTypeCoreRegistry *registry = RVMetaTypeCoreRegistry::instance();
    const QDir dir(QStringLiteral("/tmp/fotos"));
    QVariant variant = QVariant::fromValue(dir);
    EXPECT_EQ(variant.userType(), registry->qDirVariantUserType());
    EXPECT_EQ(variant.value<QDir>().path(), dir.path());

    const QFileInfoList files {QFileInfo(QStringLiteral("/a.jpg")), QFileInfo(QStringLiteral("/b.jpg"))};
    variant = QVariant::fromValue(files);
    EXPECT_EQ(variant.userType(), registry->qFileInfoListVariantUserType());
    EXPECT_EQ(variant.value<QFileInfoList>(), files);
    variant = QVariant::fromValue(files.first());
    EXPECT_EQ(variant.userType(), registry->qFileInfoVariantUserType());
    EXPECT_EQ(variant.value<QFileInfo>(), files.first());

    QPainterPath path;
    path.addEllipse(QRectF(0, 0, 10, 20));
    variant = QVariant::fromValue(path);
    EXPECT_EQ(variant.userType(), registry->qPainterPathVariantUserType());
    EXPECT_EQ(variant.value<QPainterPath>(), path);

    RVColorList colors;
    colors.append(RVColor(QColor(Qt::red), QStringLiteral("Rot")));
    // Selected before the list goes into the variant, so the round trip has to carry the selection
    // as well as the colours.
    colors.setSelected(colors.first());
    variant = QVariant::fromValue(colors);
    EXPECT_EQ(variant.userType(), registry->rvColorListVariantUserType());
    const RVColorList back = variant.value<RVColorList>();
    ASSERT_EQ(back.size(), 1);
    EXPECT_TRUE(back == colors);
    EXPECT_TRUE(back.isSelected(colors.first()));
}

class CountingInitializer : public RVInitializer
{
public:
    // The list is not owned and must outlive the object, since the destructor still writes to it.
    explicit CountingInitializer(QStringList *theCalls)
        : myCalls(theCalls)
    {
    }
    ~CountingInitializer() override { *myCalls << QStringLiteral("destroyed"); }
    void setupModule() override { *myCalls << QStringLiteral("setup"); }
    void teardownModule() override { *myCalls << QStringLiteral("teardown"); }

private:
    QStringList *myCalls;
};

TEST(RVInitializerTest, subclassesRunThroughTheBase)
{
    QStringList calls;
    // Held as a base pointer, so "destroyed" is recorded only if the delete reaches the subclass
    // through a virtual destructor.
    RVInitializer *initializer = new CountingInitializer(&calls);
    initializer->setupModule();
    initializer->teardownModule();
    delete initializer;
    EXPECT_EQ(calls, QStringList({"setup", "teardown", "destroyed"}));

    // The base can also be used by itself; the check is simply that both calls return.
    RVInitializer plain;
    plain.setupModule();
    plain.teardownModule();
}

} // namespace
