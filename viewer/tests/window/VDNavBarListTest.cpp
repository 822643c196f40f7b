/*
 * Runs a VDNavBar against the real photo list and checks both directions between them. Changes of
 * the list must reach the spin box and the rating display without coming back as requests, while a
 * number typed by the user must move the list exactly once. The fixture creates the bar after the
 * base fixture is set up and takes it down before that one, and the tests watch the bar's signals,
 * the list's recorded signals and the fixture's record of questions side by side.
 */
#include "guiwidgets/navigation/RVNavBar.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/tests/collection/VDPhotoListFixture.h"
#include "viewer/tests/window/VDViewerRegistries.h"
#include "viewer/window/VDNavBar.h"

#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

/*
 * The bar over the real list "MainSelection": what the list shows comes back into the
 * list only when the user typed it.
 */
class VDNavBarListTest : public VDPhotoListFixture
{
protected:
    void SetUp() override
    {
        VDPhotoListFixture::SetUp();
        VDViewerRegistries::actions();
        myBar = std::make_unique<VDNavBar>(nullptr);
        myBar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(myBar.get()));
    }

    void TearDown() override
    {
        // The list belongs to a singleton and outlives the test, so it is emptied here; otherwise
        // the next test would start with this one's photos.
        myList->setPhotos({});
        myBar.reset();
        VDPhotoListFixture::TearDown();
    }

    QSpinBox *spinBox() const { return myBar->findChild<QSpinBox *>(); }

    void type(const QString &theNumber) const
    {
        QSpinBox *spin = spinBox();
        spin->setFocus();
        // Selecting all leaves out the suffix " / N", so the typed digits replace just the number.
        spin->selectAll();
        QTest::keyClicks(spin, theNumber);
        QTest::keyClick(spin, Qt::Key_Return);
    }

    VDPhotoList *const myList = VDPhotoListManager::instance()->photoList(QStringLiteral("MainSelection"));
    std::unique_ptr<VDNavBar> myBar;
};

TEST_F(VDNavBarListTest, listPositionIsShownAndNeverSentBack)
{
    QStringList names;
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("p%1.jpg").arg(i);
    const QList<const VDPhoto *> ten = photos(names);
    // Starting on the last photo matters: when the range shrinks from 10 to 5, a spin box at 10
    // has to clamp its value, which normally emits valueChanged.
    myList->setPhotos(ten, ten.at(9));
    EXPECT_EQ(spinBox()->text(), QStringLiteral("10 / 10"));

    // Ten photos become five, the current one changed: no move, no save question.
    const VDPhoto *changed = editedCopy(ten.at(0), QStringLiteral("p1A.png"));
    QSignalSpy asks(myBar.get(), &VDNavBar::photoWithIdx);
    VDListRecorder recorder(*myList);
    myList->setPhotos({changed, ten.at(1), ten.at(2), ten.at(3), ten.at(4)}, changed);
    // The new current photo is announced before the list and its position.
    EXPECT_EQ(recorder.take(), (QStringList {"current(p1A.png)", "list", "index(1,5)"}));
    EXPECT_EQ(spinBox()->text(), QStringLiteral("1 / 5"));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(myList->currentPhoto(), changed);

    // An ordinary move is announced once.
    myList->nextImage();
    EXPECT_EQ(recorder.take(), (QStringList {"current(p2.jpg)", "index(2,5)"}));
    EXPECT_EQ(spinBox()->text(), QStringLiteral("2 / 5"));
    EXPECT_EQ(asks.count(), 0);

    // The user's number moves the list once, with one question for the photo left.
    asked.clear();
    // The record was cleared first, so it holds just the questions of this move, from photo 2 to
    // photo 4.
    type(QStringLiteral("4"));
    EXPECT_EQ(asks.count(), 1);
    EXPECT_EQ(myList->currentPhoto(), ten.at(3));
    EXPECT_EQ(asked, (QList<const VDPhoto *> {ten.at(1)}));
    EXPECT_EQ(spinBox()->text(), QStringLiteral("4 / 5"));

    // An emptied list shows 0 / 0.
    myList->setPhotos({});
    EXPECT_EQ(spinBox()->text(), QStringLiteral("0 / 0"));
    // Still the one request from typing; emptying the list added none.
    EXPECT_EQ(asks.count(), 1);
}

TEST_F(VDNavBarListTest, currentPhotosRatingIsShownNotWritten)
{
    const QList<const VDPhoto *> two = photos({QStringLiteral("r1.jpg"), QStringLiteral("r2.jpg")});
    // The rating is set on the photo itself before the bar sees it, so any write through the bar
    // would be an echo.
    two.at(1)->vdMetaData()->setData(QStringLiteral("xmp:Rating"), QStringLiteral("4"));
    QSignalSpy written(myBar.get(), &VDNavBar::adobeRatingChanged);
    myList->setPhotos(two, two.at(1));
    RVNavBar *navigation = myBar->findChild<RVNavBar *>();
    EXPECT_EQ(navigation->rating(), 4);
    myList->previousImage();
    // r1.jpg was given no rating and shows 0; that change of display must not reach r2.jpg either.
    EXPECT_EQ(navigation->rating(), 0);
    EXPECT_EQ(written.count(), 0);
    EXPECT_EQ(two.at(1)->vdMetaData()->adobePhotoRating(), 4);
}

} // namespace
