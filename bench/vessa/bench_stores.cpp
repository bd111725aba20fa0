/*
 * Wraps three key-value stores behind BenchStore so that the benchmark workloads can drive each of
 * them the same way. The box store hands writes to a vessa engine and waits on its completions
 * only in open, finishWrites, compact and close. SQLite reuses two prepared statements, binding
 * them again on each call. LevelDB stores each integer as decimal text. Each object is opened with
 * open or openAndScan, used, then closed, and close resets its handles so the same object can be
 * opened again on another directory.
 */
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
        m_engine = std::make_unique<vessa::VessaImpl>();
        m_engine->init(dir);
        // Blocks on get() until the box named bench is open.
        m_box = m_engine->openBox("bench").get();
    }
    void put(const std::string &key, std::int64_t value) override
    {
        // Each put's completion replaces the previous one in m_last without being waited on;
        // finishWrites waits through flush instead.
        m_last = m_box->put(key, value);
    }
    void finishWrites() override { m_box->flush().get(); }
    // A key with no entry reads as 0, as it does in the other two stores.
    std::int64_t get(const std::string &key) override { return m_box->get(key, 0).intValue(); }
    std::size_t openAndScan(const std::filesystem::path &dir) override
    {
        open(dir);
        return m_box->length();
    }
    void compact() override { m_box->compact().get(); }
    void close() override
    {
        // The null check lets close run on a store whose box was never opened.
        if (m_box)
            m_box->close().get();
        m_box.reset();
        m_engine.reset();
    }

private:
    std::unique_ptr<vessa::VessaImpl> m_engine;
    vessa::BoxPtr m_box;
    vessa::Completion<> m_last;
};

void check(int code, sqlite3 *db, const char *what)
{
    // SQLITE_DONE and SQLITE_ROW are normal step results, so a finished upsert step passes this
    // check.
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
        check(sqlite3_open((dir / "bench.sqlite").c_str(), &m_db), m_db, "open");
        // WAL with synchronous=OFF means commits do not wait for the disk, which is comparable to
        // LevelDB's sync=false.
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=OFF");
        exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, value INTEGER) WITHOUT ROWID");
        // ON CONFLICT makes a repeated key overwrite its value, so 100,000 puts over 400 keys
        // leave 400 rows.
        check(sqlite3_prepare_v2(m_db,
                                 "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                 -1, &m_upsert, nullptr),
              m_db, "prepare upsert");
        check(
            sqlite3_prepare_v2(m_db, "SELECT value FROM kv WHERE key = ?1", -1, &m_select, nullptr),
            m_db, "prepare select");
    }
    void put(const std::string &key, std::int64_t value) override
    {
        // SQLITE_STATIC lets SQLite use key's bytes without copying them, which holds because step
        // and reset both finish before put returns.
        sqlite3_bind_text(m_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int64(m_upsert, 2, value);
        check(sqlite3_step(m_upsert), m_db, "upsert");
        // The reset lets the statement run again; each step runs as its own autocommit
        // transaction.
        sqlite3_reset(m_upsert);
    }
    void finishWrites() override { }
    std::int64_t get(const std::string &key) override
    {
        sqlite3_bind_text(m_select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        std::int64_t value = 0;
        // When no row matches, value stays 0.
        if (sqlite3_step(m_select) == SQLITE_ROW)
            value = sqlite3_column_int64(m_select, 0);
        sqlite3_reset(m_select);
        return value;
    }
    std::size_t openAndScan(const std::filesystem::path &dir) override
    {
        open(dir);
        sqlite3_stmt *all = nullptr;
        check(sqlite3_prepare_v2(m_db, "SELECT key, value FROM kv", -1, &all, nullptr), m_db,
              "prepare scan");
        std::size_t count = 0;
        while (sqlite3_step(all) == SQLITE_ROW)
            ++count;
        sqlite3_finalize(all);
        return count;
    }
    void compact() override
    {
        // The checkpoint first moves the WAL into the main file and truncates the WAL, and then
        // VACUUM rewrites the file.
        exec("PRAGMA wal_checkpoint(TRUNCATE)");
        exec("VACUUM");
    }
    void close() override
    {
        sqlite3_finalize(m_upsert);
        sqlite3_finalize(m_select);
        sqlite3_close(m_db);
        m_upsert = m_select = nullptr;
        m_db = nullptr;
    }

private:
    void exec(const char *sql)
    {
        check(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr), m_db, sql);
    }
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_upsert = nullptr;
    sqlite3_stmt *m_select = nullptr;
};

class LevelDbStore final : public BenchStore
{
public:
    explicit LevelDbStore(std::size_t writeBufferSize)
        : m_writeBufferSize(writeBufferSize)
    { }
    std::string name() const override { return "LevelDB"; }
    void open(const std::filesystem::path &dir) override
    {
        leveldb::Options options;
        options.create_if_missing = true;
        // A size of 0 keeps LevelDB's own default buffer.
        if (m_writeBufferSize)
            options.write_buffer_size = m_writeBufferSize;
        leveldb::DB *db = nullptr;
        const auto status = leveldb::DB::Open(options, dir.string(), &db);
        if (!status.ok())
            throw std::runtime_error(status.ToString());
        // m_db owns the handle, so the reset in close deletes it and closes the database.
        m_db.reset(db);
    }
    void put(const std::string &key, std::int64_t value) override
    {
        leveldb::WriteOptions options;
        options.sync = false;
        // The value is stored as decimal text, and get parses it back with stoll.
        const std::string text = std::to_string(value);
        m_db->Put(options, key, text);
    }
    void finishWrites() override { }
    std::int64_t get(const std::string &key) override
    {
        std::string value;
        m_db->Get(leveldb::ReadOptions(), key, &value);
        // A key that is not found leaves value empty, which reads as 0.
        return value.empty() ? 0 : std::stoll(value);
    }
    std::size_t openAndScan(const std::filesystem::path &dir) override
    {
        open(dir);
        std::unique_ptr<leveldb::Iterator> it(m_db->NewIterator(leveldb::ReadOptions()));
        std::size_t count = 0;
        for (it->SeekToFirst(); it->Valid(); it->Next())
            ++count;
        return count;
    }
    // Null bounds compact the whole key range.
    void compact() override { m_db->CompactRange(nullptr, nullptr); }
    void close() override { m_db.reset(); }

private:
    std::size_t m_writeBufferSize;
    std::unique_ptr<leveldb::DB> m_db;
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
