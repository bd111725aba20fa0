// Colour engine benchmark: the cost of building both colour schemes (light and dark) for one
// settings change, as a ratio to a plain baseline measured in the same run: reading the 49 colour
// roles of both schemes from already built tables.
//
//   theme_engine_bench [--benchmark_filter=...]
#include "theme/engine/theme_engine.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace quillary::engine;

// Seeds of the baseline's prebuilt schemes and of the harmonisation benchmark.
constexpr std::array<Argb, 8> kSeeds = {0xFF6750A4, 0xFF004881, 0xFFAC3306, 0xFF006875,
                                        0xFF2E7D32, 0xFFFFC107, 0xFFE91E63, 0xFF795548};

void BM_BaselineRoleLookups(benchmark::State &state)
{
    std::array<SchemePair, kSeeds.size()> built {};
    for (std::size_t i = 0; i < kSeeds.size(); ++i)
        built[i] = dynamicSchemes(DynamicSchemeOptions {.sourceColor = kSeeds[i]});
    std::size_t i = 0;
    for (auto _ : state) {
        const SchemePair &pair = built[i++ % built.size()];
        Argb sum = 0;
        for (int role = 0; role < kSchemeColorCount; ++role) {
            sum += pair.light.color(SchemeColor(role));
            sum += pair.dark.color(SchemeColor(role));
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BaselineRoleLookups);

// A new seed every time (dragging the seed colour in a picker): no answer is cached.
Argb freshSeed(std::uint32_t i)
{
    return 0xFF000000u | ((i * 2654435761u) & 0xFFFFFFu);
}

void BM_BuildSchemePair(benchmark::State &state)
{
    const auto variant = SchemeVariant(state.range(0));
    const double level = state.range(1) / 10.0;
    std::uint32_t i = 0;
    for (auto _ : state) {
        const SchemePair pair = dynamicSchemes(DynamicSchemeOptions {
            .sourceColor = freshSeed(++i), .variant = variant, .contrastLevel = level});
        benchmark::DoNotOptimize(pair);
    }
    state.SetLabel(std::string(schemeVariantName(variant)));
}
BENCHMARK(BM_BuildSchemePair)
    ->Args({int(SchemeVariant::tonalSpot), 0})
    ->Args({int(SchemeVariant::tonalSpot), 10})
    ->Args({int(SchemeVariant::vibrant), 0})
    ->Args({int(SchemeVariant::monochrome), 0})
    ->Args({int(SchemeVariant::fidelity), 0})
    ->Args({int(SchemeVariant::content), 0});

// A fixed tone setup (no contrast solving) with modifiers, both brightnesses.
void BM_BuildSeededPair(benchmark::State &state)
{
    std::uint32_t i = 0;
    for (auto _ : state) {
        const SeedKeys keys {.primary = freshSeed(++i)};
        const ToneModifiers modifiers {.monochromeSurfaces = true, .onMainsUseBlackWhite = true};
        const ColorScheme light = seededScheme(
            keys, withModifiers(toneSetup(SchemeVariant::vivid, Brightness::light), modifiers));
        const ColorScheme dark = seededScheme(
            keys, withModifiers(toneSetup(SchemeVariant::vivid, Brightness::dark), modifiers));
        benchmark::DoNotOptimize(light);
        benchmark::DoNotOptimize(dark);
    }
}
BENCHMARK(BM_BuildSeededPair);

// A settings change that keeps the seed (the usual case while dragging a slider).
void BM_BuildSchemePairSameSeed(benchmark::State &state)
{
    const auto variant = SchemeVariant(state.range(0));
    for (auto _ : state) {
        const SchemePair pair
            = dynamicSchemes(DynamicSchemeOptions {.sourceColor = kSeeds[0], .variant = variant});
        benchmark::DoNotOptimize(pair);
    }
    state.SetLabel(std::string(schemeVariantName(variant)));
}
BENCHMARK(BM_BuildSchemePairSameSeed)
    ->Arg(int(SchemeVariant::tonalSpot))
    ->Arg(int(SchemeVariant::fidelity));

// The temperature table of a fresh seed (every whole hue at the seed's chroma and tone) with the
// complement and one analogous step read from it: the part of the content and fidelity variants
// that solves the most colours.
void BM_TemperatureCache(benchmark::State &state)
{
    std::uint32_t i = 0;
    for (auto _ : state) {
        const TemperatureCache cache(Hct::fromArgb(freshSeed(++i)));
        benchmark::DoNotOptimize(cache.complement());
        benchmark::DoNotOptimize(cache.analogousStep(12));
    }
}
BENCHMARK(BM_TemperatureCache);

// The two theme extensions harmonise 17 colours toward the source on every rebuild.
void BM_HarmonizeSeventeen(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const Argb source = kSeeds[i++ % kSeeds.size()];
        Argb sum = 0;
        for (int k = 0; k < 17; ++k)
            sum += harmonize(0xFF092249u + Argb(k) * 0x0A0B0C, source);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_HarmonizeSeventeen);

// Prints every result's time as a multiple of the baseline after the usual table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            std::string name = run.benchmark_name();
            if (!run.report_label.empty())
                name += " (" + run.report_label + ")";
            // CPU time: other work on the machine inflates wall time unevenly.
            m_times.emplace_back(name, run.GetAdjustedCPUTime() * unitFactor(run.time_unit));
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        double baseline = 0.0;
        for (const auto &[name, ns] : m_times) {
            if (name.rfind("BM_BaselineRoleLookups", 0) == 0)
                baseline = ns;
        }
        if (baseline <= 0.0)
            return;
        std::printf(
            "\nCPU time and ratio to the baseline (98 role reads of two built schemes, %.1f ns):\n",
            baseline);
        for (const auto &[name, ns] : m_times)
            std::printf("  %-58s %10.1f us  %8.0fx\n", name.c_str(), ns / 1000.0, ns / baseline);
    }

private:
    static double unitFactor(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kSecond:
            return 1e9;
        case benchmark::kMillisecond:
            return 1e6;
        case benchmark::kMicrosecond:
            return 1e3;
        default:
            return 1.0;
        }
    }

    std::vector<std::pair<std::string, double>> m_times;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
