#pragma once

#include "rvimageloader_export.h"

#include <QDateTime>
#include <QImage>
#include <QPair>
#include <QSize>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <mutex>

struct AVCodec;
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

/*
 * One open video file: its first video stream decoded frame by frame into RGB pictures at
 * the display size (non-square pixels widened or narrowed to the display aspect ratio).
 *
 * Frame n is the first picture whose decoding timestamp reaches the stream's start time
 * plus n times the ticks per frame. Timestamps are 64-bit: transport streams start at an
 * arbitrary 33-bit time, and fine time bases pass 2^31 after minutes.
 *
 * Not safe for concurrent use by itself beyond its own mutex; the video decoder calls it
 * under its one video mutex.
 */
class RVIMAGELOADER_EXPORT RVFfmpegBridge
{
public:
    explicit RVFfmpegBridge(const QString &thePath);
    virtual ~RVFfmpegBridge();

    RVFfmpegBridge(const RVFfmpegBridge &) = delete;
    RVFfmpegBridge &operator=(const RVFfmpegBridge &) = delete;

    /// The picture of theFrame at the display size. When it cannot be decoded (beyond the
    /// end, for example) the last decoded picture again, so a viewer keeps showing
    /// something, and theDecoded, when given, says false.
    virtual QImage decodeFrame(long long theFrame, bool *theDecoded = nullptr);

    bool openFile(const QString &thePath);
    bool reopenFile();
    void close();
    bool isOpenFile() const { return myOpen; }

    /// -1 while closed or when the stream tells no frame rate; 30000/1001 gives 29.
    int framesPerSecond();
    /// -1 while closed or when the container tells no duration.
    int videoLengthMs();
    bool isH264();
    /// The display size; (-1, -1) while closed.
    QSize videoSize() { return effectiveVideoSize(); }
    QSize effectiveVideoSize();
    QSize sourceVideoSize();
    /// The codec's sample aspect ratio (numerator, denominator); FFmpeg's unknown, (0, 1),
    /// while closed.
    QPair<int, int> sourceAspectRatio();
    /// The source size times the sample aspect ratio, reduced; (0, 1) while closed.
    QPair<int, int> displayAspectRatio();
    /// The container's "creation_time" tag; null without one.
    QDateTime creationTime();

    /// Stream ticks per frame for a time base and a frame rate; 0 without a usable rate.
    /// A rate of n/1001 counts as n/1000.
    static double ticksPerFrame(int theTimeBaseNum, int theTimeBaseDen, int theRateNum, int theRateDen);
    /// Truncated frames per second of a rate; -1 without a usable one.
    static int framesPerSecond(int theRateNum, int theRateDen);
    /// round(height × display aspect ratio) when the sample aspect ratio is not square.
    static QSize displaySize(const QSize &theSource, int theSarNum, int theSarDen);
    /// theSource's width × theSarNum over its height × theSarDen, reduced with terms of at
    /// most 1048576.
    static QPair<int, int> displayAspectRatio(const QSize &theSource, int theSarNum, int theSarDen);

    // Diagnostics for a developer at a terminal.
    /// The open file's container, duration, start and bit rate, worded as FFmpeg's input
    /// or output description; nothing while closed.
    void dumpFormat(bool theIsOutput = false, FILE *theStream = stdout);
    /// The containers FFmpeg reads, one a line.
    static void supportedVideoFormats(FILE *theStream = stdout);
    /// The codecs FFmpeg has, one a line with its kind and whether it decodes and encodes.
    static void supportedCodecs(FILE *theStream = stdout);
    /// The last decoded picture at the source size as a binary PPM (P6) named
    /// "frame<theFrame>.ppm" in theFolder; false without a picture or when the write fails.
    bool saveFramePPM(int theFrame, const QString &theFolder);

protected:
    /// Ticks per frame of the open stream (real frame rate, else average); 0 without a rate.
    double timeScale() const;
    /// The stream timestamp at which theFrame starts; false without a frame rate.
    bool frameTarget(long long theFrame, int64_t *theTarget) const;
    bool seekFrame(long long theFrame);
    /// Decodes on until a picture's timestamp reaches theTarget; false at the end of the
    /// stream or on an error.
    bool decodeSeekFrame(int64_t theTarget);
    bool decodeCurrentImage();
    QImage getFrame();
    void setLastFrameOkay(bool theOkay) { myLastFrameOkay = theOkay; }

    // Recursive: close() re-enters from openFile(), openFile() from reopenFile(), getFrame() from decodeFrame().
    std::recursive_mutex myMutex;

private:
    AVStream *videoStream() const;
    /// Reads the next picture into myFrame; false at the end of the stream or on an error.
    bool receivePicture();

    QString myFilePath;
    AVFormatContext *myFormatContext = nullptr;
    AVCodecContext *myCodecContext = nullptr;
    const AVCodec *myCodec = nullptr;
    AVFrame *myFrame = nullptr;
    AVFrame *myRgbFrame = nullptr;
    AVPacket *myPacket = nullptr;
    SwsContext *mySwsContext = nullptr;
    uint8_t *myRgbBuffer = nullptr;
    int myRgbBufferSize = 0;
    int myVideoStreamIndex = -1;
    bool myOpen = false;
    bool myDraining = false;
    bool myLastFrameOkay = false;
    int64_t myPreviousTimestamp = INT64_MIN;
    int64_t myLastTimestamp = 0;
    /// The decoding time of the first video packet read since the last seek.
    int64_t myFirstPacketDts = INT64_MIN;

    int myFramesPerSecond = -1;
    int myLengthMs = -1;
    QSize mySourceSize {-1, -1};
    QSize myEffectiveSize {-1, -1};
    bool myValuesKnown = false;
    QImage myImage;
};
