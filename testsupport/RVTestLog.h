#pragma once

#include <cstddef>

/*
 * Keeps the output of a test run to what matters. The messages logged while a test runs,
 * those of the project's categories ("rv.*") and Qt's own alike, are held back: printed
 * after the test when it failed, dropped when it passed, and printed before the process
 * dies of a fatal message (which itself prints at once) or a sanitizer report. Of each
 * test the last MAX_LINES lines (MAX_BYTES at most) are kept, with a count of the earlier
 * ones.
 *
 * An RVMessageCapture takes its messages before they get here. A child started by
 * RVTestChild prints everything, as its parent may read its output, unless it is started
 * with HOLD_IN_CHILD set. Any thread.
 */
class RVTestLog
{
public:
    static constexpr std::size_t MAX_LINES = 5000;
    static constexpr std::size_t MAX_BYTES = 4 << 20;
    /// The environment variable that makes a child hold back its messages too.
    static constexpr char HOLD_IN_CHILD[] = "RV_TEST_LOG_HOLD_IN_CHILD";

    /// Installs the message handler and the GoogleTest listener; the test main calls it
    /// once, after GoogleTest is initialised.
    static void install();
};
