/*
 * Tests the country list that is read from the ordering details: its lookups, its bounds on size,
 * and what is left after damaged input. The list is one instance per process and keeps its content
 * between tests, so a test that uses it loads its own details first, mostly by writing them
 * through an Edition and calling reload(). Postal-code patterns are also tested on a description
 * that belongs to no list. Where a refusal should be reported, the messages are captured and
 * counted.
 */
#include "customer/config/RVCountryList.h"

#include "customer/tests/RVCustomerFixture.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"

#include <gtest/gtest.h>

using namespace RVCustomerFixture;

namespace {

RVCountryList *list()
{
    return RVCountryList::instance();
}

/// theCount countries, each with a pattern of its own and theProvinces provinces.
QByteArray manyCountries(int theCount, int theProvinces = 0)
{
    // Built once and repeated in each country, so the size of the text grows with the product of
    // both counts.
    QByteArray states;
    for (int province = 0; province < theProvinces; ++province)
        states +=
            "<s id=\"P" + QByteArray::number(province) + "\" name=\"Provinz " + QByteArray::number(province) + "\"/>";
    QByteArray countries = "<countries>";
    for (int country = 0; country < theCount; ++country) {
        const QByteArray number = QByteArray::number(country);
        // Country 7 becomes id C7, name "Land 7" and pattern ^7-[0-9]{4}(-[A-Z]{2})?$. The number
        // makes the patterns differ, so one compiled expression cannot serve two countries.
        countries += "<c id=\"C" + number + "\" name=\"Land " + number + "\" zip_pattern=\"^" + number +
            "-[0-9]{4}(-[A-Z]{2})?$\">";
        if (!states.isEmpty())
            countries += "<states>" + states + "</states>";
        countries += "</c>";
    }
    return countries + "</countries>";
}

} // namespace

TEST(RVCountryListTest, ReadsBothRootFormsAndAnswersLookups)
{
    const Edition edition;
    ASSERT_TRUE(edition.isPointed());
    // The third text has an empty content element ahead of the full one and must give no
    // countries. As the rounds before it loaded three, the 0 also shows that an update drops the
    // old list.
    for (const QByteArray &details : {orderingDetails(), "<answer>" + orderingDetails() + "</answer>",
                                      "<x><content/>" + orderingDetails() + "</x>"}) {
        list()->updateCountries(answer(details));
        EXPECT_EQ(list()->count(), details.startsWith("<x>") ? 0 : 3) << details.left(20).constData();
    }
    // From here on the same details come from the file through reload(), not from an element
    // handed over.
    edition.writeOrderingDetails("<answer>" + orderingDetails() + "</answer>");
    list()->reload();
    // The names keep the order of the document.
    EXPECT_EQ(list()->toQStringList(),
              (QStringList {QStringLiteral("Deutschland"), QStringLiteral("Luxemburg"), QStringLiteral("Österreich")}));
    // Luxemburg has no pattern, so its line ends with the separator and a space.
    EXPECT_EQ(list()->toQString(),
              QStringLiteral("Deutschland, DE, ^[0-9]{5}$\nLuxemburg, LU, \n"
                             "Österreich, AT, ^[0-9]{4}$\n"));
    EXPECT_EQ(list()->isoCode(QStringLiteral("Luxemburg")), QStringLiteral("LU"));
    // Lookups by name are case-sensitive, and a miss gives an empty string.
    EXPECT_TRUE(list()->isoCode(QStringLiteral("luxemburg")).isEmpty());
    EXPECT_TRUE(list()->zipCheckRegExp(QStringLiteral("Luxemburg")).isEmpty());
    // This edition has no customer.xml to name a primary country, so the first country listed is
    // the default.
    EXPECT_EQ(list()->defaultIsoCode(), QStringLiteral("DE"));
    EXPECT_EQ(list()->defaultCountry(), QStringLiteral("Deutschland"));
    EXPECT_TRUE(list()->provinces(QStringLiteral("Luxemburg")).isEmpty());
    EXPECT_TRUE(list()->provinces(QStringLiteral("Atlantis")).isEmpty());
    QStringList provinces = list()->provinces(QStringLiteral("Österreich"));
    // Sorted first, so that the test does not depend on the order in which provinces are returned.
    provinces.sort();
    EXPECT_EQ(provinces, (QStringList {QStringLiteral("Tirol"), QStringLiteral("Wien")}));
    EXPECT_EQ(list()->provinceName(QStringLiteral("T")), QStringLiteral("Tirol"));
    EXPECT_EQ(list()->provinceCode(QStringLiteral("Wien")), QStringLiteral("W"));
    EXPECT_TRUE(list()->provinceCode(QStringLiteral("wien")).isEmpty());
    EXPECT_TRUE(list()->hasListOfProvinces());
    EXPECT_EQ(list()->countryDescription(QStringLiteral("Atlantis")), nullptr);
}

TEST(RVCountryListTest, LaterProvinceWinsAndDescriptionsOutliveReloads)
{
    // Two duplicates with opposite outcomes: for the province id W the later name, Vienna, wins,
    // while for the country name A the first entry, AT, wins over X.
    const Edition edition(orderingDetails("<countries><c id=\"AT\" name=\"A\"><states><s id=\"W\" name=\"Wien\"/>"
                                          "<s id=\"W\" name=\"Vienna\"/></states></c><c id=\"FR\" name=\"F\"/>"
                                          "<c id=\"X\" name=\"A\"/></countries>"));
    list()->reload();
    // This pointer is kept across the next reload, whose list no longer has the country. It must
    // stay readable, because callers may hold a description while the list changes.
    RVCountryDescription *held = list()->countryDescription(QStringLiteral("A"));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->provinceName(QStringLiteral("W")), QStringLiteral("Vienna"));
    EXPECT_EQ(held->isoCode(), QStringLiteral("AT"));

    edition.writeOrderingDetails(orderingDetails("<countries><c id=\"FR\" name=\"F\"/><c id=\"BE\" name=\"B\"/>"
                                                 "</countries>"));
    list()->reload();
    EXPECT_EQ(list()->toQStringList(), (QStringList {QStringLiteral("F"), QStringLiteral("B")}));
    EXPECT_EQ(held->name(), QStringLiteral("A"));
    EXPECT_FALSE(list()->hasListOfProvinces());

    {
        const RVMessageCapture capture;
        // An empty list has no default country name, yet the default code still falls back to DE.
        edition.writeOrderingDetails("<content><countries/></content>");
        list()->reload();
    }
    EXPECT_EQ(list()->count(), 0);
    EXPECT_TRUE(list()->defaultCountry().isEmpty());
    EXPECT_EQ(list()->defaultIsoCode(), QStringLiteral("DE"));
    // Nothing is compared here: the call passes if it returns when given a null element and no
    // description.
    RVCountryList::updateStates(QDomElement(), nullptr);
}

TEST(RVCountryListTest, ZipPatternsAreGuarded)
{
    RVCountryDescription country;
    country.setName(QStringLiteral("T"));
    // Without a pattern there is no check, so any postal code matches.
    EXPECT_TRUE(country.matchesZip(QStringLiteral("anything")));
    country.setZipRegExp(QStringLiteral("^[0-9]{5}$"));
    EXPECT_TRUE(country.hasZipCheck());
    EXPECT_TRUE(country.matchesZip(QStringLiteral("50667")));
    EXPECT_FALSE(country.matchesZip(QStringLiteral("5066")));

    struct Case
    {
        QString pattern;
        bool kept;
    };
    // The first pattern does not compile. The next two mark the length limit: 201 characters are
    // refused and 200 are kept. The last is empty, which removes the check without counting as a
    // refusal.
    const Case cases[] = {{QStringLiteral("([0-9]"), false},
                          {QStringLiteral("^") + QString(200, QLatin1Char('a')), false},
                          {QString(200, QLatin1Char('a')), true},
                          {QStringLiteral("(a+)+$"), true},
                          {QString(), false}};
    for (const Case &c : cases) {
        const RVMessageCapture capture;
        // Each case overwrites the one before, so a refused pattern must also clear the old one.
        // The empty case, for example, follows a pattern that was kept.
        country.setZipRegExp(c.pattern);
        EXPECT_EQ(country.hasZipCheck(), c.kept) << c.pattern.left(10).toStdString();
        EXPECT_EQ(country.zipRegExp(), c.kept ? c.pattern : QString());
        // A refused pattern is reported once, although both hasZipCheck() and zipRegExp() have
        // asked about it by now.
        EXPECT_EQ(capture.messages().size(), c.kept || c.pattern.isEmpty() ? 0 : 1);
    }

    // A pathological pattern against the longest input that is tried, and a longer one.
    country.setZipRegExp(QStringLiteral("(a+)+$"));
    RVCpuTimer timer;
    timer.start();
    // 20 characters, which is still tried. The nested repeats can split 19 letters into groups in
    // 2^18 = 262144 ways, and the "!" makes each of them fail.
    EXPECT_FALSE(country.matchesZip(QString(19, QLatin1Char('a')) + QLatin1Char('!')));
    EXPECT_FALSE(country.matchesZip(QString(5000, QLatin1Char('a')) + QLatin1Char('!')));
    EXPECT_TRUE(country.matchesZip(QString(20, QLatin1Char('a'))));
    // 21 letters would match the pattern, so the false comes from the length limit alone; the 20
    // letters above are still accepted.
    EXPECT_FALSE(country.matchesZip(QString(21, QLatin1Char('a'))));
    EXPECT_LT(timer.elapsed(), 2000);
}

TEST(RVCountryListTest, HostileOrderingDetailsEndInDefaults)
{
    const Edition edition;
    // A constant seed gives the same 300 damaged texts on each run, so a failure can be repeated.
    QRandomGenerator random(9505);
    for (int round = 0; round < 300; ++round) {
        const RVMessageCapture capture;
        edition.writeOrderingDetails(mutate(orderingDetails(), &random));
        list()->reload();
        for (const QString &name : list()->toQStringList()) {
            // Whatever survives the damage has to be consistent: a name that is listed can also be
            // looked up.
            const RVCountryDescription *country = list()->countryDescription(name);
            ASSERT_NE(country, nullptr);
            EXPECT_LE(country->zipRegExp().size(), RVCountryDescription::ourMaximumPatternLength);
            // The result does not matter, only that a damaged pattern can be run and returns.
            country->matchesZip(QStringLiteral("12345"));
        }
        list()->defaultCountry();
    }
    const RVMessageCapture capture;
    // A large block of plain text where country elements are expected.
    edition.writeOrderingDetails("<content><countries>" + QByteArray(200000, 'x') + "</countries></content>");
    list()->reload();
    // An overlong name does not cost the country its place, but its pattern of 100000 brackets is
    // dropped, so one country without a check remains.
    edition.writeOrderingDetails(QByteArray("<content><countries><c name=\"") + QByteArray(100000, 'N') +
                                 "\" zip_pattern=\"" + QByteArray(100000, '(') + "\"/></countries></content>");
    list()->reload();
    ASSERT_EQ(list()->count(), 1);
    EXPECT_TRUE(list()->zipCheckRegExp(list()->toQStringList().first()).isEmpty());
    EXPECT_GE(capture.messages().size(), 1);
}

TEST(RVCountryListTest, ListsPastABoundAreRefusedWhole)
{
    struct Case
    {
        int countries;
        int provinces;
        bool accepted;
    };
    // Each limit is tried at its value and one past it. The province rows use two countries
    // because "Land 1" is looked up below and numbering starts at 0; both carry the full number,
    // so that limit holds per country.
    const Case cases[] = {{RVCountryList::ourMaximumCountries, 0, true},
                          {RVCountryList::ourMaximumCountries + 1, 0, false},
                          {2, RVCountryList::ourMaximumProvinces, true},
                          {2, RVCountryList::ourMaximumProvinces + 1, false}};
    const Edition edition;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.countries << " countries, " << c.provinces << " provinces");
        edition.writeOrderingDetails(orderingDetails(manyCountries(c.countries, c.provinces)));
        const RVMessageCapture capture;
        list()->reload();
        // Past a limit the list ends up empty rather than cut down to the limit, with an error
        // text and a single message.
        EXPECT_EQ(list()->count(), c.accepted ? c.countries : 0);
        EXPECT_EQ(list()->errorString().isEmpty(), c.accepted);
        EXPECT_EQ(capture.messages().size(), c.accepted ? 0 : 1);
        if (c.accepted) {
            EXPECT_EQ(list()->provinces(QStringLiteral("Land 1")).size(), c.provinces);
        }
    }
    // The last case above was refused, so this also shows that a good list clears the error text.
    edition.writeOrderingDetails(orderingDetails());
    list()->reload();
    EXPECT_EQ(list()->count(), 3);
    EXPECT_TRUE(list()->errorString().isEmpty());
}

TEST(RVCountryListTest, PatternsCompileWhenFirstUsed)
{
    const Edition edition(orderingDetails("<countries><c id=\"DE\" name=\"D\" zip_pattern=\"^[0-9]{5}$\"/>"
                                          "<c id=\"XX\" name=\"X\" zip_pattern=\"([0-9]\"/></countries>"));
    RVMessageCapture capture;
    list()->reload();
    // The pattern of X is broken, but loading does not touch it, so nothing has been reported yet.
    EXPECT_TRUE(capture.messages().isEmpty()) << capture.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(list()->zipCheckRegExp(QStringLiteral("D")), QStringLiteral("^[0-9]{5}$"));
    // The first use of X finds the broken pattern. The two calls after it ask again without a
    // second message, hence the single one counted at the end.
    EXPECT_TRUE(list()->zipCheckRegExp(QStringLiteral("X")).isEmpty());
    EXPECT_FALSE(list()->countryDescription(QStringLiteral("X"))->hasZipCheck());
    EXPECT_TRUE(list()->countryDescription(QStringLiteral("X"))->matchesZip(QStringLiteral("12")));
    EXPECT_EQ(capture.messages().size(), 1);
}

TEST(RVCountryListTest, AHugeListCostsLittle)
{
    // The body runs only in the process where this call answers true; the other one leaves here.
    if (!RVTestChild::inFreshProcess({}, false, 1000))
        return;
    // 3 MB of countries, which take 1.4 GB and 4 s to read with every pattern compiled.
    const Edition edition(orderingDetails(manyCountries(50000)));
    const RVMessageCapture capture;
    // Started after the file is written, so that only the reload is measured and not the building
    // of the text.
    const qint64 start = rvThreadCpuMilliseconds();
    list()->reload();
    EXPECT_LT(rvThreadCpuMilliseconds() - start, 4000);
    // A list this long has to be refused as a whole, with no countries and an error text.
    EXPECT_EQ(list()->count(), 0);
    EXPECT_FALSE(list()->errorString().isEmpty());
}
