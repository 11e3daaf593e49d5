#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fc::server {

/// Members, teams, fixtures and all else draw from one sequence. 0 is none, and bots that live inside a league are
/// negative.
using Id = int;

/// Where a document can be found besides by its id: in a group, at a place.
struct Index {
    int group = 0;
    double order = 0;
};

/// The documents of one group within a range of places, in that order.
struct Query {
    int group = 0;
    double from = std::numeric_limits<double>::lowest();
    double to = std::numeric_limits<double>::max();
    bool descending = false;
    /// Negative for all.
    int limit = -1;
};

/// Why a file cannot be the world. what() says it in one line for the operator; the file is left as it was.
class UnusableWorld : public std::runtime_error {
public:
    enum class Reason {
        /// It cannot be read as a database, or its pages do not hold together.
        damaged,
        /// It was emptied, or copied without its log.
        emptied,
        /// A database of something else.
        foreign,
        newer,
        /// Another server has it open.
        inUse,
        /// The system would not let the server open it.
        unopenable,
    };

    UnusableWorld(Reason reason, std::filesystem::path file, const std::string& why);

    const Reason reason;
    const std::filesystem::path file;
};

/// The disk takes no more of what a change writes, which is kept not at all: it is full, or the file may grow no more.
/// It passes once the operator makes room.
class NoRoomToSave : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The world's one SQLite file. It holds documents, by kind and id, and plain entries, by kind and name.
class Database {
public:
    /// A missing file becomes a new world. Throws UnusableWorld when the file is damaged, holds no world (an emptied
    /// file), is from a newer server or is in use by another one.
    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// All that `work` writes is kept, or nothing when it throws. Throws NoRoomToSave when the disk is full.
    void transact(const std::function<void()>& work);

    std::optional<std::string> document(const std::string& kind, Id id);
    void putDocument(const std::string& kind, Id id, Index index, const std::string& body);
    void eraseDocument(const std::string& kind, Id id);
    std::vector<Id> select(const std::string& kind, const Query& query);
    int count(const std::string& kind, const Query& query);

    std::optional<std::string> entry(const std::string& kind, const std::string& name);
    void putEntry(const std::string& kind, const std::string& name, const std::string& value);
    void eraseEntry(const std::string& kind, const std::string& name);

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

} // namespace fc::server
