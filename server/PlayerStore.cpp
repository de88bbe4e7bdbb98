/*
 * Keeps player records in one SQLite table and answers score-table queries from it. Open must
 * succeed first; until then m_db is null and the other calls return an empty or failed result.
 * Login creates or refreshes a row and reads it back through Load, Save overwrites an existing
 * row, and Rows and Position rank players by a chosen column. SQLite exceptions are caught in each
 * call: Open reports through its error argument, the others through m_lastError.
 */
#include "PlayerStore.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace {

// Written to the file as user_version by Open, which refuses any file carrying a higher number.
constexpr int kSchemaVersion = 1;

// The defaults repeat those of PlayerRecord and must change with them, as Login inserts only an id
// and lets these fill the rest. The colours are the same values in decimal: 16776443 is 0xFFFCFB.
// IF NOT EXISTS leaves an existing table untouched, so a column added here does not reach stores
// already made.
constexpr const char* kSchema = R"(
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
))";

// The order is a contract with readRecord, which fetches by position from id at 0 to last_login at
// 24. Insert or move a name here and the indexes there must follow.
constexpr const char* kColumns =
    "id, name, save_version, coins, crystals, best_score, chars, pets, banner_parts, deco, "
    "icon, outer, holder, bg_color, deco_color, icon_color, outer_color, stadium_version, "
    "stadium_level, seats, rank, pvp_score, online_games, local_games, last_login";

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

// Needs a statement built from kColumns that has just stepped onto a row.
PlayerRecord readRecord(SQLite::Statement& q) {
    PlayerRecord r;
    r.id = q.getColumn(0).getString();
    r.name = q.getColumn(1).getString();
    // Unsigned 32-bit values are read as 64-bit, because those above 2147483647 do not fit the int
    // that getInt returns.
    r.saveVersion = static_cast<std::uint32_t>(q.getColumn(2).getInt64());
    r.coins = q.getColumn(3).getInt64();
    r.crystals = q.getColumn(4).getInt64();
    r.bestScore = q.getColumn(5).getInt64();
    r.chars = q.getColumn(6).getString();
    r.pets = q.getColumn(7).getString();
    r.bannerParts = q.getColumn(8).getString();
    r.look.decoFrame = static_cast<std::uint8_t>(q.getColumn(9).getInt());
    r.look.iconFrame = static_cast<std::uint8_t>(q.getColumn(10).getInt());
    r.look.outerFrame = static_cast<std::uint8_t>(q.getColumn(11).getInt());
    r.look.holderId = static_cast<std::uint8_t>(q.getColumn(12).getInt());
    r.look.bgColor = static_cast<std::uint32_t>(q.getColumn(13).getInt64());
    r.look.bgDecoColor = static_cast<std::uint32_t>(q.getColumn(14).getInt64());
    r.look.iconColor = static_cast<std::uint32_t>(q.getColumn(15).getInt64());
    r.look.outerColor = static_cast<std::uint32_t>(q.getColumn(16).getInt64());
    r.stadiumVersion = static_cast<std::uint32_t>(q.getColumn(17).getInt64());
    r.stadiumLevel = q.getColumn(18).getInt();
    r.seats = q.getColumn(19).getString();
    r.rank = q.getColumn(20).getInt64();
    r.pvpScore = q.getColumn(21).getInt64();
    r.onlineGames = q.getColumn(22).getInt64();
    r.localGames = q.getColumn(23).getInt64();
    r.lastLogin = q.getColumn(24).getInt64();
    return r;
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares
// SQLite::Database, and unique_ptr needs the complete type to delete it.
PlayerStore::PlayerStore() = default;
PlayerStore::~PlayerStore() = default;

// Returns false so that a bool method can return it directly; the others call it just to record
// the message. A later success does not clear that message.
bool PlayerStore::Fail(const std::exception& e) {
    m_lastError = e.what();
    return false;
}

bool PlayerStore::Open(const std::string& path, std::string& error) {
    try {
        m_db =
            std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Set before the transaction starts, since SQLite cannot switch to WAL inside one.
        m_db->exec("PRAGMA journal_mode=WAL");
        const int version = m_db->execAndGet("PRAGMA user_version").getInt();
        // A new file reports version 0 and goes on to be set up. A file at version 2 is refused
        // before its tables are touched, and the handle is released so later calls fail cleanly.
        if (version > kSchemaVersion) {
            error = "the store " + path + " is of a newer schema (" + std::to_string(version) + ")";
            m_db.reset();
            return false;
        }
        // The table and the version number are committed together; an exception before commit
        // rolls both back.
        SQLite::Transaction transaction(*m_db);
        m_db->exec(kSchema);
        m_db->exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
        transaction.commit();
        return true;
    } catch (const std::exception& e) {
        error = "cannot open the store " + path + ": " + e.what();
        // Drops a handle that opened but failed in setup, so the null tests in the other methods
        // hold.
        m_db.reset();
        return false;
    }
}

std::optional<PlayerRecord> PlayerStore::Load(const std::string& id) {
    if (!m_db) {
        return std::nullopt;
    }
    try {
        SQLite::Statement q(*m_db,
                            std::string("SELECT ") + kColumns + " FROM players WHERE id = ?");
        q.bind(1, id);
        // No row means the id is unknown. The caller gets the same nullopt as for a failure, but
        // m_lastError is left alone.
        if (!q.executeStep()) {
            return std::nullopt;
        }
        return readRecord(q);
    } catch (const std::exception& e) {
        Fail(e);
        return std::nullopt;
    }
}

std::optional<PlayerRecord> PlayerStore::Login(const std::string& id, const std::string& name,
                                               std::int64_t onlineGames, std::int64_t localGames,
                                               std::int64_t now) {
    if (!m_db) {
        return std::nullopt;
    }
    try {
        // Insert and update succeed or fail as one, so a failed update does not leave behind a new
        // row without its name.
        SQLite::Transaction transaction(*m_db);
        // For a known id the insert is ignored and the row keeps its coins, scores and lists; for
        // a new one, all columns but id take the schema defaults.
        SQLite::Statement insert(*m_db, "INSERT OR IGNORE INTO players (id) VALUES (?)");
        insert.bind(1, id);
        insert.exec();
        SQLite::Statement update(*m_db, "UPDATE players SET name = ?, online_games = ?, "
                                        "local_games = ?, last_login = ? WHERE id = ?");
        update.bind(1, name);
        update.bind(2, static_cast<std::int64_t>(onlineGames));
        update.bind(3, static_cast<std::int64_t>(localGames));
        update.bind(4, static_cast<std::int64_t>(now));
        update.bind(5, id);
        update.exec();
        transaction.commit();
    } catch (const std::exception& e) {
        Fail(e);
        return std::nullopt;
    }
    // Read after the commit, so the record holds the values just written. If this read fails, the
    // login itself stays stored.
    return Load(id);
}

bool PlayerStore::Save(const PlayerRecord& r) {
    if (!m_db) {
        return false;
    }
    try {
        SQLite::Statement q(
            *m_db, "UPDATE players SET name = ?, save_version = ?, coins = ?, crystals = ?, "
                   "best_score = ?, chars = ?, pets = ?, banner_parts = ?, deco = ?, icon = ?, "
                   "outer = ?, holder = ?, bg_color = ?, deco_color = ?, icon_color = ?, "
                   "outer_color = ?, stadium_version = ?, stadium_level = ?, seats = ?, "
                   "rank = ?, pvp_score = ?, online_games = ?, local_games = ?, last_login = ? "
                   "WHERE id = ?");
        // SQLite numbers parameters from 1, hence the increment before each use. The binds must
        // follow the order of the SET list, with the id last for the WHERE clause.
        int i = 0;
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
        q.bind(++i, r.seats);
        q.bind(++i, static_cast<std::int64_t>(r.rank));
        q.bind(++i, static_cast<std::int64_t>(r.pvpScore));
        q.bind(++i, static_cast<std::int64_t>(r.onlineGames));
        q.bind(++i, static_cast<std::int64_t>(r.localGames));
        q.bind(++i, static_cast<std::int64_t>(r.lastLogin));
        q.bind(++i, r.id);
        // exec returns the number of rows changed. An id without a row gives 0, so Save returns
        // false and creates nothing; in that case m_lastError is not set. A row rewritten with
        // equal values still counts as 1.
        return q.exec() == 1;
    } catch (const std::exception& e) {
        return Fail(e);
    }
}

std::vector<PlayerStore::TableRow> PlayerStore::Rows(Table table, int first, int count) {
    std::vector<TableRow> rows;
    if (!m_db) {
        return rows;
    }
    try {
        // The column name comes from a fixed list, never from the request.
        const std::string column = tableColumn(table);
        // Ordering ties by id makes the order complete, so players with equal values keep their
        // places from one page to the next. With first 10 and count 5, the rows are the 11th to
        // the 15th.
        SQLite::Statement q(*m_db, "SELECT name, " + column + " FROM players ORDER BY " + column +
                                       " DESC, id ASC LIMIT ? OFFSET ?");
        q.bind(1, count);
        q.bind(2, first);
        while (q.executeStep()) {
            rows.push_back({q.getColumn(0).getString(), q.getColumn(1).getInt64()});
        }
    } catch (const std::exception& e) {
        // Rows read before the error are still returned, so a short list may also mean a failure.
        Fail(e);
    }
    return rows;
}

std::int64_t PlayerStore::Position(Table table, std::int64_t value) {
    if (!m_db) {
        return 0;
    }
    try {
        SQLite::Statement q(*m_db, std::string("SELECT COUNT(*) FROM players WHERE ") +
                                       tableColumn(table) + " > ?");
        q.bind(1, static_cast<std::int64_t>(value));
        // COUNT(*) gives one row even for an empty table, so the result of the step needs no test.
        q.executeStep();
        // Equal values share a place: with 50, 40, 40 and 30 stored, 40 gives 2 and 30 gives 4. A
        // success is at least 1, which leaves 0 to mean failure.
        return 1 + q.getColumn(0).getInt64();
    } catch (const std::exception& e) {
        Fail(e);
        return 0;
    }
}
