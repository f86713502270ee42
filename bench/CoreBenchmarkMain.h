#pragma once

#include <QCoreApplication>
#include <benchmark/benchmark.h>

// The benchmarks of workflows without windows need an application object
// (settings, files, the event loop of the workflows' own objects).
inline int runCoreBenchmarks(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
