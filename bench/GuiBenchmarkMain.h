#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

// The benchmarks that build real windows need an application object; they
// run without a display.
inline int runGuiBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
