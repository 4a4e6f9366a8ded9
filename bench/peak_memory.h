#pragma once

#include <QByteArray>
#include <QFile>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstddef>

namespace tavelin {

// A "Name:   123 kB" field of /proc/self/status, in kilobytes; 0 when
// missing.
inline std::size_t StatusKilobytes(const QByteArray& field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toULongLong();
    return 0;
}

// The memory work takes at its peak, beyond what the process held before
// it, as a multiple of size (that of the input it reads). Freed memory that
// the allocator still holds would hide part of the peak, so it goes back to
// the system first; writing 5 to clear_refs resets the peak the kernel
// records.
template <typename Work> double PeakMemoryMultiple(std::size_t size, Work work)
{
    malloc_trim(0);
    QFile clearRefs("/proc/self/clear_refs");
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
        return 0;
    clearRefs.close();
    const std::size_t before = StatusKilobytes("VmRSS:");
    work();
    return double(StatusKilobytes("VmHWM:") - before) * 1024 / double(size);
}

// The main program of a benchmark that measures memory: registers its
// benchmarks and runs those the command line asks for. Blocks above 128 KiB
// come straight from the system and go back to it when freed, so that the
// allocator's own growing threshold does not make the peak of one run depend
// on the runs before it.
template <typename Register> int RunMemoryBenchmarks(int argc, char** argv, Register registerBenchmarks)
{
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace tavelin
