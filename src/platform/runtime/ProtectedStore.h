#pragma once

#include <memory>
#include <optional>
#include <string>

namespace fc::inline runtime {

/// Keeps the few texts that log a player in, out of reach of other users. Entries belong to one storage folder and
/// one server, so a login code is never offered to a server that did not issue it.
class ProtectedStore {
public:
    /// `server` is any text that tells servers apart.
    explicit ProtectedStore(std::string server) : server_(std::move(server)) {}
    virtual ~ProtectedStore() = default;

    /// Nothing when there is no such entry, or when it was tampered with.
    virtual std::optional<std::string> get(const std::string& name) = 0;
    /// These two throw std::runtime_error when the change could not be stored.
    virtual void set(const std::string& name, const std::string& secret) = 0;
    virtual void remove(const std::string& name) = 0;

    /// The process's store: a SealedFileStore for an unnamed server, until another is installed.
    static ProtectedStore& installed();
    static void install(std::unique_ptr<ProtectedStore> store);

protected:
    const std::string& server() const { return server_; }

private:
    std::string server_;
};

} // namespace fc::inline runtime
