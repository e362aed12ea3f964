/*
 * Turns an account picked on a sheet into a random token, and the token back into the account.
 * Both providers go through choose, which shows the sheet if the switchboard reports no problem
 * and records a grant for the pick. Google's result is left in m_state for polling, while Apple's
 * is returned as a reply.
 */
#include "services/local/local_sign_in.h"

#include "services/crypto.h"
#include "services/local/switchboard.h"

namespace services {

namespace {

constexpr std::size_t token_bytes = 32;

std::vector<device_account> device_accounts()
{
    return {{"Nova", "nova@velmora.example"}, {"Orion", "orion@velmora.example"}};
}

} // namespace

void local_sign_in::start(std::string const& /*web_client_id*/)
{
    if (m_state.running)
        return;
    // Clears the last token or error, and comes before choose so that the answer has the final
    // word on the state.
    m_state = {.running = true};
    choose("sign_in.start", google_provider_id, "").then(guard([this](result<credential> const& chosen) {
        m_state
            = chosen.ok() ? state{.succeeded = true, .token = chosen.value().id_token} : state{.error = chosen.error()};
    }));
}

reply<credential> local_sign_in::request_apple_id(std::string hashed_nonce)
{
    return choose("sign_in.request_apple_id", apple_provider_id, hashed_nonce);
}

void local_sign_in::update_apple_requests()
{
    m_calls.record({"sign_in.update_apple_requests"});
}

std::optional<device_account> local_sign_in::redeem(credential const& proof)
{
    // Taking the grant out before the checks spends the token even when the provider or the nonce
    // turns out wrong.
    auto const entry = m_grants.extract(proof.id_token);
    if (entry.empty() || entry.mapped().provider_id != proof.provider_id)
        return std::nullopt;
    auto const& hashed_nonce = entry.mapped().hashed_nonce;
    // The request brought the hash and the credential brings the raw nonce, so the two match after
    // hashing. Google grants have an empty hash and skip this check.
    if (!hashed_nonce.empty() && hashed_nonce != crypto::sha256_hex(proof.raw_nonce))
        return std::nullopt;
    return entry.mapped().account;
}

reply<credential> local_sign_in::choose(
    std::string operation, std::string const& provider_id, std::string const& hashed_nonce)
{
    reply<credential> pending;
    auto on_choice = guard([=, this](std::optional<device_account> const& account) {
        if (account)
            pending.complete(issue({provider_id, hashed_nonce, *account}));
        else
            pending.complete(failure{"The sign-in was cancelled."});
    });
    m_calls.dispatch({std::move(operation)}, switchboard::needs::network, [=, this](auto const& problem) {
        if (problem)
            pending.complete(*problem);
        else
            m_sheets.choose_account(device_accounts()).then(on_choice);
    });
    return pending;
}

credential local_sign_in::issue(grant granted)
{
    credential proof{.provider_id = granted.provider_id, .id_token = crypto::random_hex(token_bytes)};
    m_grants[proof.id_token] = std::move(granted);
    return proof;
}

} // namespace services
