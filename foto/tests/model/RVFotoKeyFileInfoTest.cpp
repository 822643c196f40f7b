/*
 * Checks how a photo key names the file that a copy or a new picture will get. The hint from a
 * source goes through safeBaseName(), and the key combines the result with the target folder, a
 * prefix and a suffix. Fixed and random hints run through one shared helper that checks the
 * finished file name, while a table pins the exact base names. RVFakeFotoSource is a single shared
 * instance, so a hint stays set until the next call replaces it.
 */
#include "foto/model/RVFotoKeyFileInfo.h"

#include "foto/model/RVFoto.h"
#include "foto/tests/sources/RVFakeFotoSource.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// A copy's name must lie directly in the target folder, be visible and have a suffix,
// whatever text the source gives as its hint.
void expectSafeCopyName(RVFakeFotoSource &theSource, const QDir &theTarget, const QString &theHint)
{
    // The hint must be set before the key is built, because the key takes its name from the
    // source's photo.
    theSource.setFilenameHint(theHint);
    const RVFotoKeyFileInfo key(theSource.foto(QStringLiteral("h")), theTarget, RVVideoFrameDescriptor(),
                                RVMediaFormat());
    // A failed ASSERT leaves only this helper; the calling loop goes on with its next hint.
    ASSERT_TRUE(key.isValid()) << theHint.toStdString();
    const QFileInfo file = key.medium().fileInfo();
    // A separator left in the name would move the file: "a/b" would end up in the subfolder a, and
    // "../../evil" two levels up. Comparing the parent folder catches both.
    EXPECT_EQ(QDir::cleanPath(file.absolutePath()), QDir::cleanPath(theTarget.absolutePath())) << theHint.toStdString();
    EXPECT_FALSE(file.fileName().startsWith(QLatin1Char('.'))) << theHint.toStdString();
    EXPECT_EQ(file.suffix().toLower(), QStringLiteral("jpg")) << theHint.toStdString();
    // 100 is the most that safeBaseName() keeps of a hint, as the table below shows with 300
    // letters; the other 30 are room for what the key puts in front of it.
    EXPECT_LE(file.completeBaseName().size(), 100 + 30) << theHint.toStdString();
    for (const QChar c : file.fileName())
        EXPECT_FALSE(c.category() == QChar::Other_Control || c == QLatin1Char(':')) << theHint.toStdString();
}

TEST(RVFotoKeyFileInfoCopy, HostileHintsGiveSafeNamesInTheTargetFolder)
{
    RVTestTree tree;
    ASSERT_TRUE(tree.isValid());
    const QDir target(tree.path());
    RVFakeFotoSource &source = RVFakeFotoSource::instance();
    // Covers path separators of both kinds, a drive letter, names made of dots alone, a hidden
    // name, control characters, an empty hint and one that is far too long.
    const QStringList hints {QStringLiteral("../../evil"),
                             QStringLiteral("a/b"),
                             QString(),
                             QStringLiteral(".."),
                             QStringLiteral(".hidden"),
                             QString(300, QLatin1Char('w')),
                             QStringLiteral("bell\a\ttab\nline\x7f"),
                             QStringLiteral("C:\\Windows\\x"),
                             QStringLiteral("...")};
    for (const QString &hint : hints)
        expectSafeCopyName(source, target, hint);
}

TEST(RVFotoKeyFileInfoCopy, RandomHintsStaySafe)
{
    RVTestTree tree;
    ASSERT_TRUE(tree.isValid());
    const QDir target(tree.path());
    RVFakeFotoSource &source = RVFakeFotoSource::instance();
    // The fixed seed repeats the same 300 hints in each run, and the failure message prints the
    // hint concerned.
    QRandomGenerator random(7601);
    // Mixes separators, dots, a colon and control characters with ordinary ones, and adds half of
    // a surrogate pair and an invisible direction mark, which can appear in any position.
    const QString alphabet = QStringLiteral("./\\:a\x01\x1f\x7f \xe4") + QChar(0xd83d) + QChar(0x200e);
    for (int round = 0; round < 300; ++round) {
        QString hint;
        // Lengths run from 0 to 139, so both empty hints and hints above the limit of 100 can
        // occur.
        const int length = random.bounded(0, 140);
        for (int i = 0; i < length; ++i)
            hint.append(alphabet.at(random.bounded(alphabet.size())));
        expectSafeCopyName(source, target, hint);
    }
}

TEST(RVFotoKeyFileInfoCopy, SafeBaseNameTable)
{
    struct Row
    {
        QString hint;
        QString base;
    };
    // Separators, colons and control characters each become an underscore, and leading dots go
    // away. So "../../evil" turns into ".._.._evil" and then "_.._evil"; dots further in may stay.
    // When nothing is left, as with "..", the name is "X". An ordinary name with spaces and
    // hyphens passes unchanged.
    const QList<Row> rows {{QStringLiteral("../../evil"), QStringLiteral("_.._evil")},
                           {QStringLiteral("a/b"), QStringLiteral("a_b")},
                           {QString(), QStringLiteral("X")},
                           {QStringLiteral(".."), QStringLiteral("X")},
                           {QStringLiteral(".hidden"), QStringLiteral("hidden")},
                           {QString(300, QLatin1Char('w')), QString(100, QLatin1Char('w'))},
                           {QStringLiteral("a\tb:c\\d"), QStringLiteral("a_b_c_d")},
                           {QStringLiteral("Urlaub 2019-08"), QStringLiteral("Urlaub 2019-08")}};
    for (const Row &row : rows)
        EXPECT_EQ(RVFotoKeyFileInfo::safeBaseName(row.hint), row.base) << row.hint.toStdString();
}

TEST(RVFotoKeyFileInfoCopy, LocalHintsAndMissingFormats)
{
    RVTestTree tree;
    ASSERT_TRUE(tree.isValid());
    const RVFoto local(RVFotoKeyFileInfo(RVTestEnvironment::photoPath("Canon_40D.jpg"), RVVideoFrameDescriptor()));
    // For a local photo the hint is its own file name without the suffix.
    EXPECT_EQ(local.filenameHint(), QStringLiteral("Canon_40D"));
    const RVFotoKeyFileInfo copy(local, QDir(tree.path()), RVVideoFrameDescriptor(), RVMediaFormat());
    // Only the end is compared, because the key puts a prefix before the hint.
    EXPECT_TRUE(copy.filenameHint().endsWith(QStringLiteral("Canon_40D"))) << copy.filenameHint().toStdString();
    EXPECT_EQ(copy.variantIndex(), 0);

    // A text file has no format to be copied as: the copy names no file.
    const RVFoto text(RVFotoKeyFileInfo(tree.write("note.txt", "x"), RVVideoFrameDescriptor()));
    const RVFotoKeyFileInfo none(text, QDir(tree.path()), RVVideoFrameDescriptor(), RVMediaFormat());
    // The same default RVMediaFormat gives a valid key for a JPEG, so the invalid key here is due
    // to the text file.
    EXPECT_FALSE(none.isValid());
}

TEST(RVFotoKeyFileInfo, NewPictureWithoutSourceIsUniqueX)
{
    RVTestTree tree;
    ASSERT_TRUE(tree.isValid());
    // Both keys get the same arguments, yet their names must differ. The part that makes them
    // unique stands before the "X", the base name used when there is no hint.
    const RVFotoKeyFileInfo first(QDir(tree.path()), RVMediaFormat(MEDIA_FORMAT_JPG), RVVideoFrameDescriptor());
    const RVFotoKeyFileInfo second(QDir(tree.path()), RVMediaFormat(MEDIA_FORMAT_JPG), RVVideoFrameDescriptor());
    EXPECT_TRUE(first.isValid());
    EXPECT_NE(first.description(), second.description());
    EXPECT_TRUE(first.description().endsWith(QStringLiteral("X.jpg"), Qt::CaseInsensitive))
        << first.description().toStdString();
    EXPECT_EQ(QFileInfo(first.description()).absolutePath(), QDir(tree.path()).absolutePath());
}

TEST(RVFotoKeyFileInfo, FileUrlTakenForAPathWarnsAndStillMakesAKey)
{
    RVMessageCapture capture;
    // The path has "file:/" in its middle, as happens when a URL is appended to a folder like a
    // file name. The key must remain usable; the warning may come more than once, so only a
    // minimum is asked for.
    const RVFoto foto(RVFotoKeyFileInfo(QStringLiteral("/tmp/file:/x.jpg"), RVVideoFrameDescriptor()));
    EXPECT_TRUE(foto.isValid());
    EXPECT_GE(capture.count(QStringLiteral("unsauberes handling von URLs")), 1);
}

} // namespace
