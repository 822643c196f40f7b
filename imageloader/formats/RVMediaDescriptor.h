#pragma once

#include "core/jobs/RVResourceIDSet.h"
#include "imageloader/formats/RVMediaFormat.h"
#include "imageloader/formats/RVVideoFrameDescriptor.h"
#include "rvimageloader_export.h"

#include <QByteArray>
#include <QFileInfo>
#include <QUrl>

/*
 * The medium to show: a file, optionally one frame of a video file, and the view of a
 * stereo file (variant 0 the anaglyph, 1 the anaglyph with the sides exchanged, 2 the left
 * view, 3 the right view; decoders take any other value as 0).
 *
 * Its resources are the job manager's conflict keys: the absolute path, and for a frame
 * also the file URL with "?frame=N", so jobs on different frames of one video still
 * conflict on the file. Equality takes the exact absolute path; the hash takes only the
 * file name, so equal names in two folders collide by design.
 */
class RVIMAGELOADER_EXPORT RVMediaDescriptor
{
public:
    /// An empty file, no frame, variant 0.
    RVMediaDescriptor();
    RVMediaDescriptor(const QFileInfo &theFileInfo, const RVVideoFrameDescriptor &theFrame, int theVariantIndex);
    RVMediaDescriptor(const RVMediaDescriptor &theOther);
    RVMediaDescriptor &operator=(const RVMediaDescriptor &theOther);
    virtual ~RVMediaDescriptor();

    const QFileInfo &fileInfo() const { return myFileInfo; }
    QString fileName() const { return myFileInfo.fileName(); }
    QString absoluteFilePath() const { return myFileInfo.absoluteFilePath(); }
    const RVVideoFrameDescriptor &frame() const { return myFrame; }
    int variantIndex() const { return myVariantIndex; }
    virtual RVResourceIDSet resources() const;

    /// Replaces the frame and computes the resources again.
    void setFrame(const RVVideoFrameDescriptor &theFrame);
    /// Reads the file's size, dates and existence again; the resources stay.
    void refresh();

    /// The file URL, with the query item "frame" for a frame.
    QUrl url() const;
    /// The format of the file's suffix, 0 (without a warning) when the suffix names none.
    RVMediaFormat mediaFormat() const;
    /// The suffix in lower case ("jpg", "mov"), the format name that decoders take.
    QByteArray fileFormatAsByteArray() const;

    /// qHash of the file name plus the frame number (a still adds -1), wrapping around.
    uint hash() const;
    bool operator==(const RVMediaDescriptor &theOther) const;
    bool operator!=(const RVMediaDescriptor &theOther) const { return !(*this == theOther); }

private:
    void computeResources();

    QFileInfo myFileInfo;
    RVVideoFrameDescriptor myFrame;
    int myVariantIndex;
    RVResourceIDSet myResources;
};
