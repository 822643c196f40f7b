#include "imageloader/metadata/RVExiv2Toolkit.h"

#include "imageloader/loader/RVImageLoader.h"
#include "testsupport/RVTestChild.h"

#include <atomic>
#include <exiv2/error.hpp>
#include <exiv2/xmp_exiv2.hpp>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

// Writes the value into a packet and reads it back; empty when either step failed.
std::string roundTrip(const std::string &theKey, const std::string &theValue)
{
    Exiv2::XmpData written;
    written[theKey] = theValue;
    std::string packet;
    if (Exiv2::XmpParser::encode(packet, written) != 0)
        return std::string();
    Exiv2::XmpData read;
    if (Exiv2::XmpParser::decode(read, packet) != 0)
        return std::string();
    const auto found = read.findKey(Exiv2::XmpKey(theKey));
    return found == read.end() ? std::string() : found->toString();
}

// Xmp.RUMA keys exist only once the loader is made; a child starts without it.
TEST(RVExiv2ToolkitTest, RumaKeysAreWritableOnceTheLoaderExists)
{
    if (RVTestChild::isChild()) {
        bool before = true;
        try {
            Exiv2::XmpKey key("Xmp.RUMA.Faces");
        } catch (const Exiv2::AnyError &) {
            before = false;
        }
        RVImageLoader::instance();
        RVTestChild::report(QStringLiteral("%1 %2").arg(before).arg(
            QString::fromStdString(roundTrip("Xmp.RUMA.Faces", "0.25,0.1,0.2,0.3,3"))));
        return;
    }
    RVTestChild child;
    child.start();
    EXPECT_EQ(child.waitForReport(), QStringLiteral("0 0.25,0.1,0.2,0.3,3"));
    EXPECT_TRUE(child.waitForFinished());
}

// Parsing and writing on many threads at once. exiv2 drops and adds every namespace of a
// packet it writes, so without the XMP lock a parse or write on another thread now and
// then meets an unregistered namespace; ThreadSanitizer checks the locking.
TEST(RVExiv2ToolkitTest, ManyThreadsParseAndWriteXmpUnderTheLock)
{
    std::atomic<int> failures {0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&failures, t] {
            for (int i = 0; i < 200; ++i) {
                const std::string value = std::to_string(t * 1000 + i);
                const auto lock = RVExiv2Toolkit::lockXmp();
                if (roundTrip(t % 2 ? "Xmp.RUMA.Faces" : "Xmp.dc.source", value) != value)
                    ++failures;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
}

} // namespace
