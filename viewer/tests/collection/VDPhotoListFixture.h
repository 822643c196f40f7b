#pragma once

#include "testsupport/RVTestEnvironment.h"
#include "viewer/collection/VDImageCollection.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/tests/VDEventRecorder.h"
#include "viewer/tests/photos/VDPhotoFixtures.h"

#include <QFileInfo>
#include <QList>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

/// The photo's file name; empty for none.
inline QString nameOf(const VDPhoto *thePhoto)
{
    return thePhoto ? thePhoto->fileInfo().fileName() : QString();
}

inline QStringList namesOf(const QList<const VDPhoto *> &thePhotos)
{
    QStringList names;
    for (const VDPhoto *photo : thePhotos)
        names.append(nameOf(photo));
    return names;
}

/*
 * Photos of the process-wide image collection (the lists work on it), made from files of a
 * test folder and decoded by the counting decoder. The save question answers from a
 * script and records whom it asked. Everything is dropped at the end.
 */
class VDPhotoListFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VDPhotoFixtures::startUp();
        qRegisterMetaType<const VDPhoto *>();
        VDPhotoList::setSaveQuestion([this](const VDPhoto *thePhoto, bool theAllowDiscard) {
            asked.append(thePhoto);
            allowedDiscard.append(theAllowDiscard);
            const int answer = answers.isEmpty() ? int(VDPhoto::NOTHING_SAVED) : answers.takeFirst();
            if (onQuestion)
                onQuestion(thePhoto, answer);
            return answer;
        });
    }

    void TearDown() override
    {
        VDPhotoList::setSaveQuestion(VDPhotoList::SaveQuestion());
        collection()->clearCollection();
    }

    static VDImageCollection *collection() { return VDImageCollection::instance(); }

    /// A photo of the collection for a new file theName of the test folder.
    const VDPhoto *photo(const QString &theName)
    {
        return collection()->importPhoto(myTree.write(theName, QByteArrayLiteral("not decoded")));
    }

    QList<const VDPhoto *> photos(const QStringList &theNames)
    {
        QList<const VDPhoto *> result;
        for (const QString &name : theNames)
            result.append(photo(name));
        return result;
    }

    /// An edited copy of theParent, directly after it in the collection.
    const VDPhoto *editedCopy(const VDPhoto *theParent, const QString &theTemporaryName)
    {
        auto *copy = new VDPhoto();
        copy->setPixelMap(QFileInfo(myTree.write(theTemporaryName, QByteArrayLiteral("edited"))));
        copy->setParentPhoto(theParent->fileInfo());
        copy->setIsTemporaryFile(true);
        copy->requestSaveWithNameRequest();
        return collection()->addPhoto(copy, theParent);
    }

    RVTestTree myTree;
    VDPhotoFixtures::CountingDecoder myDecoder;
    /// Answers of the save question, in order; NOTHING_SAVED when none is left.
    QList<int> answers;
    /// Runs inside the question, after the answer was chosen.
    std::function<void(const VDPhoto *, int)> onQuestion;
    QList<const VDPhoto *> asked;
    QList<bool> allowedDiscard;
};

/// What a list announced, as text, in order.
class VDListRecorder : public VDEventRecorder
{
public:
    explicit VDListRecorder(VDPhotoList &theList)
    {
        QObject::connect(&theList, &VDPhotoList::currentPhotoChanged, &myContext, [this](const VDPhoto *thePhoto) {
            events << QStringLiteral("current(%1)").arg(nameOf(thePhoto));
        });
        QObject::connect(&theList, &VDPhotoList::listChanged, &myContext, [this] { events << QStringLiteral("list"); });
        QObject::connect(&theList, &VDPhotoList::imageIOfM, &myContext, [this](int theIndex, int theCount) {
            events << QStringLiteral("index(%1,%2)").arg(theIndex).arg(theCount);
        });
    }
};
