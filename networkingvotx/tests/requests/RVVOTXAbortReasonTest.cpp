/*
 * Tests the reason a customer gives for aborting an order, the client identity sent with requests,
 * and the word tables behind several enumerations. An abort reason is a set of bits plus free
 * text; it is turned into words and written as attributes on the request that ends a session. The
 * last group reads the source tree itself to prove that each shared table is declared in one
 * place, and then decodes sample words through those tables.
 */
#include "networkingvotx/requests/RVVOTXAbortReason.h"

#include "enums/RVCustomerAddressLayoutType.h"
#include "enums/RVOrderWay.h"
#include "enums/RVProxyChoice.h"
#include "enums/RVReloadableResourceType.h"
#include "enums/RVStoreMagnitude.h"
#include "networkingvotx/requests/RVVOTXClientID.h"

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Makes a reason from any sum of bits, including sums that have no enumerator of their own.
RVVOTXAbortReasonTypeEnum reasons(qint32 theBits)
{
    return RVVOTXAbortReasonTypeEnum(theBits);
}

TEST(RVVOTXAbortReasonTest, typeAsTextNamesEverySingleBit)
{
    // Single bits add up: 2 is time and 4 is upload, so 6 gives both words. Bit 64 has no word,
    // which is why 64 | 16 yields just "personal".
    const struct
    {
        qint32 type;
        QStringList keys;
    } cases[] = {{0, {}},
                 {2, {"time"}},
                 {6, {"time", "upload"}},
                 {32 | 1, {"blank", "payment"}},
                 {63, {"blank", "time", "upload", "others", "personal", "payment"}},
                 {64 | 16, {"personal"}}};
    for (const auto &row : cases) {
        const QString text = RVVOTXAbortReason(reasons(row.type)).typeAsString();
        // Splitting an empty text would give a list with one empty entry, so no reason needs its
        // own branch.
        QStringList keys = text.isEmpty() ? QStringList() : text.split(QLatin1Char(','));
        QStringList expected = row.keys;
        // The order of the words is left open, so both lists are sorted before they are compared.
        keys.sort();
        expected.sort();
        EXPECT_EQ(keys, expected) << row.type;
        EXPECT_EQ(text, text.toLower());
    }
}

TEST(RVVOTXAbortReasonTest, onlyANonZeroReasonOnTheExactTagAddsReasonAndText)
{
    // The tag is compared with regard to case, and a reason of 0 adds nothing even when there is
    // text. A reason without text still adds both attributes.
    const struct
    {
        const char *tag;
        qint32 type;
        const char *text;
        bool added;
    } cases[] = {{"endsession_request", 6, "zu teuer", true},
                 {"endsession_request", 8, "", true},
                 {"endsession_request", 0, "zu teuer", false},
                 {"Endsession_Request", 6, "zu teuer", false},
                 {"orderfinish_request", 6, "zu teuer", false}};
    for (const auto &row : cases) {
        QDomDocument document;
        QDomElement element = document.createElement(QLatin1String(row.tag));
        RVVOTXAbortReason(reasons(row.type), QLatin1String(row.text)).addToEndSessionRequest(element);
        EXPECT_EQ(element.attributes().count(), row.added ? 2 : 0) << row.tag << row.type;
        if (row.added) {
            EXPECT_EQ(element.attribute(QStringLiteral("reason")), RVVOTXAbortReason(reasons(row.type)).typeAsString());
            // attribute() returns an empty string for a missing attribute too, so the row with
            // empty text needs this separate check.
            EXPECT_TRUE(element.hasAttribute(QStringLiteral("text")));
            EXPECT_EQ(element.attribute(QStringLiteral("text")), QLatin1String(row.text));
        }
    }
}

TEST(RVVOTXAbortReasonTest, equalityAndAssigningATypeDropsTheText)
{
    RVVOTXAbortReason reason(VOTX_ABORT_REASON_TIME, QStringLiteral("zu langsam"));
    EXPECT_NE(reason, RVVOTXAbortReason(VOTX_ABORT_REASON_TIME, QStringLiteral("anders")));
    EXPECT_NE(reason, RVVOTXAbortReason(VOTX_ABORT_REASON_UPLOAD, QStringLiteral("zu langsam")));
    RVVOTXAbortReason copy(reason);
    EXPECT_EQ(copy, reason);
    // Assigning a bare type replaces the whole reason, so the old text cannot stay behind under a
    // new type.
    copy = VOTX_ABORT_REASON_PAYMENT;
    EXPECT_EQ(copy.type(), VOTX_ABORT_REASON_PAYMENT);
    EXPECT_TRUE(copy.userText().isEmpty());
}

TEST(RVVOTXAbortReasonTest, tableKeysInInsertionOrderWithTheirDefault)
{
    // PAYMENT stands after UNKNOWN, so the order is neither alphabetical nor one with the default
    // at the end.
    EXPECT_EQ(EnumHelper::tableVOTXAbortReasonTypeEnum().keys(),
              (QStringList {"BLANK", "TIME", "UPLOAD", "OTHERS", "PERSONAL", "UNKNOWN", "PAYMENT"}));
    EXPECT_EQ(EnumHelper::globalVOTXAbortReasonTypeEnumDefaultKey(), QStringLiteral("unknown"));
    EXPECT_EQ(EnumHelper::globalVOTXAbortReasonTypeEnumDefaultValue(), VOTX_ABORT_REASON_UNKNOWN);
    // Decoding takes a comma-separated list and ignores case and the blank after the comma: "Time,
    // upload" is 2 + 4 = 6. A word not in the table gives the default value.
    EXPECT_EQ(EnumHelper::decodeVOTXAbortReasonTypeEnum(QStringLiteral("Time, upload")), reasons(6));
    EXPECT_EQ(EnumHelper::decodeVOTXAbortReasonTypeEnum(QStringLiteral("weather")), VOTX_ABORT_REASON_UNKNOWN);
}

TEST(RVVOTXClientIDTest, defaultIdentityIsEmptyWithTheDefaultLocale)
{
    const RVVOTXClientID identity;
    for (const QString &text : {identity.affiliateID(), identity.programName(), identity.clientID(),
                                identity.defaultClientID(), identity.genericNewsletterReferrer()})
        EXPECT_TRUE(text.isNull());
    EXPECT_EQ(identity.locale(), QLocale());
    // Each text is a different letter, so two swapped constructor arguments or getters would show.
    const RVVOTXClientID full(QStringLiteral("a"), QLocale(QLocale::French), QStringLiteral("p"), QStringLiteral("c"),
                              QStringLiteral("d"), QStringLiteral("r"));
    const RVVOTXClientID copy(full);
    EXPECT_EQ(QStringList({copy.affiliateID(), copy.programName(), copy.clientID(), copy.defaultClientID(),
                           copy.genericNewsletterReferrer(), copy.locale().name()}),
              QStringList({"a", "p", "c", "d", "r", "fr_FR"}));
}

// The words of these enumerations must decode alike in every library, so each table is
// declared once, in enums/, and nowhere else in the tree.
TEST(RVVOTXEnumerationTablesTest, eachTableIsDeclaredOnceInTheEnumerations)
{
    const QDir top(QStringLiteral(RV_TEST_SOURCE_DIR "/../.."));
    // Makes sure that the path really leads to the top of the source tree before the scan relies
    // on it.
    ASSERT_TRUE(top.exists(QStringLiteral("enums/EnumHelper.h")));
    const QStringList names = {"ProxyChoice",
                               "OrderWay",
                               "StoreMagnitude",
                               "ReloadableResourceType",
                               "CustomerAddressLayoutType",
                               "VOTXAbortReasonTypeEnum"};
    QMap<QString, QStringList> declaredIn;
    // Captures the first argument of the macro, so RV_ENUM_TABLE(OrderWay, ...) gives "OrderWay".
    // Names outside the list above are ignored later.
    const QRegularExpression declaration(QStringLiteral(R"(RV_ENUM_TABLE\(\s*(\w+)\s*,)"));
    QStringList folders = top.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Copies of sources in the build folder would otherwise count as second declarations.
    folders.removeAll(QStringLiteral("build"));
    QStringList paths;
    for (const QString &folder : folders) {
        QDirIterator files(top.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            paths.append(files.next());
    }
    for (const QString &path : paths) {
        const QString relative = top.relativeFilePath(path);
        if (relative.contains(QLatin1String("/tests/")))
            continue;
        QFile file(path);
        // A file that cannot be read is passed over; if it held one of the tables, the comparison
        // at the end would report that table as missing.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = declaration.globalMatch(text); match.hasNext();) {
            const QString name = match.next().captured(1);
            // Each match is added, so a table declared twice in the same file appears twice and
            // fails as well.
            if (names.contains(name))
                declaredIn[name].append(relative);
        }
    }
    // The list must have exactly one entry, and it must be the header named after the table:
    // OrderWay belongs in enums/RVOrderWay.h.
    for (const QString &name : names)
        EXPECT_EQ(declaredIn.value(name), QStringList {QStringLiteral("enums/RV%1.h").arg(name)}) << name.toStdString();
}

TEST(RVVOTXEnumerationTablesTest, wordsOfTheSharedTablesDecodeAlike)
{
    for (const char *word : {"SYS", "Sys", "sys"})
        EXPECT_EQ(EnumHelper::decodeProxyChoice(QLatin1String(word)), PROXY_CHOICE_SYS) << word;
    // A word the table does not know falls back to that table's default, here NO and for the order
    // way BOTH.
    EXPECT_EQ(EnumHelper::decodeProxyChoice(QStringLiteral("proxy")), PROXY_CHOICE_NO);
    const RVReloadableResourceType unknown = EnumHelper::decodeReloadableResourceType(QStringLiteral("banner"));
    EXPECT_EQ(unknown, RELOADABLE_RESOURCE_UNKNOWN);
    // The default encodes to a fixed text, so the unknown word "banner" does not survive decoding
    // and encoding.
    EXPECT_EQ(EnumHelper::encodeExclusiveReloadableResourceType(unknown), QStringLiteral("Unbekannter Resource Typ"));
    EXPECT_EQ(EnumHelper::decodeOrderWay(QStringLiteral("weder")), ORDER_WAY_BOTH);
    EXPECT_EQ(EnumHelper::decodeStoreMagnitude(QStringLiteral("Few")), STORE_MAGNITUDE_FEW);
    EXPECT_EQ(EnumHelper::decodeCustomerAddressLayoutType(QStringLiteral("COMPANY")), CUSTOMER_ADDRESS_LAYOUT_COMPANY);
}

} // namespace
