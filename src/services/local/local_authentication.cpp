/*
 * Keeps accounts as rows of a table and the signed-in user in memory, with that user's id also
 * filed for the device so that the next launch can restore it. Each way of signing in only
 * supplies a function that finds or creates an account id; sign_in_as runs it inside the request,
 * loads the account and makes it the current user. A refusal is thrown out of that function, so
 * the user who was signed in before stays.
 */
#include "services/local/local_authentication.h"

#include "engine/ascii.h"
#include "engine/log.h"
#include "services/crypto.h"
#include "services/local/database.h"
#include "services/local/device_state.h"
#include "services/local/local_sign_in.h"
#include "services/local/switchboard.h"

#include <algorithm>
#include <stdexcept>

namespace services {

namespace {

using needs = switchboard::needs;

constexpr char current_user_key[] = "current_user";
constexpr std::size_t id_bytes = 14;
// Counted in bytes, not characters.
constexpr std::size_t shortest_password = 6;

// The game tells failures apart by these phrases.
constexpr char email_missing[] = "An email address must be provided.";
constexpr char email_malformed[] = "The email address is badly formatted.";
constexpr char email_taken[] = "The email address is already in use by another account.";
constexpr char password_missing[] = "A password must be provided.";
// Used for a password that does not match and also, at sign-up, for one that is too short.
constexpr char password_wrong[] = "The given password is invalid.";
constexpr char user_missing[] = "There is no user record corresponding to this identifier.";

void require(bool condition, char const* refusal)
{
    if (!condition)
        throw std::runtime_error(refusal);
}

// The address in the form in which it is stored.
std::string checked_email(std::string email)
{
    require(!email.empty(), email_missing);
    auto const at = email.find('@');
    auto const dot = email.rfind('.');
    require(at > 0 && std::ranges::count(email, '@') == 1 && dot != std::string::npos && dot > at + 1
            && dot + 1 < email.size(),
        email_malformed);
    return engine::ascii_lower(std::move(email));
}

} // namespace

local_authentication::local_authentication(
    switchboard& calls, database const& storage, device_state const& device, local_sign_in& chooser)
    : m_calls(calls)
    , m_database(storage)
    , m_device(device)
    , m_chooser(chooser)
{
    try {
        // After a sign-out the filed id is empty and matches no account, so nobody is signed in.
        // The member is set directly because the id is already on file.
        if (auto const id = m_device.get(current_user_key))
            m_user = load(*id);
    } catch (std::runtime_error const& error) {
        engine::log::error(error.what());
    }
}

reply<user> local_authentication::sign_in_anonymously()
{
    // An answer that comes late must not replace an account that was connected meanwhile.
    return sign_in_as("auth.sign_in_anonymously", [this] { return m_user ? m_user->id : create("", "", "", ""); });
}

reply<user> local_authentication::sign_in_with_credential(credential proof)
{
    return sign_in_as("auth.sign_in_with_credential", [this, proof = std::move(proof)] {
        auto const account = m_chooser.redeem(proof);
        require(account.has_value(), "The credential is malformed or has expired.");
        // The provider is part of the lookup: the same address from two providers gives two
        // accounts. The first sign-in creates the account and later ones find it.
        auto const id = find_id(proof.provider_id, account->email);
        return id ? *id : create(proof.provider_id, account->email, account->name, "");
    });
}

reply<user> local_authentication::sign_in_with_email(std::string email, std::string password)
{
    return sign_in_as("auth.sign_in_with_email", [=, this] {
        auto const address = checked_email(email);
        require(!password.empty(), password_missing);
        // An unknown address is refused here, with its own phrase, before the password is looked
        // at.
        auto id = existing_email_account(address);
        auto const hash = m_database.value("SELECT password_hash FROM accounts WHERE id = ?", {id});
        require(hash && crypto::matches_password_hash(password, *hash), password_wrong);
        return id;
    });
}

reply<user> local_authentication::sign_up_with_email(std::string email, std::string password)
{
    return sign_in_as("auth.sign_up_with_email", [=, this] {
        auto const address = checked_email(email);
        require(!password.empty(), password_missing);
        require(password.size() >= shortest_password, password_wrong);
        require(!find_id(password_provider_id, address), email_taken);
        return create(password_provider_id, address, "", crypto::hash_password(password));
    });
}

reply<> local_authentication::send_password_reset(std::string email)
{
    return m_calls.request<>({"auth.send_password_reset", email}, needs::network, [=, this] {
        // Called only for its refusals; the id it returns is not needed.
        existing_email_account(checked_email(email));
        engine::log::info("Local accounts: the password reset was accepted, but no mail leaves this machine");
        return result<>();
    });
}

reply<> local_authentication::delete_current_user()
{
    // The id is taken when the request is made, so the account deleted is the one that was signed
    // in then, even if the answer comes late.
    return m_calls.request<>({"auth.delete_current_user", caller()}, needs::network, [this, id = caller()] {
        require(!id.empty(), "No user is signed in.");
        m_database.run("DELETE FROM accounts WHERE id = ?", {id});
        // Someone else may have signed in while the request was under way; that user stays.
        if (caller() == id)
            set_user(std::nullopt);
        return result<>();
    });
}

void local_authentication::sign_out()
{
    // Recorded first, since the id is gone once the user is cleared.
    m_calls.record({"auth.sign_out", caller()});
    set_user(std::nullopt);
}

void local_authentication::check_access(std::string const& caller, std::string const& owner) const
{
    // The account is looked up again because another game sharing the database may have deleted it
    // while this one still holds the user. With nobody signed in the caller is empty, and the
    // lookup refuses that too.
    require(caller == owner && load(caller), "Missing or insufficient permissions.");
}

reply<user> local_authentication::sign_in_as(std::string operation, std::function<std::string()> const& find_account_id)
{
    // The function is captured by copy, as the reference may be gone by the time the request runs.
    return m_calls.request<user>({std::move(operation)}, needs::network, [=, this] {
        auto const found = load(find_account_id());
        require(found.has_value(), user_missing);
        set_user(found);
        return *found;
    });
}

std::optional<user> local_authentication::load(std::string const& id) const
{
    // The cells below are read by position, so they must follow the order of these columns. A
    // missing account gives nullopt, whereas a failed statement throws.
    auto const rows = m_database.run("SELECT email, display_name, provider FROM accounts WHERE id = ?", {id});
    if (rows.empty())
        return std::nullopt;
    auto const& cells = rows.front();
    user found{.id = id, .email = cells[0], .display_name = cells[1]};
    // Anonymous accounts are stored with an empty provider and so list none.
    if (!cells[2].empty())
        found.provider_ids.push_back(cells[2]);
    return found;
}

std::optional<std::string> local_authentication::find_id(std::string const& provider_id, std::string const& email) const
{
    return m_database.value("SELECT id FROM accounts WHERE provider = ? AND email = ?", {provider_id, email});
}

std::string local_authentication::existing_email_account(std::string const& email) const
{
    auto const id = find_id(password_provider_id, email);
    require(id.has_value(), user_missing);
    return *id;
}

std::string local_authentication::create(std::string const& provider_id, std::string const& email,
    std::string const& display_name, std::string const& password_hash) const
{
    auto id = crypto::random_hex(id_bytes);
    // The values go in by position and must follow the column order of the table.
    m_database.run("INSERT INTO accounts VALUES(?, ?, ?, ?, ?)", {id, provider_id, email, display_name, password_hash});
    return id;
}

void local_authentication::set_user(std::optional<user> signed_in)
{
    m_user = std::move(signed_in);
    // Must come after the assignment, because caller() reads the new user; signed out, it files an
    // empty id. If the write fails, the user is still signed in but is not remembered at the next
    // launch.
    m_device.set(current_user_key, caller());
}

} // namespace services
