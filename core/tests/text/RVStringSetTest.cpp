#include "core/text/RVStringSet.h"

#include <QStringList>

#include <functional>
#include <gtest/gtest.h>

namespace {

// Every signal of a set as "s:text", "r:text" or "i:text", in emission order.
class SignalLog
{
public:
    explicit SignalLog(RVStringSet *theSet)
    {
        QObject::connect(theSet, &RVStringSet::statusChanged, [this](const QString &t) { myEvents << "s:" + t; });
        QObject::connect(theSet, &RVStringSet::removed, [this](const QString &t) { myEvents << "r:" + t; });
        QObject::connect(theSet, &RVStringSet::inserted, [this](const QString &t) { myEvents << "i:" + t; });
    }
    QStringList events() const { return myEvents; }

private:
    QStringList myEvents;
};

QSet<QString> textSet(const QStringList &theTexts)
{
    return QSet<QString>(theTexts.cbegin(), theTexts.cend());
}

struct OperationRow
{
    const char *name;
    QStringList before;
    std::function<void(RVStringSet &)> operation;
    QStringList after;
    QStringList events;
};

void PrintTo(const OperationRow &theRow, std::ostream *theStream)
{
    *theStream << theRow.name;
}

class RVStringSetSignalTest : public ::testing::TestWithParam<OperationRow>
{
};

TEST_P(RVStringSetSignalTest, signalsEachChangedTextInTheOperationsOrder)
{
    const OperationRow &row = GetParam();
    RVStringSet set(textSet(row.before));
    SignalLog log(&set);
    row.operation(set);
    EXPECT_EQ(set.set(), textSet(row.after));
    EXPECT_EQ(log.events(), row.events);
}

const RVStringSet &otherSet(const QStringList &theTexts)
{
    static RVStringSet other;
    other = textSet(theTexts);
    return other;
}

INSTANTIATE_TEST_SUITE_P(
    Operations, RVStringSetSignalTest,
    ::testing::Values(
        OperationRow {"insertNew", {"a"}, [](RVStringSet &s) { s.insert("b"); }, {"a", "b"}, {"s:b", "i:b"}},
        OperationRow {"insertKnown", {"a"}, [](RVStringSet &s) { s.insert("a"); }, {"a"}, {}},
        OperationRow {"toggleIn", {"a"}, [](RVStringSet &s) { s.toggle("b"); }, {"a", "b"}, {"s:b", "i:b"}},
        OperationRow {"toggleOut", {"a", "b"}, [](RVStringSet &s) { s.toggle("b"); }, {"a"}, {"s:b", "r:b"}},
        OperationRow {
            "insertIsCaseSensitive", {"a"}, [](RVStringSet &s) { s.insert("A"); }, {"a", "A"}, {"s:A", "i:A"}},
        OperationRow {"removePresent", {"a", "b"}, [](RVStringSet &s) { s.remove("a"); }, {"b"}, {"s:a", "r:a"}},
        OperationRow {"removeAbsent", {"a"}, [](RVStringSet &s) { s.remove("b"); }, {"a"}, {}},
        OperationRow {"clear", {"a"}, [](RVStringSet &s) { s.clear(); }, {}, {"s:a", "r:a"}},
        OperationRow {"assignSet",
                      {"a", "b"},
                      [](RVStringSet &s) {
                          s = textSet({"b", "c"});
                      },
                      {"b", "c"},
                      {"r:a", "s:a", "i:c", "s:c"}},
        OperationRow {"assignStringSet",
                      {"a", "b"},
                      [](RVStringSet &s) {
                          s = otherSet({"b", "c"});
                      },
                      {"b", "c"},
                      {"r:a", "s:a", "i:c", "s:c"}},
        OperationRow {"assignItself", {"a"}, [](RVStringSet &s) { s = s; }, {"a"}, {}},
        OperationRow {"uniteSet",
                      {"a"},
                      [](RVStringSet &s) {
                          s.unite(textSet({"a", "b"}));
                      },
                      {"a", "b"},
                      {"s:b", "i:b"}},
        OperationRow {"uniteStringSet",
                      {"a"},
                      [](RVStringSet &s) {
                          s.unite(otherSet({"a", "b"}));
                      },
                      {"a", "b"},
                      {"s:b", "i:b"}},
        OperationRow {"uniteKnownOnly", {"a", "b"}, [](RVStringSet &s) { s.unite(textSet({"a"})); }, {"a", "b"}, {}}),
    [](const ::testing::TestParamInfo<OperationRow> &theInfo) { return std::string(theInfo.param.name); });

TEST(RVStringSetTest, multiTextOperationsSignalEveryTextOnceInPairs)
{
    RVStringSet set(textSet({"a", "b", "c"}));
    SignalLog log(&set);
    set = textSet({"c", "d", "e"});
    const QStringList events = log.events();
    ASSERT_EQ(events.size(), 8);
    // Every leaving text before every coming one, each as one pair.
    for (int i = 0; i < 4; i += 2) {
        EXPECT_TRUE(events.at(i).startsWith("r:"));
        EXPECT_EQ(events.at(i + 1), "s:" + events.at(i).mid(2));
    }
    for (int i = 4; i < 8; i += 2) {
        EXPECT_TRUE(events.at(i).startsWith("i:"));
        EXPECT_EQ(events.at(i + 1), "s:" + events.at(i).mid(2));
    }
    EXPECT_EQ(textSet(set.toList()), textSet({"c", "d", "e"}));
}

TEST(RVStringSetTest, clearSignalsWhileTheTextIsStillThereAssignAfterItLeft)
{
    RVStringSet set(textSet({"a", "b"}));
    QStringList stillThere;
    QObject::connect(&set, &RVStringSet::removed,
                     [&](const QString &theText) { stillThere << (set.contains(theText) ? "yes" : "no"); });
    set.clear();
    EXPECT_EQ(stillThere, QStringList({"yes", "yes"}));
    EXPECT_TRUE(set.isEmpty());

    set = textSet({"a"});
    stillThere.clear();
    set = QSet<QString>();
    EXPECT_EQ(stillThere, QStringList({"no"}));
}

} // namespace
