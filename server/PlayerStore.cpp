#include "PlayerStore.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <set>

namespace {

// The columns in the order every statement binds and reads them.
constexpr const char* kColumns[] = {
    "id",
    "name",
    "save_version",
    "coins",
    "crystals",
    "best_score",
    "chars",
    "pets",
    "banner_parts",
    "deco",
    "icon",
    "outer",
    "holder",
    "bg_color",
    "deco_color",
    "icon_color",
    "outer_color",
    "stadium_version",
    "stadium_level",
    "seats",
    "rank",
    "pvp_score",
    "online_games",
    "local_games",
    "last_login",
};

/// One step of the schema: the statements that bring a store from the version before to
/// `version`. A new version adds a step; stores are migrated in place, step by step.
struct SchemaStep {
    int version;
    const char* sql;
};

constexpr SchemaStep kSchemaSteps[] = {
    {1, R"(
CREATE TABLE IF NOT EXISTS players (
    id TEXT PRIMARY KEY NOT NULL,
    name TEXT NOT NULL DEFAULT '',
    save_version INTEGER NOT NULL DEFAULT 0,
    coins INTEGER NOT NULL DEFAULT 0,
    crystals INTEGER NOT NULL DEFAULT 0,
    best_score INTEGER NOT NULL DEFAULT 0,
    chars TEXT NOT NULL DEFAULT ',1',
    pets TEXT NOT NULL DEFAULT '',
    banner_parts TEXT NOT NULL DEFAULT '0,1,2,3|0,1,2,3|0,1,2,3|0',
    deco INTEGER NOT NULL DEFAULT 1,
    icon INTEGER NOT NULL DEFAULT 0,
    outer INTEGER NOT NULL DEFAULT 3,
    holder INTEGER NOT NULL DEFAULT 0,
    bg_color INTEGER NOT NULL DEFAULT 16776443,
    deco_color INTEGER NOT NULL DEFAULT 16683074,
    icon_color INTEGER NOT NULL DEFAULT 16749699,
    outer_color INTEGER NOT NULL DEFAULT 16602701,
    stadium_version INTEGER NOT NULL DEFAULT 0,
    stadium_level INTEGER NOT NULL DEFAULT 1,
    seats TEXT NOT NULL DEFAULT '',
    rank INTEGER NOT NULL DEFAULT 0,
    pvp_score INTEGER NOT NULL DEFAULT 0,
    online_games INTEGER NOT NULL DEFAULT 0,
    local_games INTEGER NOT NULL DEFAULT 0,
    last_login INTEGER NOT NULL DEFAULT 0
))"},
    // The score tables page in these orders and no longer sort the whole table per page.
    {2, R"(
CREATE INDEX IF NOT EXISTS players_by_rank ON players (rank DESC, id);
CREATE INDEX IF NOT EXISTS players_by_pvp_score ON players (pvp_score DESC, id);
CREATE INDEX IF NOT EXISTS players_by_best_score ON players (best_score DESC, id);
)"},
    // Battles: the row number is the first battle id both players are given.
    {3, R"(
CREATE TABLE IF NOT EXISTS battles (
    id INTEGER PRIMARY KEY NOT NULL,
    mode INTEGER NOT NULL,
    first_id TEXT NOT NULL,
    second_id TEXT NOT NULL,
    winner_id TEXT NOT NULL DEFAULT '',
    targets INTEGER NOT NULL DEFAULT 0,
    started_at INTEGER NOT NULL DEFAULT 0,
    ended_at INTEGER NOT NULL DEFAULT 0
))"},
};
static_assert(kSchemaSteps[std::size(kSchemaSteps) - 1].version == PlayerStore::SCHEMA_VERSION);

std::string columnList() {
    std::string list;
    for (const char* column : kColumns) {
        list += list.empty() ? "" : ", ";
        list += column;
    }
    return list;
}

std::string upsertSql() {
    std::string values;
    std::string updates;
    for (const char* column : kColumns) {
        values += values.empty() ? "?" : ", ?";
        if (std::string(column) != "id") {
            updates += updates.empty() ? "" : ", ";
            updates += std::string(column) + " = excluded." + column;
        }
    }
    return "INSERT INTO players (" + columnList() + ") VALUES (" + values +
           ") ON CONFLICT (id) DO UPDATE SET " + updates;
}

// Column names cannot be bound as parameters, so they go into the SQL text from these literals. A
// value outside the enum falls back to rank.
const char* tableColumn(PlayerStore::Table table) {
    switch (table) {
    case PlayerStore::Table::Rank:
        return "rank";
    case PlayerStore::Table::PvpScore:
        return "pvp_score";
    case PlayerStore::Table::BestScore:
        return "best_score";
    }
    return "rank";
}

PlayerRecord readRecord(SQLite::Statement& q) {
    PlayerRecord r;
    int i = 0;
    const auto next = [&] { return q.getColumn(i++); };
    r.id = next().getString();
    r.name = next().getString();
    r.saveVersion = static_cast<std::uint32_t>(next().getInt64());
    r.coins = next().getInt64();
    r.crystals = next().getInt64();
    r.bestScore = next().getInt64();
    r.chars = next().getString();
    r.pets = next().getString();
    r.bannerParts = next().getString();
    r.look.decoFrame = static_cast<std::uint8_t>(next().getInt());
    r.look.iconFrame = static_cast<std::uint8_t>(next().getInt());
    r.look.outerFrame = static_cast<std::uint8_t>(next().getInt());
    r.look.holderId = static_cast<std::uint8_t>(next().getInt());
    r.look.bgColor = static_cast<std::uint32_t>(next().getInt64());
    r.look.bgDecoColor = static_cast<std::uint32_t>(next().getInt64());
    r.look.iconColor = static_cast<std::uint32_t>(next().getInt64());
    r.look.outerColor = static_cast<std::uint32_t>(next().getInt64());
    r.stadiumVersion = static_cast<std::uint32_t>(next().getInt64());
    r.stadiumLevel = next().getInt();
    r.seats = PlayerStore::ReadSeats(next().getString());
    r.rank = next().getInt64();
    r.pvpScore = next().getInt64();
    r.onlineGames = next().getInt64();
    r.localGames = next().getInt64();
    r.lastLogin = next().getInt64();
    return r;
}

void bindRecord(SQLite::Statement& q, const PlayerRecord& r) {
    int i = 0;
    q.bind(++i, r.id);
    q.bind(++i, r.name);
    q.bind(++i, static_cast<std::int64_t>(r.saveVersion));
    q.bind(++i, static_cast<std::int64_t>(r.coins));
    q.bind(++i, static_cast<std::int64_t>(r.crystals));
    q.bind(++i, static_cast<std::int64_t>(r.bestScore));
    q.bind(++i, r.chars);
    q.bind(++i, r.pets);
    q.bind(++i, r.bannerParts);
    q.bind(++i, static_cast<int>(r.look.decoFrame));
    q.bind(++i, static_cast<int>(r.look.iconFrame));
    q.bind(++i, static_cast<int>(r.look.outerFrame));
    q.bind(++i, static_cast<int>(r.look.holderId));
    q.bind(++i, static_cast<std::int64_t>(r.look.bgColor));
    q.bind(++i, static_cast<std::int64_t>(r.look.bgDecoColor));
    q.bind(++i, static_cast<std::int64_t>(r.look.iconColor));
    q.bind(++i, static_cast<std::int64_t>(r.look.outerColor));
    q.bind(++i, static_cast<std::int64_t>(r.stadiumVersion));
    q.bind(++i, r.stadiumLevel);
    q.bind(++i, PlayerStore::WriteSeats(r.seats));
    q.bind(++i, static_cast<std::int64_t>(r.rank));
    q.bind(++i, static_cast<std::int64_t>(r.pvpScore));
    q.bind(++i, static_cast<std::int64_t>(r.onlineGames));
    q.bind(++i, static_cast<std::int64_t>(r.localGames));
    q.bind(++i, static_cast<std::int64_t>(r.lastLogin));
}

/// A prepared statement made ready for its next use, whatever the last one left behind.
SQLite::Statement& fresh(SQLite::Statement& q) {
    q.reset();
    q.clearBindings();
    return q;
}

} // namespace

struct PlayerStore::Statements {
    explicit Statements(SQLite::Database& db)
        : load(db, "SELECT " + columnList() + " FROM players WHERE id = ?"),
          scores(db, "SELECT rank, pvp_score, best_score FROM players WHERE id = ?"),
          save(db, upsertSql()),
          saveBattle(db,
                     "INSERT OR REPLACE INTO battles (id, mode, first_id, second_id, "
                     "winner_id, targets, started_at, ended_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
          loadBattle(db, "SELECT id, mode, first_id, second_id, winner_id, targets, started_at, "
                         "ended_at FROM battles WHERE id = ?"),
          lastBattle(db, "SELECT COALESCE(MAX(id), 0) FROM battles"), begin(db, "BEGIN IMMEDIATE"),
          commit(db, "COMMIT"), rows{SQLite::Statement(db, rowsSql(Table::Rank)),
                                     SQLite::Statement(db, rowsSql(Table::PvpScore)),
                                     SQLite::Statement(db, rowsSql(Table::BestScore))} {}

    static std::string rowsSql(Table table) {
        // The column name comes from a fixed list, never from a request.
        const std::string column = tableColumn(table);
        return "SELECT name, " + column + " FROM players ORDER BY " + column +
               " DESC, id ASC LIMIT ? OFFSET ?";
    }

    SQLite::Statement load;
    SQLite::Statement scores;
    SQLite::Statement save;
    SQLite::Statement saveBattle;
    SQLite::Statement loadBattle;
    SQLite::Statement lastBattle;
    SQLite::Statement begin;
    SQLite::Statement commit;
    std::array<SQLite::Statement, 3> rows;
};

PlayerStore::PlayerStore() = default;
PlayerStore::~PlayerStore() {
    m_statements.reset();
    m_db.reset();
}

bool PlayerStore::Ready() {
    m_failed = !m_statements;
    if (m_failed) {
        m_lastError = "the store is not open";
    }
    return !m_failed;
}

bool PlayerStore::Fail(const std::exception& e) {
    m_failed = true;
    m_lastError = e.what();
    return false;
}

bool PlayerStore::Open(const std::string& path, std::string& error) {
    m_statements.reset();
    m_db.reset();
    if (path != ":memory:" && !m_lock.Acquire(path, error)) {
        return false;
    }
    const auto failed = [&](const std::string& why) {
        error = "the store " + path + ": " + why;
        m_statements.reset();
        m_db.reset();
        m_lock.Release();
        return false;
    };
    try {
        m_db =
            std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        m_db->setBusyTimeout(BUSY_TIMEOUT_MS);
        m_db->exec("PRAGMA journal_mode=WAL");
        // Commits reach the system at once (a killed server loses none) and the disk at the
        // next `Sync`, so a loop turn does not wait for the disk.
        m_db->exec("PRAGMA synchronous=NORMAL");
        const std::string check = m_db->execAndGet("PRAGMA quick_check").getString();
        if (check != "ok") {
            return failed("fails its integrity check: " + check);
        }
        const int version = m_db->execAndGet("PRAGMA user_version").getInt();
        if (version > SCHEMA_VERSION) {
            return failed("is of a newer schema (" + std::to_string(version) + ")");
        }
        const std::string missing = CheckColumns();
        if (version > 0 || m_db->tableExists("players")) {
            if (!missing.empty()) {
                return failed(missing);
            }
        }
        if (!Migrate(version)) {
            return failed("cannot be brought to schema version " + std::to_string(SCHEMA_VERSION) +
                          ": " + m_lastError);
        }
        const std::string after = CheckColumns();
        if (!after.empty()) {
            return failed(after);
        }
        m_statements = std::make_unique<Statements>(*m_db);
        if (!LoadIndexes()) {
            return failed("cannot be read: " + m_lastError);
        }
        return true;
    } catch (const std::exception& e) {
        return failed(std::string("cannot be opened: ") + e.what());
    }
}

bool PlayerStore::Migrate(int from) {
    for (const SchemaStep& step : kSchemaSteps) {
        if (step.version <= from) {
            continue;
        }
        try {
            SQLite::Transaction transaction(*m_db);
            m_db->exec(step.sql);
            m_db->exec("PRAGMA user_version = " + std::to_string(step.version));
            transaction.commit();
        } catch (const std::exception& e) {
            return Fail(e);
        }
    }
    return true;
}

std::string PlayerStore::CheckColumns() {
    if (!m_db->tableExists("players")) {
        return "has no players table";
    }
    std::set<std::string> present;
    SQLite::Statement info(*m_db, "PRAGMA table_info(players)");
    while (info.executeStep()) {
        present.insert(info.getColumn(1).getString());
    }
    std::string missing;
    for (const char* column : kColumns) {
        if (present.count(column) == 0) {
            missing += (missing.empty() ? "" : ", ") + std::string(column);
        }
    }
    return missing.empty() ? ""
                           : "its players table lacks the columns this server needs: " + missing;
}

bool PlayerStore::LoadIndexes() {
    try {
        for (ScoreIndex& index : m_indexes) {
            index.Clear();
        }
        SQLite::Statement all(*m_db, "SELECT rank, pvp_score, best_score FROM players");
        while (all.executeStep()) {
            for (int i = 0; i < 3; ++i) {
                m_indexes[static_cast<std::size_t>(i)].Append(all.getColumn(i).getInt64());
            }
        }
        for (ScoreIndex& index : m_indexes) {
            index.Sort();
        }
        return true;
    } catch (const std::exception& e) {
        return Fail(e);
    }
}

std::optional<PlayerRecord> PlayerStore::Load(const std::string& id) {
    if (!Ready()) {
        return std::nullopt;
    }
    try {
        SQLite::Statement& q = fresh(m_statements->load);
        q.bind(1, id);
        if (!q.executeStep()) {
            return std::nullopt;
        }
        PlayerRecord record = readRecord(q);
        q.reset();
        return record;
    } catch (const std::exception& e) {
        Fail(e);
        return std::nullopt;
    }
}

bool PlayerStore::Save(const PlayerRecord& r) {
    if (!Ready()) {
        return false;
    }
    try {
        SQLite::Statement& before = fresh(m_statements->scores);
        before.bind(1, r.id);
        std::optional<std::array<std::int64_t, 3>> old;
        if (before.executeStep()) {
            old = {before.getColumn(0).getInt64(), before.getColumn(1).getInt64(),
                   before.getColumn(2).getInt64()};
        }
        before.reset();
        SQLite::Statement& q = fresh(m_statements->save);
        bindRecord(q, r);
        q.exec();
        const std::array<std::int64_t, 3> now = {r.rank, r.pvpScore, r.bestScore};
        for (std::size_t i = 0; i < 3; ++i) {
            if (old) {
                m_indexes[i].Replace((*old)[i], now[i]);
            } else {
                m_indexes[i].Insert(now[i]);
            }
        }
        return true;
    } catch (const std::exception& e) {
        return Fail(e);
    }
}

bool PlayerStore::SaveBattle(const BattleRecord& battle) {
    if (!Ready()) {
        return false;
    }
    try {
        SQLite::Statement& q = fresh(m_statements->saveBattle);
        int i = 0;
        q.bind(++i, battle.id);
        q.bind(++i, battle.mode);
        q.bind(++i, battle.first);
        q.bind(++i, battle.second);
        q.bind(++i, battle.winner);
        q.bind(++i, battle.targets);
        q.bind(++i, static_cast<std::int64_t>(battle.startedAt));
        q.bind(++i, static_cast<std::int64_t>(battle.endedAt));
        q.exec();
        return true;
    } catch (const std::exception& e) {
        return Fail(e);
    }
}

std::optional<BattleRecord> PlayerStore::LoadBattle(std::int32_t id) {
    if (!Ready()) {
        return std::nullopt;
    }
    try {
        SQLite::Statement& q = fresh(m_statements->loadBattle);
        q.bind(1, id);
        if (!q.executeStep()) {
            return std::nullopt;
        }
        BattleRecord battle;
        int i = 0;
        battle.id = q.getColumn(i++).getInt();
        battle.mode = q.getColumn(i++).getInt();
        battle.first = q.getColumn(i++).getString();
        battle.second = q.getColumn(i++).getString();
        battle.winner = q.getColumn(i++).getString();
        battle.targets = q.getColumn(i++).getInt();
        battle.startedAt = q.getColumn(i++).getInt64();
        battle.endedAt = q.getColumn(i++).getInt64();
        q.reset();
        return battle;
    } catch (const std::exception& e) {
        Fail(e);
        return std::nullopt;
    }
}

std::int32_t PlayerStore::LastBattleId() {
    if (!Ready()) {
        return 0;
    }
    try {
        SQLite::Statement& q = fresh(m_statements->lastBattle);
        q.executeStep();
        const std::int64_t last = q.getColumn(0).getInt64();
        q.reset();
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(last, 0, INT32_MAX));
    } catch (const std::exception& e) {
        Fail(e);
        return 0;
    }
}

bool PlayerStore::Begin() {
    return m_statements && Run(m_statements->begin);
}

bool PlayerStore::Commit() {
    return m_statements && Run(m_statements->commit);
}

bool PlayerStore::Sync() {
    if (!m_statements) {
        return false;
    }
    m_failed = false;
    try {
        // A checkpoint syncs the log first, then moves it into the store and syncs that.
        const int busy = m_db->execAndGet("PRAGMA wal_checkpoint(PASSIVE)").getInt();
        if (busy != 0) {
            m_failed = true;
            m_lastError = "the store's log could not be checkpointed: the store is busy";
        }
        return busy == 0;
    } catch (const std::exception& e) {
        return Fail(e);
    }
}

bool PlayerStore::Run(SQLite::Statement& statement) {
    m_failed = false;
    try {
        fresh(statement).exec();
        return true;
    } catch (const std::exception& e) {
        return Fail(e);
    }
}

void PlayerStore::Rollback() {
    try {
        if (m_db && sqlite3_get_autocommit(m_db->getHandle()) == 0) {
            m_db->exec("ROLLBACK");
        }
    } catch (const std::exception&) {
        // Nothing was open, or the failed statement already ended it.
    }
    // The saves of the dropped transaction moved the in-memory positions: read them again.
    LoadIndexes();
}

std::vector<PlayerStore::TableRow> PlayerStore::Rows(Table table, int first, int count) {
    m_failed = false;
    std::vector<TableRow> rows;
    if (!m_statements) {
        return rows;
    }
    try {
        SQLite::Statement& q = fresh(m_statements->rows[static_cast<std::size_t>(table) - 1]);
        q.bind(1, count);
        q.bind(2, first);
        while (q.executeStep()) {
            rows.push_back({q.getColumn(0).getString(), q.getColumn(1).getInt64()});
        }
    } catch (const std::exception& e) {
        Fail(e);
    }
    return rows;
}

std::int64_t PlayerStore::Position(Table table, std::int64_t value) const {
    return 1 +
           static_cast<std::int64_t>(m_indexes[static_cast<std::size_t>(table) - 1].Above(value));
}

std::string PlayerStore::WriteSeats(const std::vector<SeatEntry>& seats) {
    std::string text;
    for (const SeatEntry& seat : seats) {
        for (int n : {seat.kind, seat.x, seat.y}) {
            if (!text.empty()) {
                text += ',';
            }
            text += std::to_string(n);
        }
    }
    return text;
}

std::vector<SeatEntry> PlayerStore::ReadSeats(const std::string& text) {
    std::vector<int> numbers;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        int n = 0;
        std::from_chars(text.data() + start, text.data() + end, n);
        numbers.push_back(n);
        start = end + 1;
    }
    std::vector<SeatEntry> seats;
    for (std::size_t i = 0; i + 2 < numbers.size(); i += 3) {
        seats.push_back({numbers[i], numbers[i + 1], numbers[i + 2]});
    }
    return seats;
}
