/*
 * Checks the photo list and its current photo: moving between photos, the question about saving an
 * edited one, replacing and removing entries, batch edits, sorting and the way back from an edited
 * copy to its parent. The question is answered from answers, and the photos it was put for collect
 * in asked; only the last test opens the real dialog. A recorder turns the list's signals into
 * texts: current(name), list, and index(position,count) with positions from 1. Its take() returns
 * what came since the last call, so a recorder is made or emptied before the step under test.
 */
#include "core/text/RVStringListFileRegistry.h"
#include "testsupport/RVModalAnswer.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/tests/collection/VDPhotoListFixture.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

using VDPhotoListTest = VDPhotoListFixture;

const QString ourMarked = QStringLiteral("meineVorgemerktenFotos");

// An empty list has no current photo; one photo moves nowhere and is asked nothing.
TEST_F(VDPhotoListTest, EmptyAndSinglePhotoLists)
{
    VDPhotoList list;
    VDListRecorder recorder(list);
    EXPECT_EQ(list.currentPhoto(), nullptr);
    EXPECT_TRUE(list.currentIsFirst());
    EXPECT_FALSE(list.currentIsLast());
    list.nextImage();
    list.previousImage();
    list.firstImage();
    list.handleSaveImage();
    list.discardChanges();
    // Five calls, three reports: the moves announce position 0 of 0 even with nothing to show,
    // while saving and discarding without a current photo stay silent.
    EXPECT_EQ(recorder.take(), (QStringList {"index(0,0)", "index(0,0)", "index(0,0)"}));
    EXPECT_EQ(list.findNewCurrentPhoto(true), nullptr);

    const VDPhoto *a = photo(QStringLiteral("a.jpg"));
    list.setPhotos({a});
    EXPECT_EQ(recorder.take(), (QStringList {"current(a.jpg)", "list", "index(1,1)"}));
    list.nextImage();
    list.previousImage();
    EXPECT_EQ(recorder.take(), (QStringList {"index(1,1)", "index(1,1)"}));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(list.currentIsFirst() && list.currentIsLast());
    EXPECT_EQ(list.findNewCurrentPhoto(false), nullptr);
}

// Moving from the last photo forward and from the first backward wraps around after the
// question; only a cancel (3) keeps the photo and announces nothing.
TEST_F(VDPhotoListTest, WrapAroundWithEverySaveAnswer)
{
    const QList<const VDPhoto *> abc =
        photos({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});
    // Walks through the answers by number, so the values from NOTHING_SAVED to METADATA_SAVED must
    // stay without gaps and CANCELLED must lie among them.
    for (int answer = VDPhoto::NOTHING_SAVED; answer <= VDPhoto::METADATA_SAVED; ++answer) {
        SCOPED_TRACE(answer);
        const bool cancelled = answer == VDPhoto::CANCELLED;
        VDPhotoList list;
        list.setPhotos(abc, abc.at(2));
        VDListRecorder recorder(list);
        asked.clear();
        answers = {answer};
        list.nextImage();
        // The question concerns the photo being left, c.jpg, and comes once per move. No list text
        // follows below, since the contents stay the same and only the place changes, from 3 to 1.
        EXPECT_EQ(asked, (QList<const VDPhoto *> {abc.at(2)}));
        EXPECT_EQ(allowedDiscard, (QList<bool> {true}));
        allowedDiscard.clear();
        EXPECT_EQ(recorder.take(), cancelled ? QStringList() : (QStringList {"current(a.jpg)", "index(1,3)"}));

        list.setPhotos(abc, abc.at(0));
        recorder.take();
        answers = {answer};
        list.previousImage();
        EXPECT_EQ(recorder.take(), cancelled ? QStringList() : (QStringList {"current(c.jpg)", "index(3,3)"}));
        allowedDiscard.clear();
    }
}

// After the left copy was saved over its parent's file, moving on starts at the parent and
// passes over the copy.
TEST_F(VDPhotoListTest, SavedCopyIsSkippedFromItsParent)
{
    const VDPhoto *a = photo(QStringLiteral("a.jpg"));
    const VDPhoto *parent = photo(QStringLiteral("p.jpg"));
    const VDPhoto *b = photo(QStringLiteral("b.jpg"));
    const VDPhoto *copy = editedCopy(parent, QStringLiteral("pA.png"));
    const QString parentPath = parent->fileInfo().absoluteFilePath();
    // The save writes the copy under its parent's name.
    onQuestion = [parentPath](const VDPhoto *thePhoto, int) {
        // Runs while the list is still inside the question, so when the answer arrives the copy
        // already has its parent's path. The next pass gives the copy its own path back.
        const_cast<VDPhoto *>(thePhoto)->setPixelMapPath(parentPath);
    };
    for (int answer : {VDPhoto::PARENT_OVERWRITTEN, VDPhoto::SAVED_UNDER_NEW_NAME}) {
        SCOPED_TRACE(answer);
        const_cast<VDPhoto *>(copy)->setPixelMapPath(myTree.path(QStringLiteral("pA.png")));
        VDPhotoList list;
        // The list goes back from the copy in place 3 to the parent in place 2 and then passes the
        // copy on the way to b.jpg; a plain step from the parent would end on the copy again.
        list.setPhotos({a, parent, copy, b}, copy);
        answers = {answer};
        list.nextImage();
        EXPECT_EQ(list.currentPhoto(), b);
        // Backward the step from the parent leads to a.jpg, even with the copy listed twice.
        list.setPhotos({a, parent, copy, copy, b}, copy);
        answers = {answer};
        list.previousImage();
        EXPECT_EQ(list.currentPhoto(), a);
    }
}

// The collection drops a discarded copy at once, while the list is still asking: the list
// continues from its parent, whichever way the question was reached.
TEST_F(VDPhotoListTest, DiscardedPhotoDroppedDuringTheQuestion)
{
    VDPhotoList *list = VDPhotoListManager::instance()->photoList(QStringLiteral("MainSelection"));
    // Both ends live in this thread, so the slot runs inside the emit: the copy is gone before the
    // move that asked goes on. The list belongs to the manager and not to this test, hence the
    // disconnect at the end.
    QObject::connect(list, &VDPhotoList::removePhotoFromImageCollection, collection(),
                     qOverload<const VDPhoto *, bool>(&VDImageCollection::removePhoto));
    struct Row
    {
        const char *name;
        std::function<void(VDPhotoList &, const VDPhoto *theOther)> move;
        QString expected;
    };
    // Without the copy the list is a, p, b and continues at p: next gives b, previous gives a, and
    // the question alone stays at p. The last two rows name their target a.jpg themselves, one by
    // pointer and one by position 1.
    const QList<Row> rows {
        {"next", [](VDPhotoList &theList, const VDPhoto *) { theList.nextImage(); }, "b.jpg"},
        {"previous", [](VDPhotoList &theList, const VDPhoto *) { theList.previousImage(); }, "a.jpg"},
        {"current photo's question", [](VDPhotoList &theList, const VDPhoto *) { theList.handleSaveIfNecessary(); },
         "p.jpg"},
        {"to another photo",
         [](VDPhotoList &theList, const VDPhoto *theOther) { theList.setCurrentPhotoTo(*theOther); }, "a.jpg"},
        {"by position", [](VDPhotoList &theList, const VDPhoto *) { theList.setPhotoWithIdx(1); }, "a.jpg"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Made anew for each row, because the collection is emptied at the end of a row and the
        // pointers of the row before must not be used any more.
        const VDPhoto *a = photo(QStringLiteral("a.jpg"));
        const VDPhoto *parent = photo(QStringLiteral("p.jpg"));
        const VDPhoto *b = photo(QStringLiteral("b.jpg"));
        const VDPhoto *copy = editedCopy(parent, QStringLiteral("pA.png"));
        list->setPhotos({a, parent, copy, b}, copy);
        answers = {VDPhoto::DISCARDED};
        row.move(*list, a);
        EXPECT_EQ(nameOf(list->currentPhoto()), row.expected);
        EXPECT_EQ(namesOf(list->photoList()), (QStringList {"a.jpg", "p.jpg", "b.jpg"}));
        EXPECT_FALSE(collection()->photos().contains(copy));
        collection()->clearCollection();
    }
    QObject::disconnect(list, &VDPhotoList::removePhotoFromImageCollection, collection(), nullptr);
}

// setPhotos keeps the current photo where it stays; otherwise the first photo, or the last
// when the old one was the last and not the first.
TEST_F(VDPhotoListTest, SetPhotosKeepsOrReplacesTheCurrentPhoto)
{
    const QList<const VDPhoto *> abcd =
        photos({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg"), QStringLiteral("d.jpg")});
    const VDPhoto *a = abcd.at(0);
    const VDPhoto *b = abcd.at(1);
    const VDPhoto *c = abcd.at(2);
    const VDPhoto *d = abcd.at(3);
    struct Row
    {
        const char *name;
        QList<const VDPhoto *> before;
        const VDPhoto *current;
        QList<const VDPhoto *> after;
        const VDPhoto *given;
        QStringList expected;
    };
    // A given photo wins even if the old one is still listed. Otherwise the old place decides:
    // c.jpg was the last of a, b, c, so d.jpg, the last of a, b, d, follows at 3 of 3. A single
    // photo is first and last at once and counts as first, so b.jpg follows.
    const QList<Row> rows {
        {"kept", {a, b, c}, b, {c, b}, nullptr, {"current(b.jpg)", "list", "index(2,2)"}},
        {"given", {a, b, c}, b, {a, b, c, d}, d, {"current(d.jpg)", "list", "index(4,4)"}},
        {"last stays last", {a, b, c}, c, {a, b, d}, nullptr, {"current(d.jpg)", "list", "index(3,3)"}},
        {"first stays first", {a, b, c}, a, {b, c}, nullptr, {"current(b.jpg)", "list", "index(1,2)"}},
        {"middle gives first", {a, b, c}, b, {a, c}, nullptr, {"current(a.jpg)", "list", "index(1,2)"}},
        {"only photo gives first", {a}, a, {b, c}, nullptr, {"current(b.jpg)", "list", "index(1,2)"}},
        {"emptied", {a, b}, b, {}, nullptr, {"current()", "list", "index(0,0)"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        VDPhotoList list;
        list.setPhotos(row.before, row.current);
        VDListRecorder recorder(list);
        list.setPhotos(row.after, row.given);
        EXPECT_EQ(recorder.take(), row.expected);
    }
    EXPECT_TRUE(asked.isEmpty());
}

// Invalidating keeps a surviving current photo and announces nothing when nothing was listed.
TEST_F(VDPhotoListTest, InvalidatePhotos)
{
    const QList<const VDPhoto *> abc =
        photos({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});
    const VDPhoto *other = photo(QStringLiteral("x.jpg"));
    VDPhotoList list;
    // a.jpg is listed twice, first and last. Invalidating it removes both entries, so four become
    // two and b.jpg moves from place 2 to place 1 while staying current.
    list.setPhotos({abc.at(0), abc.at(1), abc.at(2), abc.at(0)}, abc.at(1));
    VDListRecorder recorder(list);
    list.invalidatePhotos({other});
    EXPECT_TRUE(recorder.take().isEmpty());
    list.invalidatePhotos({abc.at(0)});
    EXPECT_EQ(recorder.take(), (QStringList {"current(b.jpg)", "list", "index(1,2)"}));
    list.invalidatePhotos({abc.at(2)});
    EXPECT_EQ(namesOf(list.photoList()), QStringList {"b.jpg"});

    // A photo may be deleted before the lists hear of it: only its address is used.
    auto *gone = new VDPhoto();
    gone->setPixelMap(QFileInfo(myTree.write(QStringLiteral("gone.jpg"), QByteArrayLiteral("gone"))));
    list.setPhotos({abc.at(1), gone}, abc.at(1));
    // The list still holds this pointer and gets it again as an argument, so invalidatePhotos may
    // compare it but must not look into the photo. The photo was made with new, outside the
    // collection, so that the test can delete it itself.
    delete gone;
    list.invalidatePhotos({gone});
    EXPECT_EQ(namesOf(list.photoList()), QStringList {"b.jpg"});
}

// Positions count from 1; out of range does nothing. Making a photo current sets the order
// action to its marked state.
TEST_F(VDPhotoListTest, SetPhotoWithIdxAndTheOrderAction)
{
    const QList<const VDPhoto *> abc =
        photos({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});
    QAction order;
    order.setCheckable(true);
    // The action is set for all lists but lives only in this test, so the pointer has to be taken
    // back before the end.
    VDPhotoList::setOrderAction(&order);
    RVStringListFileRegistry::instance()->add(ourMarked, abc.at(1)->fileInfo().absoluteFilePath());
    VDPhotoList list;
    list.setPhotos(abc, abc.at(2));
    VDListRecorder recorder(list);
    list.setPhotoWithIdx(0);
    list.setPhotoWithIdx(4);
    EXPECT_TRUE(recorder.take().isEmpty());
    EXPECT_TRUE(asked.isEmpty());

    list.setPhotoWithIdx(2);
    EXPECT_TRUE(order.isChecked());
    // The photo is announced twice: by the move, together with its place, and once more for the
    // request itself. After a cancelled question only the second remains, so a listener must not
    // take the signal as proof of a move.
    EXPECT_EQ(recorder.take(), (QStringList {"current(b.jpg)", "index(2,3)", "current(b.jpg)"}));
    list.setPhotoWithIdx(1);
    EXPECT_FALSE(order.isChecked());
    EXPECT_EQ(list.currentPhoto(), abc.at(0));

    // A cancelled question keeps the photo, yet the pointer form announces the request.
    recorder.take();
    answers = {VDPhoto::CANCELLED};
    list.setPhotoWithIdx(3);
    EXPECT_EQ(list.currentPhoto(), abc.at(0));
    EXPECT_EQ(recorder.take(), QStringList {"current(c.jpg)"});
    // The current photo itself: announced, not asked.
    asked.clear();
    list.setCurrentPhotoTo(abc.at(0));
    EXPECT_TRUE(asked.isEmpty());

    VDPhotoList::setOrderAction(nullptr);
    RVStringListFileRegistry::instance()->clear(ourMarked);
}

// At either end an original leads to its neighbour: c.jpg, asked with false, gives b.jpg, and so
// does a.jpg, asked with true. For an edited copy between its parent and b.jpg, true gives the
// parent and false the photo after the copy.
TEST_F(VDPhotoListTest, FindNewCurrentPhoto)
{
    const QList<const VDPhoto *> abc =
        photos({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});
    VDPhotoList list;
    list.setPhotos(abc, abc.at(2));
    EXPECT_EQ(list.findNewCurrentPhoto(false), abc.at(1));
    list.setPhotos(abc, abc.at(0));
    EXPECT_EQ(list.findNewCurrentPhoto(true), abc.at(1));

    const VDPhoto *copy = editedCopy(abc.at(0), QStringLiteral("aA.png"));
    list.setPhotos({abc.at(0), copy, abc.at(1)}, copy);
    EXPECT_EQ(list.findNewCurrentPhoto(true), abc.at(0));
    EXPECT_EQ(list.findNewCurrentPhoto(false), abc.at(1));
}

// Metadata changes of listed photos are relayed; those of the current photo twice.
TEST_F(VDPhotoListTest, MetaDataRelays)
{
    const QList<const VDPhoto *> ab = photos({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    const VDPhoto *unlisted = photo(QStringLiteral("x.jpg"));
    VDPhotoList list;
    list.setPhotos(ab, ab.at(0));
    // Set a second time to show that the photos are not connected twice; otherwise one new title
    // would be reported as two changes.
    list.setPhotos(ab);
    QSignalSpy listed(&list, &VDPhotoList::metaDataChanged);
    QSignalSpy current(&list, &VDPhotoList::metaDataOfCurrentChanged);
    collection()->metaData(ab.at(0))->setTitle(QStringLiteral("eins"));
    EXPECT_EQ(listed.size(), 1);
    EXPECT_EQ(current.size(), 1);
    collection()->metaData(ab.at(1))->setTitle(QStringLiteral("zwei"));
    collection()->metaData(unlisted)->setTitle(QStringLiteral("drei"));
    EXPECT_EQ(listed.size(), 2);
    EXPECT_EQ(current.size(), 1);

    // b.jpg is current now, so the title of a.jpg adds one report and that of b.jpg one to each
    // spy: 2 + 2 = 4 listed, 1 + 1 = 2 current.
    list.nextImage();
    collection()->metaData(ab.at(0))->setTitle(QStringLiteral("vier"));
    collection()->metaData(ab.at(1))->setTitle(QStringLiteral("fuenf"));
    EXPECT_EQ(listed.size(), 4);
    ASSERT_EQ(current.size(), 2);
    EXPECT_EQ(current.at(1).at(0).value<const VDPhoto *>(), ab.at(1));
}

// A batch edit asks to save only the photos it changed.
TEST_F(VDPhotoListTest, BatchEditsRequestSavesOnlyForChangedPhotos)
{
    const QList<const VDPhoto *> abc =
        photos({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});
    collection()->metaData(abc.at(1))->addKeyword(QStringLiteral("Urlaub"));
    VDPhotoList list;
    list.setPhotos(abc);
    QSignalSpy changed(&list, &VDPhotoList::metaDataChanged);
    // Any request to save, from the list or from the photo's own change report.
    auto requested = [&abc] {
        // Reads and resets in one go, so each call tells only about the edits since the call
        // before; the result has one flag per photo in the order a, b, c.
        QList<bool> flags;
        for (const VDPhoto *photo : abc) {
            flags.append(photo->metaDataOverwriteRequested() || photo->saveWithNameRequested() ||
                         photo->metaDataWithNameRequested());
            const_cast<VDPhoto *>(photo)->resetSaveStatus();
        }
        return flags;
    };
    requested();

    // Adding compares without regard to case: b.jpg has Urlaub and is left alone, and for the same
    // reason the next call finds nothing to add to a.jpg and c.jpg.
    list.addKeywordToAllPhotos(QStringLiteral("urlaub"));
    EXPECT_EQ(requested(), (QList<bool> {true, false, true}));
    EXPECT_EQ(changed.size(), 2);
    list.addKeywordsToAllPhotos({QStringLiteral("Urlaub")});
    EXPECT_EQ(requested(), (QList<bool> {false, false, false}));
    list.removeKeywordsFromAllPhotos({QStringLiteral("absent")});
    EXPECT_EQ(requested(), (QList<bool> {false, false, false}));
    collection()->metaData(abc.at(2))->removeKeywords({QStringLiteral("urlaub")});
    requested();
    // a holds "urlaub", which changes case; b holds "Urlaub" already.
    list.setKeywordsForAllPhotos({QStringLiteral("Urlaub")});
    EXPECT_EQ(requested(), (QList<bool> {true, false, true}));
    list.setCopyrightInformationForAllPhotos(QStringLiteral("(c) R"), QStringLiteral("R"));
    EXPECT_EQ(requested(), (QList<bool> {true, true, true}));
    list.setCopyrightInformationForAllPhotos(QStringLiteral("(c) R"), QStringLiteral("R"));
    EXPECT_EQ(requested(), (QList<bool> {false, false, false}));
    // One report per changed photo (and one for the direct removal).
    EXPECT_EQ(changed.size(), 8);
    // Photos without a capture date stay without one.
    collection()->metaData(abc.at(0))->setDateTimeOriginal(QDateTime(QDate(2020, 5, 1), QTime(12, 0)));
    // The third number counts days: 1 moves noon of 1 May to noon of 2 May. b.jpg and c.jpg have
    // no date, so no save is requested for them.
    list.adjustDateTimeForAllPhotos(0, 0, 1, 0);
    EXPECT_EQ(requested(), (QList<bool> {true, false, false}));
    EXPECT_EQ(collection()->metaData(abc.at(0))->dateTimeOriginal(), QDateTime(QDate(2020, 5, 2), QTime(12, 0)));

    // The current photo alone: rating, red eyes, keyword.
    list.setFourStarRating();
    EXPECT_EQ(collection()->metaData(abc.at(0))->adobePhotoRating(), 4);
    list.setRedEyesCorrected(true);
    list.addKeyword(QStringLiteral("Strand"));
    EXPECT_EQ(requested(), (QList<bool> {true, false, false}));
    EXPECT_TRUE(collection()->metaData(abc.at(0))->keywordList().contains(QStringLiteral("Strand")));
}

// Sorting makes the first photo of the new order current; cameras are listed trimmed.
TEST_F(VDPhotoListTest, SortingAndCameras)
{
    const QList<const VDPhoto *> abc =
        photos({QStringLiteral("a10.jpg"), QStringLiteral("a9.jpg"), QStringLiteral("b.jpg")});
    VDPhotoList list;
    list.setPhotos(abc, abc.at(1));
    // Numbers in names are compared by value, so a9 comes before a10, and descending gives b, a10,
    // a9. The current photo is not kept: a9.jpg is still listed, yet b.jpg takes its place.
    list.sortByDecreasingFileName();
    EXPECT_EQ(namesOf(list.photoList()), (QStringList {"b.jpg", "a10.jpg", "a9.jpg"}));
    EXPECT_EQ(list.currentPhoto(), abc.at(2));
    list.sortByFileName();
    EXPECT_EQ(namesOf(list.photoList()), (QStringList {"a9.jpg", "a10.jpg", "b.jpg"}));
    EXPECT_EQ(list.currentPhoto(), abc.at(1));

    collection()->metaData(abc.at(0))->setMake(QStringLiteral("  Canon "));
    collection()->metaData(abc.at(0))->setCameraModel(QStringLiteral("EOS   40D"));
    collection()->metaData(abc.at(1))->setMake(QStringLiteral("Canon"));
    collection()->metaData(abc.at(1))->setCameraModel(QStringLiteral("EOS 40D"));
    collection()->metaData(abc.at(2))->setMake(QStringLiteral("Nikon"));
    collection()->metaData(abc.at(2))->setCameraModel(QStringLiteral("D90"));
    // Blanks at the ends are dropped and runs inside reduced to one, so both spellings become
    // Canon and EOS 40D. The map holds one entry per photo, hence the same model twice;
    // cameraMakes and cameraModels give each name once.
    EXPECT_EQ(list.makerModelMap().values(QStringLiteral("Canon")),
              (QList<QString> {QStringLiteral("EOS 40D"), QStringLiteral("EOS 40D")}));
    QStringList makes = list.cameraMakes();
    makes.sort();
    EXPECT_EQ(makes, (QStringList {"Canon", "Nikon"}));
    QStringList models = list.cameraModels(QString());
    models.sort();
    EXPECT_EQ(models, (QStringList {"D90", "EOS 40D"}));
    EXPECT_EQ(list.cameraModels(QStringLiteral("Nikon")), QStringList {"D90"});
}

// Saving or dropping the current edit goes back to the parent.
TEST_F(VDPhotoListTest, SaveAndDiscardTheCurrentEdit)
{
    const VDPhoto *a = photo(QStringLiteral("a.jpg"));
    const VDPhoto *parent = photo(QStringLiteral("p.jpg"));
    const VDPhoto *copy = editedCopy(parent, QStringLiteral("pA.png"));
    VDPhotoList list;
    list.setPhotos({a, parent, copy}, copy);
    QSignalSpy saved(&list, &VDPhotoList::saveImage);
    QSignalSpy removed(&list, &VDPhotoList::removePhotoFromImageCollection);
    list.handleSaveImage();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.at(0).at(0).value<const VDPhoto *>(), copy);
    EXPECT_EQ(list.currentPhoto(), parent);

    // Only spies listen to this list, so nothing took the copy away and it can be made current
    // again; discardChanges then reports the copy and goes to the parent.
    list.setPhotos({a, parent, copy}, copy);
    list.discardChanges();
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed.at(0).at(0).value<const VDPhoto *>(), copy);
    EXPECT_FALSE(removed.at(0).at(1).toBool());
    EXPECT_EQ(list.currentPhoto(), parent);
    // An original has nothing to drop.
    list.discardChanges();
    EXPECT_EQ(removed.size(), 1);

    list.setPhotos({a, parent, copy}, copy);
    asked.clear();
    list.handleSaveImageWithoutRequest();
    // Saved at once; going to the parent asks again, which a saved copy passes silently.
    EXPECT_EQ(asked.value(0), copy);
    EXPECT_TRUE(copy->overwriteRequested());
    EXPECT_EQ(list.currentPhoto(), parent);
}

// The real question: the user discards the edited copy in the save dialog, the collection
// drops it, and the list moves on from its parent.
TEST_F(VDPhotoListTest, SaveDialogDiscardMovesOnFromTheParent)
{
    VDPhotoList::setSaveQuestion(VDPhotoList::SaveQuestion());
    VDPhotoList *list = VDPhotoListManager::instance()->photoList(QStringLiteral("MainSelection"));
    const QMetaObject::Connection removal =
        QObject::connect(list, &VDPhotoList::removePhotoFromImageCollection, collection(),
                         qOverload<const VDPhoto *, bool>(&VDImageCollection::removePhoto));
    const VDPhoto *parent = photo(QStringLiteral("p.jpg"));
    const VDPhoto *b = photo(QStringLiteral("b.jpg"));
    const VDPhoto *copy = editedCopy(parent, QStringLiteral("pA.png"));
    list->setPhotos({parent, copy, b}, copy);
    // Prepared before the move, because nextImage does not return while the dialog is open; the
    // answer has to work from within the dialog's own event loop.
    RVModalAnswer answer;
    answer.then([](QWidget *theDialog) {
        // The widgets are found by object name, so renaming them in the dialog would leave
        // findChild with a null pointer here.
        theDialog->findChild<QRadioButton *>("discardRadioButton")->setChecked(true);
        theDialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    list->nextImage();
    EXPECT_TRUE(answer.done());
    EXPECT_EQ(list->currentPhoto(), b);
    EXPECT_EQ(namesOf(list->photoList()), (QStringList {"p.jpg", "b.jpg"}));
    // The discard also deletes the file of the copy, not just its entry in the list.
    EXPECT_FALSE(QFile::exists(myTree.path(QStringLiteral("pA.png"))));
    QObject::disconnect(removal);
}

} // namespace
