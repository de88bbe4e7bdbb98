#pragma once

#include "BattleRecord.h"
#include "PlayerRecord.h"
#include "ScoreIndex.h"
#include "StoreLock.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

/// The server's store of players, in SQLite: one row per online id. Opening checks the file,
/// locks it against a second server and brings its schema up to date in place. Statements
/// are prepared once and bind their values; writes are grouped by the caller between `Begin`
/// and `Commit`. Errors stay inside: each call reports failure, `LastError` says why.
class PlayerStore {
public:
    /// One row of a score table: a name and a value.
    struct TableRow {
        std::string name;
        std::int64_t value = 0;
    };
    /// What a table ranks by.
    enum class Table { Rank = 1, PvpScore = 2, BestScore = 3 };

    static constexpr int SCHEMA_VERSION = 3;
    /// How long a statement waits for another connection's write lock before it fails.
    static constexpr int BUSY_TIMEOUT_MS = 200;

    PlayerStore();
    ~PlayerStore();
    PlayerStore(const PlayerStore&) = delete;
    PlayerStore& operator=(const PlayerStore&) = delete;

    /// Opens (or makes) the store at `path` (":memory:" keeps it in memory); false with
    /// `error` naming the file and what failed: its lock, its integrity, its schema.
    bool Open(const std::string& path, std::string& error);

    /// The stored record of `id`; none when it is not stored or the store failed (`Failed`).
    std::optional<PlayerRecord> Load(const std::string& id);
    /// Writes the whole record, adding it when its id is new.
    bool Save(const PlayerRecord& record);
    /// Writes a finished battle's row, replacing one of the same id.
    bool SaveBattle(const BattleRecord& battle);
    /// The stored battle of `id`; none when it is not stored or the store failed.
    std::optional<BattleRecord> LoadBattle(std::int32_t id);
    /// The highest stored battle id, 0 for none.
    std::int32_t LastBattleId();
    /// Opens the transaction that the following saves join, and commits or drops it.
    bool Begin();
    bool Commit();
    void Rollback();
    /// Puts every commit so far on the disk itself (commits alone reach the system's cache,
    /// which a killed process does not lose but a power cut does).
    bool Sync();

    /// The rows of `table` from `first` (0-based), at most `count`, ordered by value
    /// descending, then by id.
    std::vector<TableRow> Rows(Table table, int first, int count);
    /// 1 + the number of players strictly above `value` in `table`.
    std::int64_t Position(Table table, std::int64_t value) const;
    /// Whether the last call failed, and why, for the log.
    bool Failed() const { return m_failed; }
    const std::string& LastError() const { return m_lastError; }

    /// The seats column's text: three numbers per seat (kind, left x, top y) joined by ",".
    static std::string WriteSeats(const std::vector<SeatEntry>& seats);
    static std::vector<SeatEntry> ReadSeats(const std::string& text);

private:
    struct Statements;

    /// Clears the last failure; false (and a failure) while the store is not open.
    bool Ready();
    bool Fail(const std::exception& e);
    bool Run(SQLite::Statement& statement);
    bool Migrate(int from);
    std::string CheckColumns();
    bool LoadIndexes();

    StoreLock m_lock;
    std::unique_ptr<SQLite::Database> m_db;
    std::unique_ptr<Statements> m_statements;
    std::array<ScoreIndex, 3> m_indexes;
    bool m_failed = false;
    std::string m_lastError;
};
