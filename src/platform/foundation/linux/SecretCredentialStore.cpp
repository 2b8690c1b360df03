#include "platform/foundation/linux/SecretCredentialStore.h"

#include "platform/foundation/Log.h"

#include <libsecret/secret.h>

namespace platform {

namespace {

const SecretSchema* schema() {
    static const SecretSchema s = {"org.sorvane.Password",
                                   SECRET_SCHEMA_NONE,
                                   {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                   0,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr};
    return &s;
}

std::string takeMessage(GError* error) {
    std::string text = error && error->message ? error->message : "unknown error";
    if (error) g_error_free(error);
    return text;
}

} // namespace

SecretCredentialStore::SecretCredentialStore(std::string application)
    : application_(std::move(application)) {}

void SecretCredentialStore::reportUnavailable(const std::string& why) {
    if (reported_) return;
    reported_ = true;
    Log::write("no keyring available (" + why + "); the sign-in password will not be remembered");
}

std::optional<std::string> SecretCredentialStore::find(const std::string& account) {
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(schema(), nullptr, &error, "application",
                                                application_.c_str(), "account", account.c_str(), nullptr);
    if (error) {
        reportUnavailable(takeMessage(error));
        return std::nullopt;
    }
    if (!secret) return std::nullopt;
    std::string value(secret);
    secret_password_free(secret);
    return value;
}

bool SecretCredentialStore::store(const std::string& account, const std::string& secret) {
    GError* error = nullptr;
    const std::string label = application_ + " sign-in password";
    const gboolean ok = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                   secret.c_str(), nullptr, &error, "application",
                                                   application_.c_str(), "account", account.c_str(), nullptr);
    if (error) {
        reportUnavailable(takeMessage(error));
        return false;
    }
    return ok != FALSE;
}

bool SecretCredentialStore::remove(const std::string& account) {
    GError* error = nullptr;
    secret_password_clear_sync(schema(), nullptr, &error, "application", application_.c_str(), "account",
                               account.c_str(), nullptr);
    if (error) {
        reportUnavailable(takeMessage(error));
        return false;
    }
    return true;
}

} // namespace platform
