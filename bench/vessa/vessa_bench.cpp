// The box store against SQLite (WAL, synchronous=OFF, one autocommit upsert per put) and
// LevelDB (sync=false) on the same workloads:
//   100,000 puts of small integers over 400 string keys; 1,000,000 random gets;
//   reopening a file of 1,000,000 frames (open and read everything); compacting it.
// Prints every figure and the box store's speed relative to each of the others.
//   vessa_bench [--dir DIR] [--frames N] [--repeat N]   (best of N runs, default 3)
#include "bench_stores.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vessa/binary_writer.h>
#include <vessa/frame_codec.h>
#include <vessa/vessa.h>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::vector<std::string> settingKeys()
{
    std::vector<std::string> keys;
    for (int i = 0; i < 400; ++i) {
        char text[32];
        std::snprintf(text, sizeof text, "settingKey%03d", i);
        keys.emplace_back(text);
    }
    return keys;
}

// Resident memory figures of this process, in kB (Linux).
long statusField(const char *field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    return -1;
}

void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Row
{
    std::string workload;
    std::string unit;
    bool higherIsBetter;
    double figures[3]; // box store, SQLite, LevelDB
};

void printRows(const std::vector<Row> &rows)
{
    std::printf("\n%-34s %14s %14s %14s %10s %10s\n", "workload", "box store", "SQLite", "LevelDB",
                "vs SQLite", "vs LevelDB");
    for (const auto &row : rows) {
        auto ratio = [&](int other) {
            return row.higherIsBetter ? row.figures[0] / row.figures[other]
                                      : row.figures[other] / row.figures[0];
        };
        std::printf("%-34s %14.1f %14.1f %14.1f %9.2fx %9.2fx   (%s)\n", row.workload.c_str(),
                    row.figures[0], row.figures[1], row.figures[2], ratio(1), ratio(2),
                    row.unit.c_str());
    }
    std::printf("\nRatios are the box store's speed relative to the other store (above 1: the "
                "box store is faster).\n");
}

// Writes a box file of `frames` frames directly: key i % 400, value i.
std::uint64_t writeBoxFile(const std::filesystem::path &file, const std::vector<std::string> &keys,
                           int frames)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    vessa::BinaryWriterImpl writer;
    std::uint64_t size = 0;
    for (int i = 0; i < frames; ++i) {
        vessa::frame_codec::encodeFrame(writer, vessa::Frame::entry(keys[i % keys.size()], i));
        if (writer.size() > (1 << 20) || i + 1 == frames) {
            out.write(reinterpret_cast<const char *>(writer.data()),
                      static_cast<std::streamsize>(writer.size()));
            size += writer.size();
            writer.clear();
        }
    }
    return size;
}

} // namespace

int main(int argc, char **argv)
{
    std::filesystem::path root = std::filesystem::temp_directory_path() / "vessa_bench";
    int reopenFrames = 1000000;
    int repeat = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--dir")
            root = argv[i + 1];
        else if (flag == "--frames")
            reopenFrames = std::stoi(argv[i + 1]);
        else if (flag == "--repeat")
            repeat = std::max(1, std::stoi(argv[i + 1]));
    }
    std::filesystem::remove_all(root);
    const auto keys = settingKeys();
    constexpr int puts = 100000;
    constexpr int gets = 1000000;

    std::vector<std::unique_ptr<BenchStore>> stores;
    stores.push_back(makeVessaStore());
    stores.push_back(makeSqliteStore());
    stores.push_back(makeLevelDbStore());

    std::vector<Row> rows = {
        {"100,000 puts (400 keys)", "puts/s", true, {}},
        {"1,000,000 random gets", "gets/s", true, {}},
        {"reopen 1,000,000 frames", "ms", false, {}},
        {"compact that file", "ms", false, {}},
    };

    std::mt19937 random(42);
    std::vector<std::uint16_t> getOrder(gets);
    for (auto &index : getOrder)
        index = static_cast<std::uint16_t>(random() % keys.size());
    // After the puts, key k holds the last i % 1000 with i % 400 == k.
    std::vector<std::int64_t> finalValue(keys.size());
    for (int i = 0; i < puts; ++i)
        finalValue[i % keys.size()] = i % 1000;
    std::int64_t expectedSum = 0;
    for (const auto index : getOrder)
        expectedSum += finalValue[index];

    // Each workload runs `repeat` times; the best run counts (the machine may be shared).
    for (std::size_t s = 0; s < stores.size(); ++s) {
        BenchStore &store = *stores[s];
        for (int run = 0; run < repeat; ++run) {
            const auto dir = root / ("puts_" + std::to_string(s) + "_" + std::to_string(run));
            store.open(dir);
            auto start = Clock::now();
            for (int i = 0; i < puts; ++i)
                store.put(keys[i % keys.size()], i % 1000);
            store.finishWrites();
            rows[0].figures[s] = std::max(rows[0].figures[s], puts / secondsSince(start));

            std::int64_t sum = 0;
            start = Clock::now();
            for (const auto index : getOrder)
                sum += store.get(keys[index]);
            rows[1].figures[s] = std::max(rows[1].figures[s], gets / secondsSince(start));
            store.close();
            std::filesystem::remove_all(dir);
            if (sum != expectedSum) {
                std::fprintf(stderr, "%s returned wrong values\n", store.name().c_str());
                return 1;
            }
        }
        std::printf("%-10s puts %.0f/s, gets %.0f/s\n", store.name().c_str(), rows[0].figures[s],
                    rows[1].figures[s]);
    }

    // The same data for every store: key i % 400, value i, for i < reopenFrames. Each run opens
    // a fresh copy, so that every store starts from the state its writes left.
    std::uint64_t boxFileBytes = 0;
    long boxPeakKb = 0;
    for (std::size_t s = 0; s < stores.size(); ++s) {
        BenchStore &store = *stores[s];
        const auto pristine = root / ("reopen_" + std::to_string(s));
        if (s == 0) {
            boxFileBytes = writeBoxFile(pristine / "bench.vessa", keys, reopenFrames);
        } else {
            store.open(pristine);
            for (int i = 0; i < reopenFrames; ++i)
                store.put(keys[i % keys.size()], i);
            store.close();
        }
        rows[2].figures[s] = rows[3].figures[s] = 1e300;
        for (int run = 0; run < repeat; ++run) {
            const auto dir = root / "reopen_copy";
            std::filesystem::remove_all(dir);
            std::filesystem::copy(pristine, dir, std::filesystem::copy_options::recursive);
            resetPeakMemory();
            const long before = statusField("VmRSS");
            auto start = Clock::now();
            const std::size_t entries = store.openAndScan(dir);
            rows[2].figures[s] = std::min(rows[2].figures[s], secondsSince(start) * 1000);
            if (s == 0)
                boxPeakKb = std::max(boxPeakKb, statusField("VmHWM") - before);
            start = Clock::now();
            store.compact();
            rows[3].figures[s] = std::min(rows[3].figures[s], secondsSince(start) * 1000);
            store.close();
            if (entries != keys.size()) {
                std::fprintf(stderr, "%s reopened %zu entries\n", store.name().c_str(), entries);
                return 1;
            }
        }
        std::printf("%-10s reopen %.1f ms, compact %.1f ms\n", store.name().c_str(),
                    rows[2].figures[s], rows[3].figures[s]);
    }

    printRows(rows);
    const double seconds = rows[2].figures[0] / 1000;
    std::printf("\nbox file of %d frames: %.1f MB, parsed at %.0f MB/s\n", reopenFrames,
                boxFileBytes / 1e6, boxFileBytes / 1e6 / seconds);
    // Live data: 400 keys of 13 bytes and integer values of 9 bytes.
    const double liveKb = 400.0 * (13 + 9) / 1024;
    std::printf("peak memory growth while opening it: %ld kB (raw live keys and values: %.1f kB)\n",
                boxPeakKb, liveKb);

    // LevelDB reopens fast above because its writes were already sorted into tables while they
    // were made. With a write buffer that holds them all, its reopen replays its log instead, as
    // the box store does.
    {
        auto store = makeLevelDbStore(std::size_t(1) << 30);
        const auto dir = root / "leveldb_log";
        store->open(dir);
        for (int i = 0; i < reopenFrames; ++i)
            store->put(keys[i % keys.size()], i);
        store->close();
        double best = 1e300;
        for (int run = 0; run < repeat; ++run) {
            const auto copy = root / "leveldb_log_copy";
            std::filesystem::remove_all(copy);
            std::filesystem::copy(dir, copy, std::filesystem::copy_options::recursive);
            const auto start = Clock::now();
            store->openAndScan(copy);
            best = std::min(best, secondsSince(start) * 1000);
            store->close();
        }
        std::printf("LevelDB with all %d writes still in its log: reopen %.1f ms (box store %.2fx "
                    "faster)\n",
                    reopenFrames, best, best / rows[2].figures[0]);
    }

    // Memory per entry of a box with many distinct keys (the settings box has about 370).
    {
        std::vector<std::string> manyKeys;
        for (int i = 0; i < 100000; ++i)
            manyKeys.push_back("setting.key." + std::to_string(i));
        const auto dir = root / "many";
        const std::uint64_t bytes = writeBoxFile(dir / "bench.vessa", manyKeys, 100000);
        double raw = 0;
        for (const auto &key : manyKeys)
            raw += static_cast<double>(key.size()) + 9;
        auto store = makeVessaStore();
        resetPeakMemory();
        const long before = statusField("VmRSS");
        store->openAndScan(dir);
        const long growth = statusField("VmHWM") - before;
        store->close();
        std::printf("box of 100,000 distinct keys (%.1f MB file): peak memory growth %ld kB, "
                    "raw live keys and values %.0f kB (%.1f bytes per entry over raw)\n",
                    bytes / 1e6, growth, raw / 1024, (growth * 1024.0 - raw) / 100000);
    }
    std::filesystem::remove_all(root);
    return 0;
}
