// A stand-in worker program for the tests of the worker processes.
//
// Arguments: the block, the job semaphore and the result semaphore (RVWorkerProtocol.h).
// Per request it reads width, height and stride and answers at the answer offset with
// the words: 1, width, height, stride and the sum of the first stride * height pixel
// bytes (at most the pixel area). RV_FAKE_WORKER_FAULT selects a fault:
//   slow     answers after RV_FAKE_WORKER_DELAY_MS milliseconds (default 500)
//   crash    kills itself in the middle of a request, holding the block's lock
//   hang     takes the request and never answers
//   holdlock takes the request and the block's lock and keeps both
//   garbage  answers with a count and words that point far outside the block
// Exit codes: 2 wrong arguments, 3 block or semaphores not found.

#include "core/tests/fakeworker/RVWorkerProgram.h"

#include <csignal>

using namespace RVWorkerProgram;
using namespace RVWorkerProtocol;

namespace {

void answer(char *theBlock, const QByteArray &theFault)
{
    const qint32 width = word(theBlock, WIDTH_OFFSET);
    const qint32 height = word(theBlock, HEIGHT_OFFSET);
    const qint32 stride = word(theBlock, STRIDE_OFFSET);
    if (theFault == "garbage") {
        setWord(theBlock, ANSWER_OFFSET, 0x7fffffff);
        std::memset(theBlock + ANSWER_OFFSET + 4, 0xff, ANSWER_SIZE - 4);
        return;
    }
    const qint64 bytes = qBound<qint64>(0, qint64(stride) * height, MAX_PIXEL_BYTES);
    quint32 sum = 0;
    for (qint64 i = 0; i < bytes; ++i)
        sum += quint8(theBlock[PIXEL_OFFSET + i]);
    const qint32 words[] = {1, width, height, stride, qint32(sum)};
    std::memcpy(theBlock + ANSWER_OFFSET, words, sizeof words);
}

} // namespace

int main(int argc, char **argv)
{
    Connection connection(argc, argv);
    if (connection.exitCode())
        return connection.exitCode();
    const QByteArray fault = RVWorkerProgram::fault();
    char *data = connection.data();
    for (;;) {
        if (!connection.waitForJob())
            return 3;
        delayAnswer(fault);
        lockBlock(data);
        if (fault == "holdlock")
            for (;;)
                QThread::sleep(1000);
        if (word(data, STATE_OFFSET) == STATE_CANCEL) {
            unlockBlock(data);
            return 0;
        }
        if (fault == "crash")
            std::raise(SIGKILL);
        answer(data, fault);
        setWord(data, STATE_OFFSET, STATE_READY);
        unlockBlock(data);
        connection.releaseResult();
    }
}
