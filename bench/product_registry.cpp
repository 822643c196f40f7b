// The product registry over a price list of 3000 articles (about 5 MB): the first load and a
// reload (the same edition again) with time and peak resident set, and
// productsForProductGroup(group, true), whose sort compares names by number, against the same
// products sorted by a key computed once per name.
#include "apm/catalogue/RVProductAbstract.h"
#include "apm/registry/RVProductRegistry.h"
#include "apm/registry/RVSortByNumber.h"
#include "bench/RVBenchPriceList.h"
#include "bench/RVBenchTiming.h"
#include "core/config/RVKeyAccount.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

// Builds a large price list in memory, times how the registry loads it twice, and then compares
// the registry's sorted group query with a sort over precomputed SortKey values. The steps in
// main() depend on their order: the peak before loading is read first, the registry's first
// instance() call is the first load, and setting the same account again is the reload. The sorting
// part runs after both loads, on the products the registry then holds. A failed load or a wrong
// article count ends the run with 1 before anything is sorted.
constexpr int ARTICLES = 3000;
constexpr int ACCOUNT = 5;

// The peak is a high-water mark for the whole process and can't fall, so a reload that needs no
// more memory than before shows the same value. Linux reports it in kilobytes.
long peakKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QByteArray priceList()
{
    QString articles;
    for (int index = 0; index < ARTICLES; ++index) {
        const int id = 10000 + index;
        // Names as the price lists have them: sizes, some without leading digits.
        const QString name = index % 4
            ? QStringLiteral("%1 x %2 Hochglanz %3").arg(9 + index % 40).arg(13 + index % 7).arg(index)
            : QStringLiteral("Poster Premium %1").arg(index);
        QString lines;
        // These 40 lines per article give the list its bulk; the sort doesn't look at them.
        for (int line = 0; line < 40; ++line)
            lines += QStringLiteral("<line>KEY%1=value of article %2</line>").arg(line).arg(id);
        articles += QStringLiteral("<article id=\"%1\" name=\"%2\" group=\"1\" arrangement=\"trivial\">"
                                   "<size width=\"%3\" height=\"150\" dpi=\"300\"/>"
                                   "<order_txt_lines head=\"[PRINT]\"><line>TYPE=P%1</line>%4</order_txt_lines>"
                                   "</article>")
                        .arg(id)
                        .arg(name)
                        .arg(100 + index % 300)
                        .arg(lines);
    }
    return QStringLiteral("<pricelist><articles>%1</articles></pricelist>").arg(articles).toUtf8();
}

/// What sortByNumber compares, computed once per name.
struct SortKey
{
    bool hasNumber = false;
    // The leading digits without leading zeros, kept as text so that a long number can't overflow.
    QString number;
    int length = 0;
    QString folded;
    RVProductAbstract *product = nullptr;

    explicit SortKey(RVProductAbstract *theProduct)
        : product(theProduct)
    {
        const QString name = theProduct->name();
        int end = 0;
        // isDigit() also accepts digits of other scripts; the second test limits the number to
        // ASCII.
        while (end < name.size() && name.at(end).isDigit() && name.at(end).unicode() < 128)
            ++end;
        int start = 0;
        // Stopping at end - 1 keeps the last digit: "007" becomes "7" and "000" becomes "0".
        // Without leading digits end is 0, the loop doesn't run and the number stays empty.
        while (start < end - 1 && name.at(start) == QLatin1Char('0'))
            ++start;
        hasNumber = end > 0;
        number = name.mid(start, end - start);
        length = name.size();
        folded = name.toCaseFolded();
    }

    // Names with a number come first. With zeros stripped, fewer digits mean a smaller number, so
    // 9 sorts before 10, and equal digit counts can be compared as text. Then the shorter name
    // wins, and the folded text decides only between names without a number. Two numbered names
    // equal in number and length are equivalent, so std::sort may leave them in either order.
    bool operator<(const SortKey &theOther) const
    {
        if (hasNumber != theOther.hasNumber)
            return hasNumber;
        if (hasNumber && number.size() != theOther.number.size())
            return number.size() < theOther.number.size();
        if (hasNumber && number != theOther.number)
            return number < theOther.number;
        if (length != theOther.length)
            return length < theOther.length;
        return !hasNumber && folded < theOther.folded;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    QTemporaryDir folder;
    const QByteArray list = priceList();
    if (!rvBenchInstallPriceList(folder, ACCOUNT, list))
        return 1;
    RVKeyAccount::instance()->setKeyAccountNumber(ACCOUNT);

    const long peakBefore = peakKilobytes();
    QElapsedTimer timer;
    timer.start();
    // The first use of the registry in main(); an earlier one would move the load out of the timed
    // span.
    RVProductRegistry *registry = RVProductRegistry::instance();
    const double firstLoad = timer.nsecsElapsed() / 1e6;
    const long peakFirst = peakKilobytes();
    timer.restart();
    // Sets the number that is already set, which makes the registry read the same list again.
    RVKeyAccount::instance()->setKeyAccountNumber(ACCOUNT);
    const double reload = timer.nsecsElapsed() / 1e6;
    const long peakReload = peakKilobytes();
    if (!registry->lastLoadSucceeded() || registry->productList().size() != ARTICLES)
        return 1;

    const RVProductGroup group(PRODUCT_GROUP_FOTO);
    const double perComparison =
        bestNanoseconds(5, [&] { benchmark::DoNotOptimize(registry->productsForProductGroup(group, true)); }) / 1e6;
    // Keys built within the query, and built once at load so that the query only sorts.
    std::vector<SortKey> keys;
    // clear() keeps the vector's capacity, so repeated builds don't pay for growing it again. The
    // keys hold plain pointers to the registry's products and don't own them.
    const auto buildKeys = [&] {
        keys.clear();
        for (RVProductAbstract *product : registry->productList()) {
            if (product->isProductGroup(group))
                keys.emplace_back(product);
        }
    };
    const double keysPerQuery = bestNanoseconds(5,
                                                [&] {
                                                    buildKeys();
                                                    std::sort(keys.begin(), keys.end());
                                                }) /
        1e6;
    // The last timed run left the keys sorted, so they are built again to get the registry's order
    // for the copy.
    buildKeys();
    const std::vector<SortKey> atLoad = keys;
    // The first callable restores the unsorted order before each run; otherwise later runs would
    // sort data already in order. The figure is meant for the sort alone.
    const double keysAtLoad = bestNanoseconds(
                                  5, [&] { keys = atLoad; }, [&] { std::sort(keys.begin(), keys.end()); }) /
        1e6;

    std::printf("price list of %d articles, %.1f MB\n", ARTICLES, list.size() / 1048576.0);
    std::printf("first load: %.1f ms, peak RSS %ld -> %ld kB\n", firstLoad, peakBefore, peakFirst);
    std::printf("reload: %.1f ms, peak RSS %ld kB; reload / first load: %.2f\n", reload, peakReload,
                reload / firstLoad);
    // A ratio above 1 means that the registry's query takes longer than the sort with ready keys.
    // The query's time also includes selecting the group and building the returned list.
    std::printf("productsForProductGroup(FOTO, true) / sort by keys built at load: %.2f (%.2f ms / %.2f ms)\n",
                perComparison / keysAtLoad, perComparison, keysAtLoad);
    std::printf("productsForProductGroup(FOTO, true) / sort by keys built per query: %.2f (%.2f ms / %.2f ms)\n",
                perComparison / keysPerQuery, perComparison, keysPerQuery);
    return 0;
}
