#pragma once

#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/photos/VDPixelMap.h"

#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>

/*
 * Shared by the photo tests: the standard sizes of a 1920-pixel screen, the access clock,
 * and a decoder seam that counts calls and paints plain images instead of reading files.
 */
namespace VDPhotoFixtures {

/// What start-up fills for a screen 1920 pixels wide.
inline QList<QSize> standardSizes1920()
{
    return {QSize(0, 0),     QSize(1864, 1398), QSize(925, 694), QSize(612, 459), QSize(455, 342), QSize(361, 272),
            QSize(299, 225), QSize(254, 191),   QSize(220, 166), QSize(173, 131), QSize(142, 107), QSize(111, 84)};
}

/// The start-up share the pixel cache needs: standard sizes, the access clock, the settings.
inline void startUp()
{
    VDPixelMap::globalStandardSizes = standardSizes1920();
    if (!VDPixelMap::startTime.isValid())
        VDPixelMap::startTime.start();
    VDPhotoToolConfig::instance();
}

/// A decoder seam for the life of the object: it counts the decodes and answers what
/// answer() gives (by default an opaque image of theSource's size fitted into the box).
class CountingDecoder
{
public:
    explicit CountingDecoder(const QSize &theSource = QSize(1000, 750))
        : mySource(theSource)
    {
        VDPixelMap::setDecoder([this](const QFileInfo &theFile, const QSize &theBox) {
            ++myCalls;
            {
                std::lock_guard<std::mutex> lock(myMutex);
                myBoxes.append(theBox);
            }
            return answer ? answer(theFile, theBox) : fitted(theBox);
        });
    }
    ~CountingDecoder() { VDPixelMap::setDecoder(VDPixelMap::Decoder()); }
    CountingDecoder(const CountingDecoder &) = delete;
    CountingDecoder &operator=(const CountingDecoder &) = delete;

    /// The source fitted into theBox (the full source for an empty box), painted grey.
    QImage fitted(const QSize &theBox) const
    {
        const QSize size = theBox.isEmpty() ? mySource : mySource.scaled(theBox, Qt::KeepAspectRatio);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::gray);
        return image;
    }

    int calls() const { return myCalls; }
    QList<QSize> boxes() const
    {
        std::lock_guard<std::mutex> lock(myMutex);
        return myBoxes;
    }

    std::function<QImage(const QFileInfo &, const QSize &)> answer;

private:
    QSize mySource;
    std::atomic<int> myCalls {0};
    // Decodes run on several loading threads at once.
    mutable std::mutex myMutex;
    QList<QSize> myBoxes;
};

/// A file name that is not on disk, so the map never asks the loader for its size.
inline QFileInfo absentFile(const QString &theName = QStringLiteral("absent.jpg"))
{
    return QFileInfo(QStringLiteral("/nonexistent-photo-folder/") + theName);
}

} // namespace VDPhotoFixtures
