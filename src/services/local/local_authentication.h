#pragma once

#include "services/authentication.h"

namespace services {

class database;
class device_state;
class local_sign_in;
class switchboard;

// Accounts in the local database. Ids are random and all of one length, so none is part of another; passwords are
// kept only as salted slow hashes.
class local_authentication : public authentication {
public:
    local_authentication(
        switchboard& calls, database const& storage, device_state const& device, local_sign_in& chooser);

    std::optional<user> current_user() const override { return m_user; }

    reply<user> sign_in_anonymously() override;
    reply<user> sign_in_with_credential(credential proof) override;
    reply<user> sign_in_with_email(std::string email, std::string password) override;
    reply<user> sign_up_with_email(std::string email, std::string password) override;
    reply<> send_password_reset(std::string email) override;
    reply<> delete_current_user() override;
    void sign_out() override;

    // The id under which requests are made now; empty when nobody is signed in.
    std::string caller() const { return m_user ? m_user->id : ""; }
    // The databases' access rule: throws unless the caller is the owner and the account still exists.
    void check_access(std::string const& caller, std::string const& owner) const;

private:
    reply<user> sign_in_as(std::string operation, std::function<std::string()> const& find_account_id);
    std::optional<user> load(std::string const& id) const;
    std::optional<std::string> find_id(std::string const& provider_id, std::string const& email) const;
    std::string existing_email_account(std::string const& email) const;
    std::string create(std::string const& provider_id, std::string const& email, std::string const& display_name,
        std::string const& password_hash) const;
    void set_user(std::optional<user> signed_in);

    switchboard& m_calls;
    database const& m_database;
    device_state const& m_device;
    local_sign_in& m_chooser;
    std::optional<user> m_user;
};

} // namespace services
