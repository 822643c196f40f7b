/*
 * Draws numbered test pictures, encodes them with libav into a clip and reads the number back from
 * a decoded picture. write sends frame numbers through framePicture, optional grain, a conversion
 * to YUV 4:2:0 and drain, which encodes and muxes; silent audio follows once the video is done.
 * Drawing and reading share one grid of blocks, so the two must change together. The libav calls
 * depend on their order: encoders open before the header, the header comes before any packet, and
 * encoders are flushed before the trailer.
 */
#include "testsupport/RVVideoClips.h"

#include <QPainter>

#include <cstdio>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

// The grid gives 12 bits, so numbers 0 to 4095 are distinct; frame 4096 would show the same
// pattern as frame 0.
constexpr int COLUMNS = 4;
constexpr int ROWS = 3;

// Owns its codec context, which is freed on whichever path write returns; avcodec_free_context
// accepts a null context, so an encoder that was never set up needs no check. The stream is only
// borrowed: it belongs to the format context.
struct Encoder
{
    AVCodecContext *context = nullptr;
    AVStream *stream = nullptr;
    ~Encoder() { avcodec_free_context(&context); }
};

// Feeds one frame to the encoder and muxes whatever packets are ready, which may be none while the
// encoder holds pictures back. A null theFrame starts the flush, after which the encoder takes no
// more frames.
bool drain(AVFormatContext *theFormat, Encoder &theEncoder, AVFrame *theFrame)
{
    if (avcodec_send_frame(theEncoder.context, theFrame) < 0)
        return false;
    AVPacket *packet = av_packet_alloc();
    int result = 0;
    while ((result = avcodec_receive_packet(theEncoder.context, packet)) == 0) {
        // The encoder counts in its own time base, while the muxer may have chosen another for the
        // stream when the header was written.
        av_packet_rescale_ts(packet, theEncoder.context->time_base, theEncoder.stream->time_base);
        packet->stream_index = theEncoder.stream->index;
        // The muxer takes over the packet's data and leaves the packet blank, so the same one
        // serves the next round.
        if (av_interleaved_write_frame(theFormat, packet) < 0) {
            av_packet_free(&packet);
            return false;
        }
    }
    av_packet_free(&packet);
    // EAGAIN means the encoder wants another frame and EOF that the flush is complete; any other
    // code is a real error.
    return result == AVERROR(EAGAIN) || result == AVERROR_EOF;
}

// Changes each colour byte by -24 to 24, clamped to 0 to 255. The generator is seeded from the
// frame number alone, so a clip gets the same grain on every run. Expects three bytes per pixel
// and leaves the row padding untouched.
void addGrain(QImage &thePicture, quint32 theSeed)
{
    quint32 state = theSeed * 2654435761u + 1;
    for (int y = 0; y < thePicture.height(); ++y) {
        uchar *line = thePicture.scanLine(y);
        for (int x = 0; x < 3 * thePicture.width(); ++x) {
            state = state * 1103515245u + 12345u;
            const int grain = int((state >> 16) % 49) - 24;
            line[x] = uchar(qBound(0, line[x] + grain, 255));
        }
    }
}

// A stream of the named encoder, set up by theSetUp before the encoder opens.
template <typename SetUp>
bool addStream(AVFormatContext *theFormat, const char *theCodec, Encoder &theEncoder, SetUp theSetUp)
{
    const AVCodec *codec = avcodec_find_encoder_by_name(theCodec);
    theEncoder.context = codec ? avcodec_alloc_context3(codec) : nullptr;
    theEncoder.stream = avformat_new_stream(theFormat, nullptr);
    if (!theEncoder.context || !theEncoder.stream)
        return false;
    theSetUp(theEncoder.context);
    // Some containers keep the codec's headers once in the file header instead of in the packets.
    // The encoder must know this before it opens.
    if (theFormat->oformat->flags & AVFMT_GLOBALHEADER)
        theEncoder.context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(theEncoder.context, codec, nullptr) < 0 ||
        avcodec_parameters_from_context(theEncoder.stream->codecpar, theEncoder.context) < 0)
        return false;
    // Only a wish at this point: the muxer may replace it when the header is written.
    theEncoder.stream->time_base = theEncoder.context->time_base;
    return true;
}

// Returns false so that callers can report and leave in one statement.
bool fail(const char *theWhat)
{
    std::fprintf(stderr, "RVVideoClips: %s\n", theWhat);
    return false;
}

} // namespace

namespace RVVideoClips {

// Bit 5, for example, lies in column 1, row 1; at 160 × 120 it fills the 40 × 40 block at (40,
// 40).
QImage framePicture(int theNumber, int theWidth, int theHeight)
{
    QImage picture(theWidth, theHeight, QImage::Format_RGB888);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    for (int bit = 0; bit < COLUMNS * ROWS; ++bit) {
        if (!(theNumber & (1 << bit)))
            continue;
        const int column = bit % COLUMNS;
        const int row = bit / COLUMNS;
        painter.fillRect(
            QRect(column * theWidth / COLUMNS, row * theHeight / ROWS, theWidth / COLUMNS, theHeight / ROWS),
            Qt::white);
    }
    return picture;
}

QImage framePicture(int theNumber, const RVClipSettings &theSettings)
{
    if (!theSettings.scene)
        return framePicture(theNumber, theSettings.width, theSettings.height);
    QImage picture(theSettings.width, theSettings.height, QImage::Format_RGB888);
    picture.fill(Qt::black);
    theSettings.scene(picture, theNumber);
    // Opened only after the scene has run, because a picture takes one active painter at a time
    // and the scene may use its own.
    QPainter painter(&picture);
    // A third of the smaller block side, at least 2 pixels: at 160 × 120 the blocks are 40 × 40
    // and the marks 13 × 13, the first one centred on (20, 20).
    const int side = qMax(2, qMin(theSettings.width / COLUMNS, theSettings.height / ROWS) / 3);
    for (int bit = 0; bit < COLUMNS * ROWS; ++bit) {
        const int x = (2 * (bit % COLUMNS) + 1) * theSettings.width / (2 * COLUMNS);
        const int y = (2 * (bit / COLUMNS) + 1) * theSettings.height / (2 * ROWS);
        // Zero bits are painted too, in black, so that a bright scene cannot be read as a set bit.
        painter.fillRect(QRect(x - side / 2, y - side / 2, side, side),
                         (theNumber & (1 << bit)) ? Qt::white : Qt::black);
    }
    return picture;
}

// Samples one pixel at the centre of each block. The positions follow the image's own size, so a
// scaled picture reads the same: bit 0 is at (20, 20) in 160 × 120 and at (10, 10) in 80 × 60.
int frameNumber(const QImage &theImage)
{
    if (theImage.isNull())
        return -1;
    int number = 0;
    for (int bit = 0; bit < COLUMNS * ROWS; ++bit) {
        const int x = (2 * (bit % COLUMNS) + 1) * theImage.width() / (2 * COLUMNS);
        const int y = (2 * (bit / COLUMNS) + 1) * theImage.height() / (2 * ROWS);
        if (qGray(theImage.pixel(x, y)) > 128)
            number |= 1 << bit;
    }
    return number;
}

bool write(const QString &thePath, const RVClipSettings &theSettings)
{
    // The encoders' statistics would fill the test logs.
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext *format = nullptr;
    const QByteArray path = thePath.toUtf8();
    if (avformat_alloc_output_context2(&format, nullptr, theSettings.container, path.constData()) < 0)
        return fail("no muxer");
    Encoder video;
    Encoder audio;
    bool ok = true;
    const auto setUpVideo = [&theSettings](AVCodecContext *c) {
        c->width = theSettings.width;
        c->height = theSettings.height;
        // The inverse of the frame rate, so one tick is one frame and the frame index can serve as
        // the time stamp.
        c->time_base = AVRational {theSettings.rateDen, theSettings.rateNum};
        c->framerate = AVRational {theSettings.rateNum, theSettings.rateDen};
        c->sample_aspect_ratio = AVRational {theSettings.sarNum, theSettings.sarDen};
        c->pix_fmt = AV_PIX_FMT_YUV420P;
        c->gop_size = 12;
        c->bit_rate = 800000;
        if (!std::strcmp(theSettings.codec, "libx264")) {
            av_opt_set(c->priv_data, "preset", "ultrafast", 0);
            // The ultrafast preset turns B-frames off; this asks for them again, so that decoding
            // order differs from display order.
            av_opt_set(c->priv_data, "x264-params", "bframes=2", 0);
        }
        // AVI keeps one time per frame and cannot tell reordered pictures.
        const bool avi = !std::strcmp(theSettings.container, "avi");
        if (!avi && (!std::strcmp(theSettings.codec, "mpeg2video") || !std::strcmp(theSettings.codec, "mpeg4")))
            c->max_b_frames = 2;
    };
    const auto setUpAudio = [](AVCodecContext *c) {
        c->sample_fmt = AV_SAMPLE_FMT_S16;
        c->sample_rate = 44100;
        c->bit_rate = 64000;
        av_channel_layout_default(&c->ch_layout, 1);
        // One tick per sample, so audio time stamps are sample counts.
        c->time_base = AVRational {1, 44100};
    };
    if ((theSettings.codec && !addStream(format, theSettings.codec, video, setUpVideo)) ||
        (theSettings.audio && !addStream(format, "mp2", audio, setUpAudio))) {
        avformat_free_context(format);
        return fail("no encoder for a stream");
    }
    // These must be set before the header is written. A time base given here replaces the one from
    // addStream; drain reads the stream's value for each packet, so the times stay right whatever
    // the muxer settles on.
    if (video.stream) {
        video.stream->sample_aspect_ratio = video.context->sample_aspect_ratio;
        video.stream->avg_frame_rate = video.context->framerate;
        if (theSettings.timeBaseDen)
            video.stream->time_base = AVRational {1, theSettings.timeBaseDen};
    }
    if (!theSettings.creationTime.isEmpty())
        av_dict_set(&format->metadata, "creation_time", theSettings.creationTime.toUtf8().constData(), 0);
    // Muxers flagged AVFMT_NOFILE do their own input and output and need no file opened for them.
    if (!(format->oformat->flags & AVFMT_NOFILE) && avio_open(&format->pb, path.constData(), AVIO_FLAG_WRITE) < 0) {
        avformat_free_context(format);
        return fail("cannot open the file");
    }
    if (avformat_write_header(format, nullptr) < 0) {
        avio_closep(&format->pb);
        avformat_free_context(format);
        return fail("muxer refused the header");
    }

    if (video.context) {
        AVFrame *frame = av_frame_alloc();
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = theSettings.width;
        frame->height = theSettings.height;
        av_frame_get_buffer(frame, 0);
        SwsContext *sws =
            sws_getContext(theSettings.width, theSettings.height, AV_PIX_FMT_RGB24, theSettings.width,
                           theSettings.height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
        const double ticksPerSecond = double(theSettings.rateNum) / theSettings.rateDen;
        for (int n = 0; ok && n < theSettings.frames; ++n) {
            QImage picture = framePicture(n, theSettings);
            if (theSettings.grain)
                addGrain(picture, quint32(n));
            // QImage pads its rows to four bytes, so the stride comes from the picture rather than
            // from three times the width.
            const uint8_t *source[] = {picture.constBits()};
            const int stride[] = {int(picture.bytesPerLine())};
            // The encoder may still hold the previous picture's buffer; this gives the frame a
            // fresh one if so, before it is overwritten.
            av_frame_make_writable(frame);
            sws_scale(sws, source, stride, 0, theSettings.height, frame->data, frame->linesize);
            double seconds = theSettings.startSeconds;
            if (theSettings.gapAfter >= 0 && n >= theSettings.gapAfter)
                seconds += theSettings.gapSeconds;
            // The offset is rounded to whole frames. At 25 frames per second with gapAfter 10 and
            // gapSeconds 2, frame 9 gets time 9 and frame 10 gets 50 + 10 = 60.
            frame->pts = int64_t(seconds * ticksPerSecond + 0.5) + n;
            ok = drain(format, video, frame);
        }
        // Without the flush, the pictures the encoder still holds back would be missing from the
        // end of the clip.
        ok = ok && drain(format, video, nullptr);
        sws_freeContext(sws);
        av_frame_free(&frame);
    }
    if (ok && audio.context) {
        AVFrame *frame = av_frame_alloc();
        frame->format = AV_SAMPLE_FMT_S16;
        // The encoder dictates how many samples a frame holds, which is known only once it is
        // open.
        frame->nb_samples = audio.context->frame_size;
        frame->sample_rate = 44100;
        av_channel_layout_copy(&frame->ch_layout, &audio.context->ch_layout);
        av_frame_get_buffer(frame, 0);
        const int64_t start = int64_t(theSettings.startSeconds * 44100);
        // The length of the video without its gap: 60 frames at 25 per second give 105840 samples,
        // or 2.4 s. The last audio frame may run past that.
        const int64_t samples = int64_t(44100) * theSettings.frames * theSettings.rateDen / theSettings.rateNum;
        for (int64_t pts = start; ok && pts < start + samples; pts += frame->nb_samples) {
            av_frame_make_writable(frame);
            std::memset(frame->data[0], 0, size_t(frame->linesize[0]));
            frame->pts = pts;
            ok = drain(format, audio, frame);
        }
        ok = ok && drain(format, audio, nullptr);
        av_frame_free(&frame);
    }
    // The trailer stands before ok in the condition so that it is written even after a failed
    // frame; a muxer whose header was written needs it to finish and release its data.
    ok = av_write_trailer(format) == 0 && ok;
    if (!(format->oformat->flags & AVFMT_NOFILE))
        avio_closep(&format->pb);
    avformat_free_context(format);
    return ok || fail("writing frames failed");
}

} // namespace RVVideoClips
