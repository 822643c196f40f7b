#pragma once

#include <atomic>
#include <thread>
#include <vector>

/// Runs theWork(index) on theCount threads that wait for one another before they start, so
/// that first calls and lock acquisitions really race, and joins them.
template <typename Work>
void rvRunTogether(int theCount, Work theWork)
{
    std::atomic<int> waiting {theCount};
    std::vector<std::thread> threads;
    threads.reserve(size_t(theCount));
    for (int index = 0; index < theCount; ++index) {
        threads.emplace_back([&, index] {
            --waiting;
            while (waiting.load() > 0)
                std::this_thread::yield();
            theWork(index);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
}
