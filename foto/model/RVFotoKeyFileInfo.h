#pragma once

#include "foto/model/RVFotoKey.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "rvfoto_export.h"

#include <QDir>

class RVFoto;

/*
 * A local file, one frame of a local video, or one view of a stereo file. The key keeps
 * the descriptor's path, frame and variant and what it derives from them; medium() makes
 * a fresh descriptor for each caller.
 */
class RVFOTO_EXPORT RVFotoKeyFileInfo : public RVFotoKey
{
public:
    explicit RVFotoKeyFileInfo(const RVMediaDescriptor &theDescriptor);
    RVFotoKeyFileInfo(const QString &thePath, const RVVideoFrameDescriptor &theFrame);
    RVFotoKeyFileInfo(const QDir &theDir, const QString &theFileName, const RVVideoFrameDescriptor &theFrame);
    /// A new, not yet existing file "X.<ext>" in theDir for a picture without a source file.
    RVFotoKeyFileInfo(const QDir &theDir, const RVMediaFormat &theFileFormat, const RVVideoFrameDescriptor &theFrame);
    /// A new, not yet existing file in theDir for a copy of theSource in theFileFormat
    /// (no format bit: the source's first convertible format). Named after the source's
    /// hint made safe; invalid when the source has no convertible format.
    RVFotoKeyFileInfo(const RVFoto &theSource, const QDir &theDir, const RVVideoFrameDescriptor &theFrame,
                      RVMediaFormat theFileFormat);
    RVFotoKeyFileInfo(const RVFotoKeyFileInfo &theOther);
    ~RVFotoKeyFileInfo() override;

    RVMediaDescriptor medium() const;

    QUrl url() const override;
    QString description() const override;
    RVResourceIDSet resources() const override;
    QString filenameHint() const override;
    RVMediaFormatList convertableFileFormats() const override;
    RVMediaFormat mediaFormat() const override;
    bool isLocalFile() const override;
    int frameNumber() const override;
    RVFotoKey *clone() const override;
    uint hash() const override;
    bool isValid() const override;
    int variantIndex() const override;
    RVFotoRetrieverInterface *createRetrieverInterface() const override;

    /// The loader's first readable format unless it reads theFormat.
    RVMediaFormat normalizeFormat(const RVMediaFormat &theFormat) const;
    /// Warns about a file URL taken for a path.
    void ensureValid();

    /// theHint as a visible base name of at most 100 characters without separators,
    /// control characters or ":"; "X" when nothing is left.
    static QString safeBaseName(const QString &theHint);

private:
    void setDescriptor(const RVMediaDescriptor &theDescriptor);

    QString myPath; // absolute; empty for no file
    RVVideoFrameDescriptor myFrame;
    int myVariantIndex;
    QString myFileName;
    QString myHint;
    QUrl myUrl;
    RVResourceIDSet myResources;
    uint myHash;
};
