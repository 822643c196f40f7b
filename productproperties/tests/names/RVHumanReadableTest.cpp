/*
 * Compares the display names and colours shown to users with their expected values. Frame names
 * are checked against the JSON file they come from, while paper names and colours are written out
 * here. Lookups for unknown keys are part of the contract, since the tables answer them in
 * different ways.
 */
#include "productproperties/names/RVHumanReadable.h"

#include "productproperties/names/RVVariantColors.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

/// The frame-name entries of the product range, the one source of the table.
QJsonArray frameNameEntries()
{
    // The path is built in at compile time, so the test needs the source tree at run time.
    QFile file(QStringLiteral(RV_TEST_SOURCE_DIR "/../../enums/tools/product_range.json"));
    // A fatal assertion cannot be used in a function that returns a value. If the file does not
    // open, the array is empty and the size check in the caller stops the test.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("frame_names")).toArray();
}

TEST(RVHumanReadable, PhotoPaperNames)
{
    const RVHumanReadable *names = RVHumanReadable::instance();
    EXPECT_EQ(names, RVHumanReadable::instance());
    struct Row
    {
        qint32 paper;
        const char *name;
    };
    // 0 is a real entry with a name of its own; numbers outside the table give an empty text.
    for (const Row &row : {
             Row {0, "Unbekanntes Fotopapier"},
             Row {1, "Glänzend"},
             Row {2, "Matt"},
             Row {3, "Seidenraster"},
             Row {4, ""},
             Row {-1, ""},
         }) {
        EXPECT_EQ(names->fotoPaperTypeName(RVFotoPaperType(row.paper)), QString::fromUtf8(row.name)) << row.paper;
    }
}

TEST(RVHumanReadable, FrameNamesByExactKey)
{
    const RVHumanReadable *names = RVHumanReadable::instance();
    const QJsonArray entries = frameNameEntries();
    ASSERT_EQ(entries.size(), 25);
    int renamed = 0;
    for (const QJsonValue &value : entries) {
        const QString key = value.toObject().value(QStringLiteral("key")).toString();
        const QString name = value.toObject().value(QStringLiteral("name")).toString();
        EXPECT_EQ(names->frameName(key), name) << key.toStdString();
        // Keys are written without umlauts; a display name is no key.
        EXPECT_EQ(key, QString::fromLatin1(key.toLatin1())) << key.toStdString();
        if (name != key) {
            ++renamed;
            // A display name passed in as a key is unknown and comes back unchanged.
            EXPECT_EQ(names->frameName(name), name) << name.toStdString();
        }
        // The lookup is case-sensitive: an upper-case key is returned as it is, not translated.
        EXPECT_EQ(names->frameName(key.toUpper()), key.toUpper()) << key.toStdString();
    }
    // Without a single entry whose name differs from its key, the loop would prove no translation
    // at all.
    EXPECT_GE(renamed, 1);
    EXPECT_EQ(names->frameName(QStringLiteral("no such frame")), QStringLiteral("no such frame"));
    EXPECT_EQ(names->frameName(QString()), QString());
}

TEST(RVVariantColors, TenOpaqueColoursByLowerCaseWord)
{
    const QMap<QString, QColor> &colors = RVVariantColors::colorMap();
    EXPECT_EQ(colors.size(), 10);
    for (auto it = colors.cbegin(); it != colors.cend(); ++it) {
        // Keys are lower case throughout, so callers have to lower their word first, as done for
        // "Grün" below.
        EXPECT_EQ(it.key(), it.key().toLower());
        EXPECT_EQ(it.value().alpha(), 255) << it.key().toStdString();
    }
    EXPECT_EQ(colors.value(QStringLiteral("hellblau")), QColor(14, 166, 167));
    EXPECT_EQ(colors.value(QStringLiteral("weiß")), QColor(255, 255, 255));
    EXPECT_FALSE(colors.contains(QStringLiteral("Hellblau")));
    EXPECT_EQ(colors.value(QStringLiteral("Grün").toLower()), QColor(0, 89, 92));
    // The addresses are compared, so each call must return the same map and not a fresh copy.
    EXPECT_EQ(&colors, &RVVariantColors::colorMap());
}

} // namespace
