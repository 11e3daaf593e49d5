#include "server/core/Database.h"

#include "platform/runtime/FileLock.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <map>
#include <system_error>

namespace fc::server {

namespace {

constexpr int schemaVersion = 1;
constexpr int busyTimeoutMs = 5000;

constexpr const char* schema = R"(
    CREATE TABLE documents (kind TEXT, id INTEGER, grp INTEGER, ord REAL, body TEXT, PRIMARY KEY (kind, id));
    CREATE INDEX places ON documents (kind, grp, ord, id);
    CREATE TABLE entries (kind TEXT, name TEXT, value TEXT, PRIMARY KEY (kind, name));
)";

/// A new world is made whole beside its place and only then moved there. A file of that name that holds no world is
/// therefore one that lost it (emptied, or copied without its log), and never taken for a new one.
void create(const std::filesystem::path& file)
{
    std::filesystem::path part = file;
    part += ".new";
    std::filesystem::remove(part);
    {
        SQLite::Database sqlite(part.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // It will hold the store's signing key. The log beside it takes the same permissions.
        std::error_code ignored;
        permissions(part, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
        sqlite.exec(fmt::format("BEGIN; {} PRAGMA user_version = {}; COMMIT", schema, schemaVersion));
    }
    std::filesystem::rename(part, file);
}

/// Thrown inside the connection, and completed with the file's name on the way out.
struct Refusal : std::runtime_error {
    Refusal(UnusableWorld::Reason reason, const std::string& why) : std::runtime_error(why), reason(reason) {}
    UnusableWorld::Reason reason;
};

/// Keeps other servers off the world while the connection lives. Each keeps documents in its own cache and takes them
/// for true, so two of them on one file would write over each other's changes.
///
/// The lock is on a file of its own beside the world: SQLite's locks on the world itself are lost when any other
/// descriptor of it is closed, and the world may not exist yet. Reading the world with other tools stays possible.
FileLock lockOf(const std::filesystem::path& world)
{
    std::filesystem::path file = std::filesystem::weakly_canonical(world);
    file += ".lock";
    std::optional<FileLock> lock;
    try {
        lock = FileLock::take(file);
    } catch (const std::system_error& error) {
        throw Refusal(UnusableWorld::Reason::unopenable,
                      fmt::format("cannot make {}: {}", file.string(), error.code().message()));
    }
    if (!lock)
        throw Refusal(UnusableWorld::Reason::inUse, "another server is using it");
    return std::move(*lock);
}

/// The file's name, once a world is there.
std::string worldAt(const std::filesystem::path& file)
{
    if (!exists(file))
        create(file);
    return file.string();
}

} // namespace

struct Database::Connection {
    explicit Connection(const std::filesystem::path& file)
        : lock(lockOf(file)), sqlite(worldAt(file), SQLite::OPEN_READWRITE, busyTimeoutMs)
    {
        using Reason = UnusableWorld::Reason;
        // Closing the last connection folds the log into the file and deletes it, which would change a world that is
        // refused below: one that was cut off with its last commits still in the log keeps them there. A log that
        // only the reading below makes is empty, and goes again.
        std::filesystem::path log = file;
        log += "-wal";
        foldLogOnClose(!exists(log));
        // Reading an empty file would also delete the log beside it.
        if (std::filesystem::file_size(file) == 0)
            throw emptied();
        const int version = sqlite.execAndGet("PRAGMA user_version").getInt();
        if (version > schemaVersion)
            throw Refusal(Reason::newer, "it was written by a newer server");
        if (sqlite.execAndGet("PRAGMA quick_check(1)").getString() != "ok")
            throw Refusal(Reason::damaged, "it is damaged");
        if (sqlite.execAndGet("SELECT count(*) FROM sqlite_master").getInt() == 0)
            throw emptied();
        if (version == 0)
            throw Refusal(Reason::foreign, "it is not a world of this game");

        // With a write-ahead log, a commit survives the death of the process without waiting for the disk.
        sqlite.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        foldLogOnClose(true);
    }

    static Refusal emptied()
    {
        return {UnusableWorld::Reason::emptied, "it holds no world: restore it from a copy (with its -wal file, if it "
                                                "had one), or move it away to begin a new world"};
    }

    void foldLogOnClose(bool fold)
    {
        sqlite3_db_config(sqlite.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
    }

    /// The statement, prepared on first use, with the values bound.
    template <class... Values>
    SQLite::Statement& prepared(const char* sql, const Values&... values)
    {
        SQLite::Statement& statement = statements.try_emplace(sql, sqlite, sql).first->second;
        statement.tryReset();
        SQLite::bind(statement, values...);
        return statement;
    }

    template <class... Values>
    std::optional<std::string> firstText(const char* sql, const Values&... values)
    {
        SQLite::Statement& statement = prepared(sql, values...);
        auto text = statement.executeStep() ? std::optional(statement.getColumn(0).getString()) : std::nullopt;
        statement.reset();
        return text;
    }

    // Taken first and let go last.
    FileLock lock;
    SQLite::Database sqlite;
    std::map<const char*, SQLite::Statement> statements;
};

UnusableWorld::UnusableWorld(Reason reason, std::filesystem::path file, const std::string& why)
    : std::runtime_error(fmt::format("cannot use the database {}: {}", file.string(), why)),
      reason(reason),
      file(std::move(file))
{}

Database::Database(const std::filesystem::path& file)
try : connection_(std::make_unique<Connection>(file)) {
} catch (const Refusal& refusal) {
    throw UnusableWorld(refusal.reason, file, refusal.what());
} catch (const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    throw UnusableWorld(code == SQLITE_CORRUPT || code == SQLITE_NOTADB ? UnusableWorld::Reason::damaged
                                                                        : UnusableWorld::Reason::unopenable,
                        file, error.what());
} catch (const std::exception& error) {
    throw UnusableWorld(UnusableWorld::Reason::unopenable, file, error.what());
}

Database::~Database() = default;

void Database::transact(const std::function<void()>& work)
{
    SQLite::Transaction transaction(connection_->sqlite);
    try {
        work();
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        // A file that may grow no more, as under a limit of the system's, fails as a write rather than as a full
        // database; the system's reason for it is gone by then. Either way the server cannot save for now.
        if ((error.getErrorCode() & 0xFF) == SQLITE_FULL || error.getExtendedErrorCode() == SQLITE_IOERR_WRITE)
            throw NoRoomToSave(error.what());
        throw;
    }
}

std::optional<std::string> Database::document(const std::string& kind, Id id)
{
    return connection_->firstText("SELECT body FROM documents WHERE kind = ? AND id = ?", kind, id);
}

void Database::putDocument(const std::string& kind, Id id, Index index, const std::string& body)
{
    connection_
        ->prepared(
            "INSERT INTO documents VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO UPDATE SET grp = ?3, ord = ?4, body = ?5",
            kind, id, index.group, index.order, body)
        .exec();
}

void Database::eraseDocument(const std::string& kind, Id id)
{
    connection_->prepared("DELETE FROM documents WHERE kind = ? AND id = ?", kind, id).exec();
}

std::vector<Id> Database::select(const std::string& kind, const Query& query)
{
    auto& statement = connection_->prepared(
        query.descending
            ? "SELECT id FROM documents WHERE kind = ? AND grp = ? AND ord BETWEEN ? AND ? ORDER BY ord DESC, id DESC "
              "LIMIT ?"
            : "SELECT id FROM documents WHERE kind = ? AND grp = ? AND ord BETWEEN ? AND ? ORDER BY ord, id LIMIT ?",
        kind, query.group, query.from, query.to, query.limit);
    std::vector<Id> ids;
    while (statement.executeStep())
        ids.push_back(statement.getColumn(0).getInt());
    return ids;
}

int Database::count(const std::string& kind, const Query& query)
{
    return std::stoi(
        *connection_->firstText("SELECT count(*) FROM documents WHERE kind = ? AND grp = ? AND ord BETWEEN ? AND ?",
                                kind, query.group, query.from, query.to));
}

std::optional<std::string> Database::entry(const std::string& kind, const std::string& name)
{
    return connection_->firstText("SELECT value FROM entries WHERE kind = ? AND name = ?", kind, name);
}

void Database::putEntry(const std::string& kind, const std::string& name, const std::string& value)
{
    connection_
        ->prepared("INSERT INTO entries VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET value = ?3", kind, name, value)
        .exec();
}

void Database::eraseEntry(const std::string& kind, const std::string& name)
{
    connection_->prepared("DELETE FROM entries WHERE kind = ? AND name = ?", kind, name).exec();
}

} // namespace fc::server
