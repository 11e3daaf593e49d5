/*
 * Keeps each secret in the desktop's keyring through libsecret, and in the sealed files of the
 * base class when that fails. Every operation goes through ask(), which builds the attributes that
 * identify the entry, runs the libsecret call and records in answers_ whether it succeeded. After
 * the first failure, all later calls on this object use the files alone.
 */
#include "platform/desktop/KeyringStore.h"

#include <libsecret/secret.h>

namespace fc::desktop {
namespace {

const SecretSchema schema = {"footballclub.Login",
                             SECRET_SCHEMA_NONE,
                             {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING},
                              {"server", SECRET_SCHEMA_ATTRIBUTE_STRING},
                              {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

} // namespace

template <class Call>
bool KeyringStore::ask(const std::string& name, Call call)
{
    if (!answers_)
        return false;
    // The folder is part of the entry's identity, so two storage folders keep separate logins.
    // Made absolute and normal, it gives the same entry whatever directory the program starts in.
    const std::string folder = std::filesystem::absolute(Files::storageFolder()).lexically_normal();
    GHashTable* attributes = secret_attributes_build(&schema, "folder", folder.c_str(), "server", server().c_str(),
                                                     "name", name.c_str(), nullptr);
    // The keyring takes only UTF-8, which a folder's name need not be.
    if (!attributes)
        return answers_ = false;

    GError* error = nullptr;
    call(attributes, &error);
    // Only an error counts as no answer. A lookup that finds nothing sets none, so the keyring
    // stays in use.
    answers_ = error == nullptr;
    g_clear_error(&error);
    g_hash_table_unref(attributes);
    return answers_;
}

std::optional<std::string> KeyringStore::get(const std::string& name)
{
    std::optional<std::string> secret;
    ask(name, [&](GHashTable* attributes, GError** error) {
        if (gchar* found = secret_password_lookupv_sync(&schema, attributes, nullptr, error)) {
            secret = found;
            secret_password_free(found);
        }
    });
    // The files are read also when the keyring answered but has no such entry, as the secret may
    // have been stored while it was failing.
    return secret ? secret : SealedFileStore::get(name);
}

void KeyringStore::set(const std::string& name, const std::string& secret)
{
    const bool stored = ask(name, [&](GHashTable* attributes, GError** error) {
        const std::string label = "Football Club (" + name + ")";
        secret_password_storev_sync(&schema, attributes, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                    nullptr, error);
    });
    // The sealed copy goes once the keyring has the secret; otherwise get() could later bring back
    // an outdated one.
    if (stored)
        SealedFileStore::remove(name);
    else
        SealedFileStore::set(name, secret);
}

void KeyringStore::remove(const std::string& name)
{
    ask(name, [](GHashTable* attributes, GError** error) {
        secret_password_clearv_sync(&schema, attributes, nullptr, error);
    });
    SealedFileStore::remove(name);
}

} // namespace fc::desktop
