#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// One store under test, behind the operations the workloads need.
class BenchStore
{
public:
    virtual ~BenchStore() = default;
    virtual std::string name() const = 0;
    virtual void open(const std::filesystem::path &dir) = 0;
    virtual void put(const std::string &key, std::int64_t value) = 0;
    // Waits until every put so far has reached the operating system.
    virtual void finishWrites() = 0;
    virtual std::int64_t get(const std::string &key) = 0;
    // Opens the store and reads every entry; returns the number of entries seen.
    virtual std::size_t openAndScan(const std::filesystem::path &dir) = 0;
    virtual void compact() = 0;
    virtual void close() = 0;
};

std::unique_ptr<BenchStore> makeVessaStore();
std::unique_ptr<BenchStore> makeSqliteStore();
// writeBufferSize 0: LevelDB's default (4 MB).
std::unique_ptr<BenchStore> makeLevelDbStore(std::size_t writeBufferSize = 0);
