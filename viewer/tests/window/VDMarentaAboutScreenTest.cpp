/*
 * Checks the text, the title and the modal run of the about box. The first test finds each part of
 * the text by position and requires the positions to rise. The second swaps in its own resource
 * folder whose default.xml holds no version. The last registers an answer before calling show(),
 * because show() comes back after the box has been closed.
 */
#include "viewer/window/VDMarentaAboutScreen.h"

#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestChild.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/tests/VDScreenshot.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(VDMarentaAboutScreenTest, textPartsInTheirOrder)
{
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    ASSERT_FALSE(config->programmVersion().isEmpty());
    const QString text = VDMarentaAboutScreen::text();
    // qVersion() gives the version of the Qt library loaded at run time, which can differ from the
    // one compiled against.
    const QString qtLine = QStringLiteral("Qt ") + QString::fromLatin1(qVersion()) + QLatin1Char('\n');
    EXPECT_TRUE(text.startsWith(QStringLiteral("marenta, Version ") + config->programmVersion() + QLatin1Char('\n')))
        << text.toStdString();
    // The program's notice ends in an empty line before the Qt line; Qt's notice in a line
    // holding one blank.
    const int program = text.indexOf(QStringLiteral("RuMa Color"));
    const int qt = text.indexOf(QStringLiteral("\n\n") + qtLine);
    const int qtNotice = text.indexOf(QStringLiteral("Qt Company"));
    const int qtNoticeEnd = text.indexOf(QStringLiteral("\n \n"));
    const int credit = text.indexOf(QStringLiteral("ImageMagick®"));
    const int magickNotice = text.indexOf(QStringLiteral("ImageMagick Studio"));
    // indexOf() gives -1 for a part that is not found. Since the chain starts above 0 and each
    // position must exceed the one before, a missing part fails here too.
    EXPECT_GT(program, 0);
    EXPECT_LT(program, qt);
    EXPECT_LT(qt, qtNotice);
    EXPECT_LT(qtNotice, qtNoticeEnd);
    EXPECT_LT(qtNoticeEnd, credit);
    EXPECT_LT(credit, magickNotice);
    EXPECT_TRUE(text.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(VDMarentaAboutScreen::title(), QStringLiteral("Informationen über marenta"));
}

TEST(VDMarentaAboutScreenTest, missingVersionLeavesTheFirstLineOpen)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVTestTree tree;
    const RVResourceOverride resources;
    // The file names the program but has no version entry, so "Version " is followed directly by
    // the line break.
    tree.write(QStringLiteral("Resources/default.xml"),
               "<default><marentaProgramname>marenta.exe</marentaProgramname></default>");
    ASSERT_TRUE(resources.point(tree.path(QStringLiteral("Resources"))));
    EXPECT_TRUE(VDMarentaAboutScreen::text().startsWith(QStringLiteral("marenta, Version \n")));
}

TEST(VDMarentaAboutScreenTest, showRunsTheBoxUntilClosed)
{
    VDMarentaAboutScreen about;
    RVModalAnswer answer;
    answer.then([](QWidget *theBox) {
        auto *box = qobject_cast<QMessageBox *>(theBox);
        // A failed ASSERT in here leaves the lambda, not the whole test.
        ASSERT_TRUE(box);
        EXPECT_EQ(box->windowTitle(), VDMarentaAboutScreen::title());
        EXPECT_EQ(box->text(), VDMarentaAboutScreen::text());
        EXPECT_EQ(box->parentWidget(), nullptr);
        const QImage image = box->grab().toImage();
        EXPECT_TRUE(image.save(VDScreenshot::path(QStringLiteral("VDMarentaAboutScreen.png"))));
        EXPECT_GT(image.height(), 100);
        RVModalAnswer::pressButton(theBox, QMessageBox::Ok);
    });
    about.show();
    // Exactly one box was answered by the time show() returned.
    EXPECT_EQ(answer.answered(), 1);
}

} // namespace
