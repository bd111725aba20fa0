// Theme construction benchmark: building the light and the dark ThemeData from the theme
// controller's settings (what every settings change and every slider step costs), as a ratio to
// a baseline measured in the same run: copying an already built pair of themes.
//
//   theme_data_bench [--benchmark_filter=...]
#include "theme/data/theme_builders.h"
#include "theme/theme_controller.h"
#include "theme/theme_service.h"
#include "theme/theme_setting_catalogue.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace quillary;

class MemoryThemeService : public ThemeService
{
public:
    void init() override { }
    using ThemeService::load;
    SettingValue load(const QString &, const SettingValue &defaultValue,
                      const SettingType &) override
    {
        return defaultValue;
    }
    void save(const QString &, const SettingValue &) override { }
};

void apply(ThemeController &c, const char *key, const char *value)
{
    QString error;
    if (!applySettingFromString(c, QString::fromLatin1(key), QString::fromLatin1(value), &error))
        std::fprintf(stderr, "theme_data_bench: %s\n", qPrintable(error));
}

// Every component option that is not set by default gets a value: a colour role, a number, the
// last choice of an enumeration, or true.
void setEveryComponentOption(ThemeController &c)
{
    for (const ThemeSettingDescriptor &s : ThemeSettingCatalogue::all()) {
        if (s.role != ThemeSettingRole::Plain && s.role != ThemeSettingRole::TextField)
            continue;
        if (s.defaultValue.index() != 0)
            continue; // only the nullable options that are unset
        const SettingType &type = *s.type;
        std::string value;
        if (type.name == "SchemeColor")
            value = "tertiaryContainer";
        else if (type.name == "double" || type.name == "int")
            value = "3";
        else if (type.name == "bool")
            value = "true";
        else if (type.name == "Color")
            value = "0xFF335577";
        else if (type.name == "AdaptiveResponse")
            value = "desktop";
        else
            value = std::string(type.choices.back());
        apply(c, s.key, value.c_str());
    }
}

// A seeded scheme from the custom colours with a fixed tone setup and its modifiers, blends and
// every component option.
void heavyFixedTones(ThemeController &c)
{
    setEveryComponentOption(c);
    for (const auto &[key, value] : std::vector<std::pair<const char *, const char *>> {
             {"schemeIndex", "70"},
             {"useKeyColors", "true"},
             {"useSecondary", "true"},
             {"useTertiary", "true"},
             {"usedFlexToneSetup", "12"},
             {"useMonoSurfacesDark", "true"},
             {"onMainsUseBWLight", "true"},
             {"higherContrastFixed", "true"},
             {"keepPrimary", "true"},
             {"blendLevelLight", "18"},
             {"blendLevelDark", "30"},
             {"blendOnLevelLight", "12"},
             {"blendLightOnColors", "true"},
             {"surfaceModeLight", "highScaffoldLowSurfacesVariantDialog"},
             {"fixedColorStyle", "seededHighContrast"}})
        apply(c, key, value);
}

// As above with a dynamic variant at a raised contrast level.
void heavyDynamic(ThemeController &c)
{
    heavyFixedTones(c);
    apply(c, "usedFlexToneSetup", "5"); // expressive
    apply(c, "dynamicContrastLevel", "0.5");
    apply(c, "expressiveOnContainer", "true");
}

enum class Config { defaults, heavyFixedTones, heavyDynamic, plain };

const char *labelOf(Config config)
{
    switch (config) {
    case Config::defaults:
        return "defaults";
    case Config::heavyFixedTones:
        return "heavy, fixed tone setup";
    case Config::heavyDynamic:
        return "heavy, dynamic expressive, contrast 0.5";
    case Config::plain:
        return "plain path";
    }
    return "";
}

void configure(ThemeController &c, Config config)
{
    c.loadAll();
    if (config == Config::heavyFixedTones)
        heavyFixedTones(c);
    else if (config == Config::heavyDynamic)
        heavyDynamic(c);
    else if (config == Config::plain)
        apply(c, "useFlexColorScheme", "false");
}

void BM_BaselineCopyThemePair(benchmark::State &state)
{
    MemoryThemeService service;
    ThemeController c(service);
    configure(c, Config::heavyDynamic);
    const ThemePair built = buildThemePair(c);
    for (auto _ : state) {
        ThemePair copy = built;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_BaselineCopyThemePair);

// One settings change that keeps the colours' seeds (a slider step): the engine's caches of
// solved colours are warm.
void BM_BuildThemePair(benchmark::State &state)
{
    const auto config = Config(state.range(0));
    MemoryThemeService service;
    ThemeController c(service);
    configure(c, config);
    int level = 0;
    for (auto _ : state) {
        c.setBlendLevelLight(level++ % 40, false);
        const ThemePair pair = buildThemePair(c);
        benchmark::DoNotOptimize(pair);
    }
    state.SetLabel(labelOf(config));
}
BENCHMARK(BM_BuildThemePair)
    ->Arg(int(Config::defaults))
    ->Arg(int(Config::heavyFixedTones))
    ->Arg(int(Config::heavyDynamic))
    ->Arg(int(Config::plain));

// A new seed on every rebuild (dragging the colour in a picker): no solved colour comes back.
void BM_BuildThemePairFreshSeed(benchmark::State &state)
{
    const auto config = Config(state.range(0));
    MemoryThemeService service;
    ThemeController c(service);
    configure(c, config);
    const auto *primary = ThemeSettingCatalogue::find(QLatin1String("customPrimaryLight"));
    const auto *reference = ThemeSettingCatalogue::find(QLatin1String("customPrimaryLightRef"));
    const auto *tint = ThemeSettingCatalogue::find(QLatin1String("surfaceTintDark"));
    std::uint32_t i = 0;
    for (auto _ : state) {
        ++i;
        const ArgbColor seed(0xFF000000u | ((i * 2654435761u) & 0xFFFFFFu));
        primary->set(c, seed, false);
        reference->set(c, seed, false);
        tint->set(c, ArgbColor(0xFF000000u | ((i * 40503u) & 0xFFFFFFu)), false);
        const ThemePair pair = buildThemePair(c);
        benchmark::DoNotOptimize(pair);
    }
    state.SetLabel(labelOf(config));
}
BENCHMARK(BM_BuildThemePairFreshSeed)
    ->Arg(int(Config::heavyFixedTones))
    ->Arg(int(Config::heavyDynamic));

// Prints every result's CPU time as a multiple of the baseline after the usual table.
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
            m_times.emplace_back(name, run.GetAdjustedCPUTime() * nanosecondsPer(run.time_unit));
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        double baseline = 0.0;
        for (const auto &[name, ns] : m_times) {
            if (name.rfind("BM_BaselineCopyThemePair", 0) == 0)
                baseline = ns;
        }
        if (baseline <= 0.0)
            return;
        std::printf("\nCPU time and ratio to the baseline (copying a built pair, %.2f us):\n",
                    baseline / 1000.0);
        for (const auto &[name, ns] : m_times)
            std::printf("  %-72s %9.1f us %7.0fx\n", name.c_str(), ns / 1000.0, ns / baseline);
    }

private:
    static double nanosecondsPer(benchmark::TimeUnit unit)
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
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
