#pragma once

#include <memory>
#include <string>

struct evp_pkey_st;

namespace fc::server {

class Database;

/// The RSA key pair with which the stand-in store signs purchases. It is made on first use and kept in the database.
class SigningKey {
public:
    explicit SigningKey(Database& database);

    /// PKCS #1 v1.5 over SHA-256, in base 64.
    std::string sign(const std::string& data) const;
    bool verify(const std::string& data, const std::string& signature) const;

private:
    std::shared_ptr<evp_pkey_st> key_;
};

} // namespace fc::server
