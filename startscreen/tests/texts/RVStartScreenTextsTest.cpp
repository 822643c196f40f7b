/*
 * Compares the texts that the program looks up by key with the JSON table they come from, and
 * checks what a lookup does with a key it does not know. A missing key is returned unchanged, so
 * the tests prove that a text exists by expecting something other than the key itself.
 */
#include "startscreen/texts/RVStartScreenTexts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

/// The text table of the product range, the one source of the compiled table.
QJsonObject textTable()
{
    // The path starts at the source folder set by the build, so the working folder does not
    // matter. If the file cannot be opened, the result is an empty object and the count below
    // fails as well.
    QFile file(QStringLiteral(RV_TEST_SOURCE_DIR "/../../enums/tools/product_range.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("start_screen_texts")).toObject();
}

RVStartScreenTexts *texts()
{
    return RVStartScreenTexts::instance();
}

TEST(RVStartScreenTextsTest, EveryProductKeyHasItsThreeTexts)
{
    const QJsonObject table = textTable();
    const QJsonArray rows = table.value(QStringLiteral("rows")).toArray();
    const QJsonArray copies = table.value(QStringLiteral("copies")).toArray();
    // The fixed sum also keeps an empty table from passing, as the loops would then check nothing.
    // Adding or removing a product means changing it.
    EXPECT_EQ(rows.size() + copies.size(), 148);
    // The hyphen stands last in the brackets and is therefore a plain character, as are "*" and
    // "?".
    const QRegularExpression keyForm(QStringLiteral("^[A-Z0-9_*?x-]+$"));
    for (const QJsonValue &value : rows) {
        // A row holds the key, the name, the heading and the description, in this order.
        const QJsonArray row = value.toArray();
        const QString key = row.at(0).toString();
        EXPECT_TRUE(keyForm.match(key).hasMatch()) << qPrintable(key);
        EXPECT_EQ(texts()->startScreenName(key), row.at(1).toString());
        EXPECT_EQ(texts()->startScreenName(key + QStringLiteral("_HEAD")), row.at(2).toString());
        EXPECT_EQ(texts()->startScreenName(key + QStringLiteral("_DESC")), row.at(3).toString());
    }
    // A copy holds its own key and the key whose three texts it shares.
    for (const QJsonValue &value : copies) {
        const QString key = value.toArray().at(0).toString();
        const QString source = value.toArray().at(1).toString();
        for (const char *suffix : {"", "_HEAD", "_DESC"}) {
            EXPECT_EQ(texts()->startScreenName(key + QLatin1String(suffix)),
                      texts()->startScreenName(source + QLatin1String(suffix)));
            EXPECT_NE(texts()->startScreenName(key + QLatin1String(suffix)), key + QLatin1String(suffix));
        }
    }
}

TEST(RVStartScreenTextsTest, LookupIsExactAndAMissingKeyComesBack)
{
    const QString head = RVStartScreenTexts::identicalCardSetKey() + QStringLiteral("_HEAD");
    EXPECT_NE(texts()->startScreenName(head), head);
    EXPECT_NE(texts()->startScreenName(RVStartScreenTexts::mixedCardSetKey() + QStringLiteral("_DESC")),
              RVStartScreenTexts::mixedCardSetKey() + QStringLiteral("_DESC"));
    // A known key in small letters, an empty key, an unknown one, a known key with an unknown
    // suffix, and one that "K*S10" would match if the star were a wildcard.
    for (const QString &key : {head.toLower(), QString(), QStringLiteral("NOSUCHKEY"), QStringLiteral("K*S10_TEXT"),
                               QStringLiteral("KXS10")})
        EXPECT_EQ(texts()->startScreenName(key), key);
    // "*" and "?" of card families are plain characters.
    EXPECT_NE(texts()->startScreenName(QStringLiteral("K*S10")), QStringLiteral("K*S10"));
}

} // namespace
