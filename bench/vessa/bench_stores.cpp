#include "bench_stores.h"

#include <leveldb/db.h>
#include <leveldb/options.h>
#include <leveldb/write_batch.h>
#include <sqlite3.h>
#include <stdexcept>
#include <vessa/vessa.h>

namespace {

class VessaStore final : public BenchStore
{
public:
    std::string name() const override { return "box store"; }
    void open(const std::filesystem::path &dir) override
    {
        engine_ = std::make_unique<vessa::VessaImpl>();
        engine_->init(dir);
        box_ = engine_->openBox("bench").get();
    }
    void put(const std::string &key, std::int64_t value) override { last_ = box_->put(key, value); }
    void finishWrites() override { box_->flush().get(); }
    std::int64_t get(const std::string &key) override { return box_->get(key, 0).intValue(); }
    std::size_t openAndScan(const std::filesystem::path &dir) override
    {
        open(dir);
        return box_->length();
    }
    void compact() override { box_->compact().get(); }
    void close() override
    {
        if (box_)
            box_->close().get();
        box_.reset();
        engine_.reset();
    }

private:
    std::unique_ptr<vessa::VessaImpl> engine_;
    vessa::BoxPtr box_;
    vessa::Completion<> last_;
};

void check(int code, sqlite3 *db, const char *what)
{
    if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

class SqliteStore final : public BenchStore
{
public:
    std::string name() const override { return "SQLite"; }
    void open(const std::filesystem::path &dir) override
    {
        std::filesystem::create_directories(dir);
        check(sqlite3_open((dir / "bench.sqlite").c_str(), &db_), db_, "open");
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=OFF");
        exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, value INTEGER) WITHOUT ROWID");
        check(sqlite3_prepare_v2(db_,
                                 "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                 -1, &upsert_, nullptr),
              db_, "prepare upsert");
        check(sqlite3_prepare_v2(db_, "SELECT value FROM kv WHERE key = ?1", -1, &select_, nullptr),
              db_, "prepare select");
    }
    void put(const std::string &key, std::int64_t value) override
    {
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int64(upsert_, 2, value);
        check(sqlite3_step(upsert_), db_, "upsert");
        sqlite3_reset(upsert_);
    }
    void finishWrites() override { }
    std::int64_t get(const std::string &key) override
    {
        sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        std::int64_t value = 0;
        if (sqlite3_step(select_) == SQLITE_ROW)
            value = sqlite3_column_int64(select_, 0);
        sqlite3_reset(select_);
        return value;
    }
    std::size_t openAndScan(const std::filesystem::path &dir) override
    {
        open(dir);
        sqlite3_stmt *all = nullptr;
        check(sqlite3_prepare_v2(db_, "SELECT key, value FROM kv", -1, &all, nullptr), db_,
              "prepare scan");
        std::size_t count = 0;
        while (sqlite3_step(all) == SQLITE_ROW)
            ++count;
        sqlite3_finalize(all);
        return count;
    }
    void compact() override
    {
        exec("PRAGMA wal_checkpoint(TRUNCATE)");
        exec("VACUUM");
    }
    void close() override
    {
        sqlite3_finalize(upsert_);
        sqlite3_finalize(select_);
        sqlite3_close(db_);
        upsert_ = select_ = nullptr;
        db_ = nullptr;
    }

private:
    void exec(const char *sql)
    {
        check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), db_, sql);
    }
    sqlite3 *db_ = nullptr;
    sqlite3_stmt *upsert_ = nullptr;
    sqlite3_stmt *select_ = nullptr;
};

class LevelDbStore final : public BenchStore
{
public:
    explicit LevelDbStore(std::size_t writeBufferSize)
        : writeBufferSize_(writeBufferSize)
    { }
    std::string name() const override { return "LevelDB"; }
    void open(const std::filesystem::path &dir) override
    {
        leveldb::Options options;
        options.create_if_missing = true;
        if (writeBufferSize_)
            options.write_buffer_size = writeBufferSize_;
        leveldb::DB *db = nullptr;
        const auto status = leveldb::DB::Open(options, dir.string(), &db);
        if (!status.ok())
            throw std::runtime_error(status.ToString());
        db_.reset(db);
    }
    void put(const std::string &key, std::int64_t value) override
    {
        leveldb::WriteOptions options;
        options.sync = false;
        const std::string text = std::to_string(value);
        db_->Put(options, key, text);
    }
    void finishWrites() override { }
    std::int64_t get(const std::string &key) override
    {
        std::string value;
        db_->Get(leveldb::ReadOptions(), key, &value);
        return value.empty() ? 0 : std::stoll(value);
    }
    std::size_t openAndScan(const std::filesystem::path &dir) override
    {
        open(dir);
        std::unique_ptr<leveldb::Iterator> it(db_->NewIterator(leveldb::ReadOptions()));
        std::size_t count = 0;
        for (it->SeekToFirst(); it->Valid(); it->Next())
            ++count;
        return count;
    }
    void compact() override { db_->CompactRange(nullptr, nullptr); }
    void close() override { db_.reset(); }

private:
    std::size_t writeBufferSize_;
    std::unique_ptr<leveldb::DB> db_;
};

} // namespace

std::unique_ptr<BenchStore> makeVessaStore()
{
    return std::make_unique<VessaStore>();
}

std::unique_ptr<BenchStore> makeSqliteStore()
{
    return std::make_unique<SqliteStore>();
}

std::unique_ptr<BenchStore> makeLevelDbStore(std::size_t writeBufferSize)
{
    return std::make_unique<LevelDbStore>(writeBufferSize);
}
