/*
 * Turns a frame number into an RGB picture from a file's first video stream. decodeFrame() has
 * seekFrame() work out the frame's timestamp, seek, and decode forward until a picture reaches it;
 * that picture is converted into myImage, and getFrame() scales it to the display size. The
 * timestamps of the last two pictures, valid while myLastFrameOkay is set, tell whether the
 * picture at hand already answers the next request. The FFmpeg pointers are usable only after
 * openFile() has succeeded, which myOpen records. myImage outlives a failed seek, so the previous
 * picture can be given again.
 */
#include "imageloader/video/RVFfmpegBridge.h"

#include "core/files/RVFileHandler.h"

#include <QDebug>
#include <QDir>

#include <climits>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace {

// Seeks that land too late are repeated this often from further back.
constexpr int MAX_SEEK_ATTEMPTS = 4;

// Times come from the file: sums of them must not overflow.
int64_t saturatingAdd(int64_t theFirst, int64_t theSecond)
{
    int64_t sum = 0;
    // A sum only overflows when both terms have the same sign, so the sign of one tells which end
    // to stop at.
    if (__builtin_add_overflow(theFirst, theSecond, &sum))
        return theSecond > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

bool isUsableRate(const AVRational &theRate)
{
    return theRate.num > 0 && theRate.den > 0;
}

} // namespace

RVFfmpegBridge::RVFfmpegBridge(const QString &thePath)
{
    // The result is dropped here; isOpenFile() tells afterwards whether it worked.
    openFile(thePath);
}

RVFfmpegBridge::~RVFfmpegBridge()
{
    close();
}

bool RVFfmpegBridge::openFile(const QString &thePath)
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    myFilePath = thePath;
    // Releases what an earlier open left behind, since the pointers below are overwritten.
    close();
    myPreviousTimestamp = INT64_MIN;
    myLastTimestamp = 0;
    myLastFrameOkay = false;

    // On failure FFmpeg frees the context and nulls the pointer itself; the later failures have to
    // call close().
    if (avformat_open_input(&myFormatContext, thePath.toUtf8().constData(), nullptr, nullptr) < 0)
        return false;
    if (avformat_find_stream_info(myFormatContext, nullptr) < 0) {
        close();
        return false;
    }
    for (unsigned i = 0; i < myFormatContext->nb_streams; ++i) {
        if (myFormatContext->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            myVideoStreamIndex = int(i);
            break;
        }
    }
    AVStream *stream = videoStream();
    myCodec = stream ? avcodec_find_decoder(stream->codecpar->codec_id) : nullptr;
    if (myCodec)
        myCodecContext = avcodec_alloc_context3(myCodec);
    // Without a video stream or a decoder the context is still null, so the first test ends the
    // condition before stream is dereferenced.
    if (!myCodecContext || avcodec_parameters_to_context(myCodecContext, stream->codecpar) < 0 ||
        avcodec_open2(myCodecContext, myCodec, nullptr) < 0) {
        close();
        return false;
    }
    if (myCodecContext->time_base.num > 1000 && myCodecContext->time_base.den == 1)
        myCodecContext->time_base.den = 1000;

    myFrame = av_frame_alloc();
    myRgbFrame = av_frame_alloc();
    myPacket = av_packet_alloc();
    // Alignment 1 packs the rows without padding: 1920 × 1080 takes 1920 × 3 × 1080 = 6220800
    // bytes. An error gives a negative size, which leaves the buffer null and fails the check
    // below.
    myRgbBufferSize = av_image_get_buffer_size(AV_PIX_FMT_RGB24, myCodecContext->width, myCodecContext->height, 1);
    if (myRgbBufferSize > 0)
        myRgbBuffer = static_cast<uint8_t *>(av_malloc(size_t(myRgbBufferSize)));
    if (!myFrame || !myRgbFrame || !myPacket || !myRgbBuffer ||
        av_image_fill_arrays(myRgbFrame->data, myRgbFrame->linesize, myRgbBuffer, AV_PIX_FMT_RGB24,
                             myCodecContext->width, myCodecContext->height, 1) < 0) {
        close();
        return false;
    }
    myOpen = true;

    // Taken on the first successful open and kept through close() and reopenFile(), so going back
    // in a file does not work them out again.
    if (!myValuesKnown) {
        myValuesKnown = true;
        const AVRational rate = isUsableRate(stream->r_frame_rate) ? stream->r_frame_rate : stream->avg_frame_rate;
        myFramesPerSecond = framesPerSecond(rate.num, rate.den);
        const int64_t duration = myFormatContext->duration;
        // FFmpeg counts the duration in microseconds: 12345678 becomes 12345 ms. The cap keeps an
        // absurd length from wrapping when narrowed to int.
        if (duration != AV_NOPTS_VALUE && duration >= 0)
            myLengthMs = int(qMin<int64_t>(duration / 1000, INT_MAX));
        mySourceSize = QSize(myCodecContext->width, myCodecContext->height);
        myEffectiveSize =
            displaySize(mySourceSize, myCodecContext->sample_aspect_ratio.num, myCodecContext->sample_aspect_ratio.den);
    }
    return true;
}

bool RVFfmpegBridge::reopenFile()
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    return openFile(myFilePath);
}

// Also works on a half-opened bridge or when called twice: the FFmpeg free functions accept null,
// and every pointer is null afterwards. The path, the known values and myImage are kept;
// reopenFile() needs the path.
void RVFfmpegBridge::close()
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    sws_freeContext(mySwsContext);
    // Unlike the other free functions, this one takes the pointer by value and cannot reset it.
    mySwsContext = nullptr;
    av_freep(&myRgbBuffer);
    myRgbBufferSize = 0;
    av_frame_free(&myFrame);
    av_frame_free(&myRgbFrame);
    av_packet_free(&myPacket);
    avcodec_free_context(&myCodecContext);
    avformat_close_input(&myFormatContext);
    myCodec = nullptr;
    myVideoStreamIndex = -1;
    myDraining = false;
    myOpen = false;
}

AVStream *RVFfmpegBridge::videoStream() const
{
    // The index is non-negative only while myFormatContext exists, because close() resets both
    // together.
    return myVideoStreamIndex >= 0 ? myFormatContext->streams[myVideoStreamIndex] : nullptr;
}

double RVFfmpegBridge::ticksPerFrame(int theTimeBaseNum, int theTimeBaseDen, int theRateNum, int theRateDen)
{
    if (theTimeBaseNum <= 0 || theTimeBaseDen <= 0 || theRateNum <= 0 || theRateDen <= 0)
        return 0.0;
    // With a time base of 1/90000, a rate of 25/1 gives 90000 / 25 = 3600 ticks, and 30000/1001
    // gives 90000 / 30 = 3000.
    const double divisor = theRateDen == 1001 ? 1000.0 : double(theRateDen);
    return (double(theTimeBaseDen) / theTimeBaseNum) / (theRateNum / divisor);
}

int RVFfmpegBridge::framesPerSecond(int theRateNum, int theRateDen)
{
    if (theRateNum <= 0 || theRateDen <= 0)
        return -1;
    return int(double(theRateNum) / theRateDen);
}

// The height stays and the width changes: 720 × 576 with a sample aspect ratio of 16:15 has a
// display aspect ratio of 4:3, so the width becomes 576 × 4 / 3 = 768. An unknown (0/1) or square
// (1/1) ratio keeps the source size.
QSize RVFfmpegBridge::displaySize(const QSize &theSource, int theSarNum, int theSarDen)
{
    if (theSarNum <= 1 || theSarDen <= 1 || theSource.width() <= 0 || theSource.height() <= 0)
        return theSource;
    const QPair<int, int> dar = displayAspectRatio(theSource, theSarNum, theSarDen);
    const int darNum = dar.first;
    const int darDen = dar.second;
    if (darNum == 0 || darDen == 0 || (darNum == theSarNum && darDen == theSarDen))
        return theSource;
    const double width = std::round(double(theSource.height()) * darNum / darDen);
    // The ratio comes from the file and may be absurd; a width outside this range falls back to
    // the source size before the conversion to int.
    if (!(width >= 1.0 && width <= 65536.0))
        return theSource;
    return QSize(int(width), theSource.height());
}

QPair<int, int> RVFfmpegBridge::displayAspectRatio(const QSize &theSource, int theSarNum, int theSarDen)
{
    int darNum = 0;
    int darDen = 1;
    // The products are formed in 64 bits because large terms from the file pass the int range:
    // 7680 × 300000 is already more than 2^31. Terms that do not reduce below the limit are
    // approximated.
    av_reduce(&darNum, &darDen, int64_t(theSource.width()) * theSarNum, int64_t(theSource.height()) * theSarDen,
              1048576);
    return qMakePair(darNum, darDen);
}

QPair<int, int> RVFfmpegBridge::sourceAspectRatio()
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    if (!myOpen)
        return qMakePair(0, 1);
    return qMakePair(myCodecContext->sample_aspect_ratio.num, myCodecContext->sample_aspect_ratio.den);
}

QPair<int, int> RVFfmpegBridge::displayAspectRatio()
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    if (!myOpen)
        return qMakePair(0, 1);
    return displayAspectRatio(mySourceSize, myCodecContext->sample_aspect_ratio.num,
                              myCodecContext->sample_aspect_ratio.den);
}

void RVFfmpegBridge::dumpFormat(bool theIsOutput, FILE *theStream)
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    if (!myOpen)
        return;
    std::fprintf(theStream, "%s #0, %s, %s '%s':\n", theIsOutput ? "Output" : "Input", myFormatContext->iformat->name,
                 theIsOutput ? "to" : "from", myFormatContext->url);
    std::fprintf(theStream, "  Duration: ");
    const int64_t duration = myFormatContext->duration;
    if (duration == AV_NOPTS_VALUE || duration < 0) {
        std::fprintf(theStream, "N/A");
    } else {
        // Hundredths of a second, split by division: 372345 gives 1 h, 62 % 60 = 2 min, 3723 % 60
        // = 3 s and 45, printed as 01:02:03.45.
        const int64_t centiseconds = duration / (AV_TIME_BASE / 100);
        std::fprintf(theStream, "%02lld:%02lld:%02lld.%02lld", (long long)(centiseconds / 360000),
                     (long long)(centiseconds / 6000 % 60), (long long)(centiseconds / 100 % 60),
                     (long long)(centiseconds % 100));
    }
    if (myFormatContext->start_time != AV_NOPTS_VALUE)
        std::fprintf(theStream, ", start: %.6f", double(myFormatContext->start_time) / AV_TIME_BASE);
    if (myFormatContext->bit_rate > 0)
        std::fprintf(theStream, ", bitrate: %lld kb/s\n", (long long)(myFormatContext->bit_rate / 1000));
    else
        std::fprintf(theStream, ", bitrate: N/A\n");
}

void RVFfmpegBridge::supportedVideoFormats(FILE *theStream)
{
    // FFmpeg keeps its place in the list here; it must start out null.
    void *state = nullptr;
    while (const AVInputFormat *format = av_demuxer_iterate(&state))
        std::fprintf(theStream, "%s: %s\n", format->name, format->long_name ? format->long_name : "");
}

void RVFfmpegBridge::supportedCodecs(FILE *theStream)
{
    void *state = nullptr;
    while (const AVCodec *codec = av_codec_iterate(&state)) {
        // Null for a media type FFmpeg has no name for, which must not reach a %s.
        const char *kind = av_get_media_type_string(codec->type);
        std::fprintf(theStream, "%s (%s, %s): %s\n", codec->name, kind ? kind : "unknown",
                     av_codec_is_decoder(codec) ? "decoder" : "encoder", codec->long_name ? codec->long_name : "");
    }
}

// theFrame only names the file: nothing is decoded here, and myImage is written as it stands,
// before any scaling to the display size.
bool RVFfmpegBridge::saveFramePPM(int theFrame, const QString &theFolder)
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    if (myImage.isNull())
        return false;
    QByteArray ppm = QByteArrayLiteral("P6\n") + QByteArray::number(myImage.width()) + ' ' +
        QByteArray::number(myImage.height()) + QByteArrayLiteral("\n255\n");
    // Row by row, because QImage pads its lines to a multiple of 4 bytes and PPM allows no gaps: 5
    // pixels are 15 bytes in a line of 16.
    for (int y = 0; y < myImage.height(); ++y)
        ppm.append(reinterpret_cast<const char *>(myImage.constScanLine(y)), myImage.width() * 3);
    return RVFileHandler::writeBinaryFile(QFileInfo(QDir(theFolder), QString::asprintf("frame%d.ppm", theFrame)), ppm);
}

double RVFfmpegBridge::timeScale() const
{
    const AVStream *stream = videoStream();
    if (!stream)
        return 0.0;
    const AVRational rate = isUsableRate(stream->r_frame_rate) ? stream->r_frame_rate : stream->avg_frame_rate;
    return ticksPerFrame(stream->time_base.num, stream->time_base.den, rate.num, rate.den);
}

bool RVFfmpegBridge::frameTarget(long long theFrame, int64_t *theTarget) const
{
    const double ticks = timeScale();
    const AVStream *stream = videoStream();
    // Zero ticks also cover a missing stream, so stream is not null below this check.
    if (ticks <= 0.0 || theFrame < 0)
        return false;
    const double offset = double(theFrame) * ticks;
    // Far beyond any stream; also keeps the conversion below defined.
    if (offset >= 9.0e18)
        return false;
    // A stream starting at 900000 with 3600 ticks per frame puts frame 10 at 936000.
    const int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    *theTarget = saturatingAdd(start, int64_t(offset));
    return true;
}

int RVFfmpegBridge::framesPerSecond()
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    return myOpen ? myFramesPerSecond : -1;
}

int RVFfmpegBridge::videoLengthMs()
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    return myOpen ? myLengthMs : -1;
}

bool RVFfmpegBridge::isH264()
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    // A substring match, so decoder names that merely contain h264 count as well.
    return myOpen && myCodec && std::strstr(myCodec->name, "h264");
}

QSize RVFfmpegBridge::sourceVideoSize()
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    return myOpen ? mySourceSize : QSize(-1, -1);
}

QSize RVFfmpegBridge::effectiveVideoSize()
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    return myOpen ? myEffectiveSize : QSize(-1, -1);
}

QDateTime RVFfmpegBridge::creationTime()
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    if (!myOpen)
        return QDateTime();
    const AVDictionaryEntry *entry = av_dict_get(myFormatContext->metadata, "creation_time", nullptr, 0);
    if (!entry)
        return QDateTime();
    // A tag that neither format can parse gives an invalid time, just as a missing tag does, so
    // callers need only test isValid().
    QDateTime time = QDateTime::fromString(QString::fromUtf8(entry->value), Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(QString::fromUtf8(entry->value), Qt::ISODate);
    return time;
}

QImage RVFfmpegBridge::decodeFrame(long long theFrame, bool *theDecoded)
{
    // Held across both steps, so that the picture returned belongs to this seek and not to another
    // thread's.
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    const bool decoded = seekFrame(theFrame);
    if (theDecoded)
        *theDecoded = decoded;
    return getFrame();
}

bool RVFfmpegBridge::seekFrame(long long theFrame)
{
    if (!myOpen)
        return false;
    int64_t target = 0;
    if (!frameTarget(theFrame, &target))
        return false;
    // The picture at hand is the first to reach any target after its predecessor: with pictures at
    // 3600 and 7200, targets 3601 to 7200 need no decoding. A target of exactly 3600 belongs to
    // the earlier picture, which is gone, so the lower bound is strict.
    if (myLastFrameOkay && myPreviousTimestamp < target && target <= myLastTimestamp)
        return decodeSeekFrame(target);

    int flags = AVSEEK_FLAG_FRAME;
    if (!(myLastFrameOkay && target > myPreviousTimestamp) && target < myLastTimestamp)
        flags |= AVSEEK_FLAG_BACKWARD;
    int64_t seekTarget = target;
    // One frame in ticks; the added 1 keeps the step above zero when a frame is shorter than a
    // tick.
    int64_t stepBack = int64_t(timeScale()) + 1;
    for (int attempt = 0;; ++attempt) {
        if (avformat_seek_file(myFormatContext, myVideoStreamIndex, 0, seekTarget, seekTarget, flags) < 0)
            return false;
        // The decoder still holds pictures from the old position, and after draining it accepts no
        // packets until it is flushed.
        avcodec_flush_buffers(myCodecContext);
        myDraining = false;
        myLastFrameOkay = false;
        myFirstPacketDts = AV_NOPTS_VALUE;
        // Each attempt decodes on to the original target; only the place where reading starts
        // moves back. Equal previous and last timestamps mark the first picture since the seek.
        const bool found = decodeSeekFrame(target);
        // Seeks land on a key frame that pictures before it depend on (an open group of
        // pictures), so the first picture lies beyond the target, or, in streams without an
        // index, on no key frame at all, so nothing decodes. Both go back further.
        const bool overshot = found && myPreviousTimestamp == myLastTimestamp && myLastTimestamp > target;
        // Attempts count from 0, so there are at most five seeks. When nothing earlier can be
        // tried, an overshot picture is still accepted.
        if ((found && !overshot) || seekTarget == 0 || attempt == MAX_SEEK_ATTEMPTS)
            return found;
        int64_t overshoot = stepBack;
        if (overshot && __builtin_sub_overflow(myLastTimestamp, target, &overshoot))
            overshoot = INT64_MAX;
        // The step at least doubles each time: from 3601 it goes to 7202, then 14404, and an
        // overshoot of 10000 makes it 20000. The cap keeps the doubling from overflowing.
        stepBack = qMin<int64_t>(qMax(stepBack, overshoot), INT64_MAX / 4) * 2;
        // Clamped to 0, where the check above ends the loop after one more seek.
        seekTarget = qMax<int64_t>(0, seekTarget - stepBack);
        // Before the packet the seek landed on, which may lie far before the target.
        if (myFirstPacketDts != AV_NOPTS_VALUE)
            seekTarget = qBound<int64_t>(0, myFirstPacketDts - 1, seekTarget);
        flags |= AVSEEK_FLAG_BACKWARD;
    }
}

// Asks the decoder first and feeds it a packet only when it wants more (EAGAIN), since one packet
// may yield no picture or several. Once draining, any result but a picture means the end.
bool RVFfmpegBridge::receivePicture()
{
    for (;;) {
        const int received = avcodec_receive_frame(myCodecContext, myFrame);
        if (received == 0)
            return true;
        if (received != AVERROR(EAGAIN) || myDraining)
            return false;
        if (av_read_frame(myFormatContext, myPacket) < 0) {
            // The end of the file: the decoder gives out the pictures it still holds.
            myDraining = true;
            avcodec_send_packet(myCodecContext, nullptr);
            continue;
        }
        if (myPacket->stream_index == myVideoStreamIndex) {
            // Stays unset until a packet with a known time arrives; seekFrame() begins its next
            // attempt before that time.
            if (myFirstPacketDts == AV_NOPTS_VALUE)
                myFirstPacketDts = myPacket->dts;
            // A damaged packet is skipped; the decoder goes on with the next one.
            avcodec_send_packet(myCodecContext, myPacket);
        }
        // av_read_frame() hands over a reference for packets of other streams too, so it is
        // released in either case.
        av_packet_unref(myPacket);
    }
}

bool RVFfmpegBridge::decodeSeekFrame(int64_t theTarget)
{
    if (!myOpen)
        return false;
    // A seek or setLastFrameOkay(false) clears the flag, which forces decoding to go on from the
    // current position.
    if (myLastFrameOkay && myPreviousTimestamp <= theTarget && theTarget <= myLastTimestamp)
        return true;
    while (receivePicture()) {
        // The picture's own time: a packet's decoding time belongs to the packet that
        // completed the picture, which lags behind with reordered (B) frames.
        int64_t timestamp =
            myFrame->best_effort_timestamp != AV_NOPTS_VALUE ? myFrame->best_effort_timestamp : myFrame->pkt_dts;
        // A picture without any time (the last one of some program streams) follows its
        // predecessor; without one it stands for no frame.
        if (timestamp == AV_NOPTS_VALUE)
            timestamp = myLastFrameOkay ? saturatingAdd(myLastTimestamp, int64_t(timeScale())) : INT64_MIN;
        // Shifts the pair of timestamps by one picture. The first picture after a seek has no
        // known predecessor, so both get its own time, which seekFrame() relies on to notice an
        // overshoot.
        if (myLastFrameOkay) {
            myPreviousTimestamp = myLastTimestamp;
        } else {
            myLastFrameOkay = true;
            myPreviousTimestamp = timestamp;
        }
        myLastTimestamp = timestamp;
        // The first picture at or after the target wins: with pictures at 0, 3003 and 6006, a
        // target of 3000 gives the one at 3003.
        if (timestamp >= theTarget)
            return decodeCurrentImage();
    }
    return false;
}

bool RVFfmpegBridge::decodeCurrentImage()
{
    const int width = myCodecContext->width;
    const int height = myCodecContext->height;
    // A stream that changes its size midway would overrun the RGB buffer.
    if (myFrame->width != width || myFrame->height != height)
        return false;
    // Keeps the context while the parameters match and replaces it when the pixel format changes.
    // Source and target sizes are equal, so only the format is converted.
    mySwsContext = sws_getCachedContext(mySwsContext, width, height, AVPixelFormat(myFrame->format), width, height,
                                        AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!mySwsContext)
        return false;
    sws_scale(mySwsContext, myFrame->data, myFrame->linesize, 0, height, myRgbFrame->data, myRgbFrame->linesize);
    // A fresh image each time, so pictures handed out earlier keep their content. The copy goes by
    // rows because the line lengths differ: 1366 pixels are 4098 bytes packed but 4100 in a
    // QImage.
    myImage = QImage(width, height, QImage::Format_RGB888);
    if (!myImage.isNull()) {
        for (int y = 0; y < height; ++y)
            std::memcpy(myImage.scanLine(y), myRgbFrame->data[0] + y * myRgbFrame->linesize[0], size_t(width) * 3);
    }
    myLastFrameOkay = true;
    return true;
}

QImage RVFfmpegBridge::getFrame()
{
    const QSize effective = effectiveVideoSize();
    if (myImage.isNull() || effective == myImage.size())
        return myImage;
    // The aspect ratio is ignored on purpose: 720 × 576 must be stretched to 768 × 576. myImage
    // itself stays at the source size.
    return myImage.scaled(effective, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
