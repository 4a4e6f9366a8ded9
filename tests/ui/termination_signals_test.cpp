#include "ui/termination_signals.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace tavelin {
namespace {

TEST(TerminationSignalsTest, EachSignalReachesTheEventLoopOnce)
{
    int calls = 0;
    TerminationSignals termination([&] { ++calls; });
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const int before = calls;
        std::raise(signal);
        EXPECT_EQ(calls, before) << "called inside the signal handler: " << signal;
        EXPECT_TRUE(QTest::qWaitFor([&] { return calls > before; }, 1000)) << signal;
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, before + 1) << signal;
    }
}

}  // namespace
}  // namespace tavelin
