// A stand-in face detection helper program for the tests and the benchmark, staged as
// "facedetection" beside them.
//
// Arguments: the block, the job semaphore and the result semaphore (RVWorkerProtocol.h).
// It sets the state word to ready when it starts. Per request it reads width, height,
// bytes per line and RGB pixels and answers in the face layout: its detector is exact,
// every solid rectangle of pixels with red 0 and green 255 is a face, and the blue value
// of its pixels is the confidence. RV_FAKE_WORKER_FAULT selects a fault:
//   slow     answers after RV_FAKE_WORKER_DELAY_MS milliseconds (default 500)
//   crash    kills itself after reading a request, without the block's lock
//   hang     takes the request and never answers
//   garbage  answers with faces outside the image, empty and negative ones and
//            confidences above 100: with the count 1000 at odd requests, -5 at even ones
// Exit codes: 2 wrong arguments, 3 block or semaphores not found.

#include "core/tests/fakeworker/RVWorkerProgram.h"

#include <QVector>

#include <csignal>

using namespace RVWorkerProgram;
using namespace RVWorkerProtocol;

namespace {

constexpr int MAX_FACES = 100;
constexpr int FACES_OFFSET = ANSWER_OFFSET + 4;
constexpr int CONFIDENCES_OFFSET = FACES_OFFSET + 16 * MAX_FACES;

struct Face
{
    qint32 top, left, width, height, confidence;
};

QVector<Face> detect(const char *theBlock)
{
    const qint32 width = word(theBlock, WIDTH_OFFSET);
    const qint32 height = word(theBlock, HEIGHT_OFFSET);
    const qint32 stride = word(theBlock, STRIDE_OFFSET);
    QVector<Face> faces;
    if (width <= 0 || height <= 0 || stride < 3 * width || qint64(stride) * height > MAX_PIXEL_BYTES)
        return faces;
    const auto *pixels = reinterpret_cast<const quint8 *>(theBlock + PIXEL_OFFSET);
    auto isFace = [&](int x, int y, quint8 blue) {
        const quint8 *p = pixels + y * stride + 3 * x;
        return p[0] == 0 && p[1] == 255 && p[2] == blue;
    };
    QVector<bool> taken(width * height, false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const quint8 blue = pixels[y * stride + 3 * x + 2];
            if (taken[y * width + x] || !isFace(x, y, blue))
                continue;
            int w = 1;
            while (x + w < width && isFace(x + w, y, blue))
                ++w;
            int h = 1;
            for (bool full = true; full && y + h < height; h += full ? 1 : 0) {
                for (int i = 0; i < w && full; ++i)
                    full = isFace(x + i, y + h, blue);
            }
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i)
                    taken[(y + j) * width + x + i] = true;
            if (faces.size() < MAX_FACES)
                faces.append(Face {y, x, w, h, blue});
        }
    }
    return faces;
}

void answer(char *theBlock, const QVector<Face> &theFaces, qint32 theCount)
{
    setWord(theBlock, ANSWER_OFFSET, theCount);
    for (int i = 0; i < theFaces.size(); ++i) {
        const Face &face = theFaces.at(i);
        const qint32 words[] = {face.top, face.left, face.width, face.height};
        std::memcpy(theBlock + FACES_OFFSET + 16 * i, words, sizeof words);
        setWord(theBlock, CONFIDENCES_OFFSET + 4 * i, face.confidence);
    }
}

QVector<Face> garbage()
{
    const qint32 big = 0x7fffffff;
    const QVector<Face> patterns {{-50, -50, big, big, 1000}, {2000000, 10, 5, 5, 500},
                                  {10, 10, -20, 30, 300},     {-big - 1, -big - 1, big, big, big},
                                  {10, 10, 0, 0, 200},        {5, big - 2, big, 10, 150}};
    QVector<Face> faces;
    for (int i = 0; i < MAX_FACES; ++i)
        faces.append(patterns.at(i % patterns.size()));
    return faces;
}

} // namespace

int main(int argc, char **argv)
{
    Connection connection(argc, argv);
    if (connection.exitCode())
        return connection.exitCode();
    const QByteArray fault = RVWorkerProgram::fault();
    char *data = connection.data();

    lockBlock(data);
    setWord(data, STATE_OFFSET, STATE_READY);
    unlockBlock(data);

    for (int request = 1;; ++request) {
        if (!connection.waitForJob())
            return 3;
        delayAnswer(fault);
        lockBlock(data);
        if (word(data, STATE_OFFSET) == STATE_CANCEL) {
            unlockBlock(data);
            return 0;
        }
        QVector<Face> faces;
        qint32 count = 0;
        if (fault == "garbage") {
            faces = garbage();
            count = request % 2 ? 1000 : -5;
        } else {
            faces = detect(data);
            count = faces.size();
        }
        unlockBlock(data);
        if (fault == "crash")
            std::raise(SIGKILL);
        lockBlock(data);
        answer(data, faces, count);
        setWord(data, STATE_OFFSET, STATE_READY);
        unlockBlock(data);
        connection.releaseResult();
    }
}
