// The benchmarks run in one process with a Qt application on the offscreen platform (the pages
// need one), in the form font that sktax lays pages out with.

#include "FormPageBuilder.h"

#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv)
{
    chooseOffscreenPlatformIfNeeded(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    QApplication app(argc, argv);
    useFormFont();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
