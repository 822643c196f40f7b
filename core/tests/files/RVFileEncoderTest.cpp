#include "core/files/RVFileEncoder.h"

#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

QByteArray randomBytes(QRandomGenerator &theRandom, int theSize)
{
    QByteArray data(theSize, Qt::Uninitialized);
    for (char &c : data)
        c = char(theRandom.bounded(256));
    return data;
}

bool isHexDigit(char theChar)
{
    return (theChar >= '0' && theChar <= '9') || (theChar >= 'a' && theChar <= 'f');
}

TEST(RVFileEncoder, ClpRoundTripsAndKeepsFillersNearTheStart)
{
    QRandomGenerator random(4711);
    QList<int> sizes = {0, 1, 2, 31, 32, 33, 63, 64, 65, 100, 2047, 2048, 2049, 3000, 65536};
    for (int i = 0; i < 25; ++i)
        sizes.append(int(random.bounded(65537)));
    int withFillers = 0;
    for (int size : sizes) {
        const QByteArray plain = randomBytes(random, size);
        const QByteArray text = RVFileEncoder::encodeCLPData(plain);
        ASSERT_EQ(RVFileEncoder::decodeCLPData(text), plain) << size;
        int fillers = 0;
        for (int i = 1; i < text.size(); ++i) {
            if (isHexDigit(text[i]))
                continue;
            ++fillers;
            ASSERT_TRUE(text[i] >= 'g' && text[i] <= 'z') << size;
            ASSERT_LT(i, 4096) << size;
            ASSERT_LT(i, text.size() - 64) << size;
        }
        EXPECT_EQ(text.size(), 1 + 2 * size + fillers);
        withFillers += fillers > 0 ? 1 : 0;
    }
    EXPECT_GT(withFillers, 20);
    for (int i = 0; i < 200; ++i)
        EXPECT_FALSE(isHexDigit(RVFileEncoder::randomGarbage()));
}

TEST(RVFileEncoder, ProtectedFileNames)
{
    const struct
    {
        const char *svg;
        const char *clp;
    } rows[] = {
        {"/c/cliparts/flower.svg", "/c/cliparts/flower.clp"},
        {"/c/cliparts/Fotolia_1234_XS.svg", "/c/cliparts/art_1234_XS.clp"},
        {"/c/cliparts/a.svg.svg", "/c/cliparts/a.clp.clp"},
        {"/c/cliparts/fotolia.SVG", "/c/cliparts/fotolia.SVG"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(RVFileEncoder::encodedFilenameCLP(QFileInfo(QString::fromLatin1(row.svg))).absoluteFilePath(),
                  QString::fromLatin1(row.clp));
    }
}

TEST(RVFileEncoder, EjpRoundTripsAndPlainJpegPassesThrough)
{
    QRandomGenerator random(99);
    for (int size : {0, 1, 4, 1000}) {
        const QByteArray plain = randomBytes(random, size);
        const QByteArray scrambled = RVFileEncoder::encodeEJPData(plain);
        EXPECT_EQ(scrambled.size(), plain.size());
        if (!scrambled.startsWith("\xff\xd8\xff\xe0")) {
            EXPECT_EQ(RVFileEncoder::decodeEJPData(scrambled), plain) << size;
        }
    }
    const QByteArray jpeg = QByteArray("\xff\xd8\xff\xe0", 4) + randomBytes(random, 100);
    EXPECT_EQ(RVFileEncoder::decodeEJPData(jpeg), jpeg);
    EXPECT_EQ(RVFileEncoder::decodeEJPData(RVFileEncoder::encodeEJPData(jpeg)), jpeg);
}

class RVFileEncoderClipArt : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mySvgData = "<svg xmlns=\"http://www.w3.org/2000/svg\"><circle r=\"5\"/></svg>\n";
        mySvg = myTree.write(QStringLiteral("design/cliparts/flowers/Fotolia_rose.svg"), mySvgData);
        myClp = myTree.path(QStringLiteral("design/cliparts/flowers/art_rose.clp"));
    }

    RVTestTree myTree;
    QByteArray mySvgData;
    QString mySvg;
    QString myClp;
};

TEST_F(RVFileEncoderClipArt, FirstUseReplacesTheSvgByItsProtectedCopy)
{
    EXPECT_EQ(RVFileEncoder::encodeAndCopyCLP(QFileInfo(mySvg)), mySvgData);
    EXPECT_FALSE(QFileInfo::exists(mySvg));
    const QByteArray stored = RVTestEnvironment::readFile(myClp);
    EXPECT_FALSE(stored.contains("<svg"));
    EXPECT_EQ(RVFileEncoder::decodeCLPData(stored), mySvgData);
    EXPECT_EQ(RVFileEncoder::decodeCLPData(QFileInfo(myClp)), mySvgData);

    EXPECT_EQ(RVFileEncoder::encodeAndCopyCLP(QFileInfo(mySvg)), mySvgData);
    EXPECT_EQ(RVTestEnvironment::readFile(myClp), stored);
    EXPECT_EQ(QDir(myTree.path(QStringLiteral("design/cliparts/flowers"))).entryList(QDir::Files | QDir::Hidden),
              QStringList {QStringLiteral("art_rose.clp")});
}

TEST_F(RVFileEncoderClipArt, FilesOutsideClipArtFoldersStay)
{
    const QString plain = myTree.write(QStringLiteral("design/masks/rose.svg"), mySvgData);
    EXPECT_EQ(RVFileEncoder::encodeAndCopyCLP(QFileInfo(plain)), mySvgData);
    EXPECT_EQ(RVTestEnvironment::readFile(plain), mySvgData);
    EXPECT_FALSE(QFileInfo::exists(myTree.path(QStringLiteral("design/masks/rose.clp"))));

    // Without ".svg" the protected name is the file itself: it is only read.
    const QString upper = myTree.write(QStringLiteral("design/cliparts/TULIP.SVG"), mySvgData);
    EXPECT_EQ(RVFileEncoder::encodeAndCopyCLP(QFileInfo(upper)), mySvgData);
    EXPECT_EQ(RVTestEnvironment::readFile(upper), mySvgData);
}

TEST_F(RVFileEncoderClipArt, UnreadableSvgIsKeptAndNothingWritten)
{
    const QString folderSvg = myTree.path(QStringLiteral("design/cliparts/odd.svg"));
    ASSERT_TRUE(QDir().mkpath(folderSvg));
    EXPECT_TRUE(RVFileEncoder::encodeAndCopyCLP(QFileInfo(folderSvg)).isEmpty());
    EXPECT_TRUE(QFileInfo(folderSvg).isDir());
    EXPECT_FALSE(QFileInfo::exists(myTree.path(QStringLiteral("design/cliparts/odd.clp"))));

    // An empty SVG is no read failure: its empty protected copy is correct.
    const QString empty = myTree.write(QStringLiteral("design/cliparts/empty.svg"), QByteArray());
    EXPECT_TRUE(RVFileEncoder::encodeAndCopyCLP(QFileInfo(empty)).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(empty));
    EXPECT_EQ(QFileInfo(myTree.path(QStringLiteral("design/cliparts/empty.clp"))).size(), 1);
}

TEST_F(RVFileEncoderClipArt, FailedWriteKeepsTheSvg)
{
    ASSERT_TRUE(QDir().mkpath(myClp));
    EXPECT_EQ(RVFileEncoder::encodeAndCopyCLP(QFileInfo(mySvg)), mySvgData);
    EXPECT_EQ(RVTestEnvironment::readFile(mySvg), mySvgData);
    EXPECT_TRUE(QFileInfo(myClp).isDir());
}

TEST_F(RVFileEncoderClipArt, SvgBesideAProtectedCopy)
{
    // The same bytes: the SVG goes.
    RVTestEnvironment::writeFile(QString(), myClp, RVFileEncoder::encodeCLPData(mySvgData));
    EXPECT_EQ(RVFileEncoder::encodeAndCopyCLP(QFileInfo(mySvg)), mySvgData);
    EXPECT_FALSE(QFileInfo::exists(mySvg));

    // A copy holding no drawing is replaced.
    RVTestEnvironment::writeFile(QString(), myClp, "#");
    RVTestEnvironment::writeFile(QString(), mySvg, mySvgData);
    EXPECT_EQ(RVFileEncoder::encodeAndCopyCLP(QFileInfo(mySvg)), mySvgData);
    EXPECT_FALSE(QFileInfo::exists(mySvg));
    EXPECT_EQ(RVFileEncoder::decodeCLPData(QFileInfo(myClp)), mySvgData);
}

TEST_F(RVFileEncoderClipArt, TwoDrawingsOfOneProtectedNameBothStay)
{
    // Fotolia_rose.svg is stored as art_rose.clp; art_rose.svg maps to the same name.
    ASSERT_EQ(RVFileEncoder::encodeAndCopyCLP(QFileInfo(mySvg)), mySvgData);
    const QByteArray stored = RVTestEnvironment::readFile(myClp);
    const QByteArray otherData = "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"3\"/></svg>\n";
    const QString other = myTree.write(QStringLiteral("design/cliparts/flowers/art_rose.svg"), otherData);

    RVMessageCapture warnings;
    for (int use = 0; use < 2; ++use)
        EXPECT_EQ(RVFileEncoder::encodeAndCopyCLP(QFileInfo(other)), otherData) << use;
    EXPECT_EQ(RVTestEnvironment::readFile(other), otherData);
    EXPECT_EQ(RVTestEnvironment::readFile(myClp), stored);
    EXPECT_EQ(warnings.count(QStringLiteral("art_rose.clp holds another drawing")), 2);
}

TEST_F(RVFileEncoderClipArt, ALinkAtTheProtectedNameIsReplacedNeverWrittenThrough)
{
    const QString victim = myTree.path(QStringLiteral("victim"));
    struct Row
    {
        const char *name;
        const char *victimContent; // null: the link dangles
    };
    for (const Row &row : {Row {"dangling", nullptr}, Row {"empty file", ""}}) {
        QFile::remove(victim);
        if (row.victimContent)
            myTree.write(QStringLiteral("victim"), row.victimContent);
        RVTestEnvironment::writeFile(QString(), mySvg, mySvgData);
        QFile::remove(myClp);
        ASSERT_TRUE(QFile::link(victim, myClp));

        EXPECT_EQ(RVFileEncoder::encodeAndCopyCLP(QFileInfo(mySvg)), mySvgData) << row.name;
        EXPECT_FALSE(QFileInfo(myClp).isSymLink()) << row.name;
        EXPECT_EQ(RVFileEncoder::decodeCLPData(QFileInfo(myClp)), mySvgData) << row.name;
        EXPECT_FALSE(QFileInfo::exists(mySvg)) << row.name;
        EXPECT_EQ(QFileInfo::exists(victim), row.victimContent != nullptr) << row.name;
        if (row.victimContent) {
            EXPECT_EQ(RVTestEnvironment::readFile(victim), QByteArray(row.victimContent)) << row.name;
        }
    }

    // A link to a file with content: neither it nor the SVG is touched.
    myTree.write(QStringLiteral("victim"), "someone else's data");
    RVTestEnvironment::writeFile(QString(), mySvg, mySvgData);
    QFile::remove(myClp);
    ASSERT_TRUE(QFile::link(victim, myClp));
    {
        RVMessageCapture warnings;
        EXPECT_EQ(RVFileEncoder::encodeAndCopyCLP(QFileInfo(mySvg)), mySvgData);
    }
    EXPECT_EQ(RVTestEnvironment::readFile(victim), QByteArray("someone else's data"));
    EXPECT_EQ(RVTestEnvironment::readFile(mySvg), mySvgData);
}

TEST_F(RVFileEncoderClipArt, TheProtectedCopyTakesTheSvgPermissions)
{
    ASSERT_TRUE(QFile::setPermissions(mySvg, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_EQ(RVFileEncoder::encodeAndCopyCLP(QFileInfo(mySvg)), mySvgData);
    EXPECT_EQ(QFile::permissions(myClp) & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

TEST_F(RVFileEncoderClipArt, ThreadsConvertingOneFileAllGetTheData)
{
    const QByteArray big = QByteArray("<svg>") + QByteArray(200000, 'x') + "</svg>";
    RVTestEnvironment::writeFile(QString(), mySvg, big);
    const int threadCount = 8;
    QVector<QByteArray> results(threadCount);
    // Joined through the standard library, which ThreadSanitizer follows (QThread::wait()
    // on a thread that has ended synchronises inside Qt only).
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t)
        threads.emplace_back([&results, this, t] { results[t] = RVFileEncoder::encodeAndCopyCLP(QFileInfo(mySvg)); });
    for (int t = 0; t < threadCount; ++t) {
        threads[t].join();
        EXPECT_EQ(results[t], big) << t;
    }
    EXPECT_FALSE(QFileInfo::exists(mySvg));
    EXPECT_EQ(RVFileEncoder::decodeCLPData(QFileInfo(myClp)), big);
}

TEST_F(RVFileEncoderClipArt, KilledConversionLeavesTheSvgOrACompleteCopy)
{
    QRandomGenerator random(1234);
    const QByteArray big = randomBytes(random, 1 << 20);
    const QString folder = myTree.path(QStringLiteral("design/cliparts/flowers"));

    // How long one conversion takes here, to spread the kills over it.
    RVTestEnvironment::writeFile(QString(), mySvg, big);
    QElapsedTimer timer;
    timer.start();
    RVFileEncoder::encodeAndCopyCLP(QFileInfo(mySvg));
    const qint64 conversionUs = qMax<qint64>(1000, timer.nsecsElapsed() / 1000);

    for (int round = 0; round < 6; ++round) {
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(folder + QLatin1Char('/') + name);
        RVTestEnvironment::writeFile(QString(), mySvg, big);

        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            const char go = 'g';
            if (write(ready[1], &go, 1) != 1)
                _exit(2);
            RVFileEncoder::encodeAndCopyCLP(QFileInfo(mySvg));
            _exit(0);
        }
        close(ready[1]);
        char go = 0;
        ASSERT_EQ(read(ready[0], &go, 1), 1);
        close(ready[0]);
        QThread::usleep(unsigned(random.bounded(quint32(conversionUs * 12 / 10))));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const bool svgThere = QFileInfo::exists(mySvg);
        if (svgThere) {
            EXPECT_EQ(RVTestEnvironment::readFile(mySvg), big) << round;
        } else {
            EXPECT_EQ(RVFileEncoder::decodeCLPData(QFileInfo(myClp)), big) << round;
        }
        // Whatever happened, the next use gives the data.
        EXPECT_EQ(RVFileEncoder::encodeAndCopyCLP(QFileInfo(mySvg)), big) << round;
    }
}

} // namespace
