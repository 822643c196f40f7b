#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

/*
 * Short clips made with libav's encoders for the video tests and benchmarks. Every frame
 * shows its number as a pattern of 12 black and white blocks (4 × 3, bit 0 at the top
 * left), large enough to survive compression and scaling.
 */
struct RVClipSettings
{
    /// Muxer name: mp4, avi, mpegts, mov, 3gp, vob.
    const char *container = "mp4";
    /// Encoder name: libx264, mpeg4, mpeg2video; null for a file without video.
    const char *codec = "libx264";
    int width = 160;
    int height = 120;
    int frames = 60;
    int rateNum = 25;
    int rateDen = 1;
    int sarNum = 1;
    int sarDen = 1;
    /// The stream's time base; 0 leaves it to the muxer.
    int timeBaseDen = 0;
    /// The first frame's time in seconds.
    double startSeconds = 0.0;
    /// Frames from this index on are shifted by gapSeconds (sparse packets).
    int gapAfter = -1;
    double gapSeconds = 0.0;
    /// An audio stream of silence besides (or instead of) the video.
    bool audio = false;
    /// The container's "creation_time" tag; none when empty.
    QString creationTime;
    /// Grain on every pixel, so that the clip is large rather than a few kilobytes.
    bool grain = false;
    /// Paints frame theNumber's scene (coloured, textured) into an RGB888 picture; the number
    /// is then drawn over it as small marks where frameNumber reads. Null: the plain pattern.
    std::function<void(QImage &thePicture, int theNumber)> scene;
};

namespace RVVideoClips {

/// Writes the clip; false with a message on standard error when libav refuses.
bool write(const QString &thePath, const RVClipSettings &theSettings);
/// The picture of frame theNumber.
QImage framePicture(int theNumber, int theWidth, int theHeight);
/// The picture of frame theNumber as theSettings draw it: their scene with the number's marks,
/// or the plain pattern.
QImage framePicture(int theNumber, const RVClipSettings &theSettings);
/// The number a decoded picture shows; -1 for a null picture.
int frameNumber(const QImage &theImage);

} // namespace RVVideoClips
