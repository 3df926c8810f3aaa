// Runs the benchmarks, and fails when one of them does: a benchmark that stops with an error or whose checks
// fail ends the run non-zero, so that a run that measures nothing cannot pass for one that measured.
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <iostream>
#include <memory>

namespace {

/// Shows the results as the chosen format does, and remembers whether any benchmark stopped with an error.
class FailureWatch : public benchmark::BenchmarkReporter {
public:
    explicit FailureWatch(benchmark::BenchmarkReporter* shown) : shown_(shown) {}

    bool ReportContext(const Context& context) override { return shown_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.error_occurred) {
                failed_ = true;
                std::cerr << run.benchmark_name() << " failed: " << run.error_message << '\n';
            }
        shown_->ReportRuns(runs);
    }
    void Finalize() override { shown_->Finalize(); }

    bool failed() const { return failed_; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> shown_;
    bool failed_ = false;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FailureWatch watch(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&watch);
    benchmark::Shutdown();
    // The test support that the benchmarks share with the tests checks with EXPECT and ASSERT; outside a test
    // its failures are counted on the whole program.
    const bool expectationsFailed = testing::UnitTest::GetInstance()->Failed();
    if (expectationsFailed) std::cerr << "A check in a benchmark failed\n";
    return watch.failed() || expectationsFailed ? 1 : 0;
}
