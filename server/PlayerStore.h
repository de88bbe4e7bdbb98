#pragma once

#include "PlayerRecord.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

/// The server's store of players, in SQLite: one row per online id. Every statement binds
/// its values; the store's errors stay inside it, and each call reports failure instead.
class PlayerStore {
public:
    /// One row of a score table: a name and a value.
    struct TableRow {
        std::string name;
        std::int64_t value = 0;
    };
    /// What a table ranks by.
    enum class Table { Rank = 1, PvpScore = 2, BestScore = 3 };

    PlayerStore();
    ~PlayerStore();
    PlayerStore(const PlayerStore&) = delete;
    PlayerStore& operator=(const PlayerStore&) = delete;

    /// Opens (or makes) the store at `path` (":memory:" keeps it in memory); false with
    /// `error` set when it cannot.
    bool Open(const std::string& path, std::string& error);

    /// The player's record, made with the first-run values when the id is new; the name, the
    /// games counters and the login time are brought up to date. None when the store fails.
    std::optional<PlayerRecord> Login(const std::string& id, const std::string& name,
                                      std::int64_t onlineGames, std::int64_t localGames,
                                      std::int64_t now);
    std::optional<PlayerRecord> Load(const std::string& id);
    /// Writes the whole record back.
    bool Save(const PlayerRecord& record);

    /// The rows of `table` from `first` (0-based), at most `count`, ordered by value
    /// descending, then by id.
    std::vector<TableRow> Rows(Table table, int first, int count);
    /// 1 + the number of players strictly above `value` in `table`.
    std::int64_t Position(Table table, std::int64_t value);
    /// The error of the last failed call, for the log.
    const std::string& LastError() const { return m_lastError; }

private:
    bool Fail(const std::exception& e);

    std::unique_ptr<SQLite::Database> m_db;
    std::string m_lastError;
};
