#pragma once

#include "rvimageloader_export.h"

#include <QString>
#include <QUrl>

/*
 * The frame of a video medium, counted from 0; -1 for none (a still image or the whole
 * video). Its external forms are the URL query item "frame" and the file-name suffix "-N".
 */
class RVIMAGELOADER_EXPORT RVVideoFrameDescriptor
{
public:
    RVVideoFrameDescriptor();
    /// Every negative number is stored as -1.
    RVVideoFrameDescriptor(int theFrame);
    RVVideoFrameDescriptor(const RVVideoFrameDescriptor &theOther);
    RVVideoFrameDescriptor &operator=(const RVVideoFrameDescriptor &theOther);
    virtual ~RVVideoFrameDescriptor();

    int frame() const { return myFrame; }
    bool isValid() const { return myFrame >= 0; }
    bool operator==(const RVVideoFrameDescriptor &theOther) const { return myFrame == theOther.myFrame; }
    bool operator!=(const RVVideoFrameDescriptor &theOther) const { return myFrame != theOther.myFrame; }

    /// Adds the query item "frame" to the URL's items (an existing one stays, the first
    /// counts when read); an invalid frame leaves the URL unchanged.
    void addToUrl(QUrl &theUrl) const;
    /// The first query item "frame" when it is a decimal number, else no frame.
    static RVVideoFrameDescriptor extractFromUrl(const QUrl &theUrl);
    /// Appends "-" and the frame ("clip.mov" becomes "clip.mov-12"); an invalid frame adds nothing.
    void addToFilename(QString &theName) const;

private:
    int myFrame;
};
