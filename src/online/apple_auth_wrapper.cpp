/*
 * Signs the player in with Apple and then, with the token received, in to the cloud backend.
 * initialize sets a process-wide flag, without which a login is refused and update does nothing.
 * Each login makes a fresh nonce, whose two forms go to the two services.
 */
#include "online/apple_auth_wrapper.h"

#include "app/cloud_backend.h"
#include "common/debug.h"
#include "services/as_reply.h"
#include "services/crypto.h"
#include "services/services.h"
#include "services/sign_in.h"

#include <stdexcept>
#include <utility>

namespace velmora {

namespace {

constexpr int nonce_length = 32;
constexpr std::size_t random_batch_size = 16;
constexpr std::string_view nonce_characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";

struct wrapper_state {
    bool initialized = false;
};

// The detailed reason goes to the log only; the caller gets one general message.
services::failure refuse_token(std::string const& reason)
{
    debug::error("Sign-in with Apple error. Message: " + reason);
    return {"Retrieving Apple Id Token failed."};
}

engine::task<services::result<>> sign_in_with_apple()
{
    if (!apple_auth_wrapper::is_valid())
        co_return refuse_token("not initialized");

    // Apple receives the hash and the backend the raw nonce, so that the backend can hash it and
    // compare the result with the one in the token. Swapping the two would break that match.
    auto const raw_nonce = apple_auth_wrapper::generate_random_string(nonce_length);
    auto const apple_id = co_await services::get().sign_in().request_apple_id(
        apple_auth_wrapper::generate_SHA256_nonce_from_raw_nonce(raw_nonce));
    if (!apple_id.ok())
        co_return refuse_token(apple_id.error());
    debug::log("Sign-in with Apple successfully done.");

    auto const signed_in = co_await cloud_backend::sign_in_with_apple_async(
        {apple_id.value().id_token, apple_id.value().authorization_code}, raw_nonce);
    if (!signed_in.ok()) {
        debug::error("Sign-in with Apple error. Message:" + signed_in.error());
        co_return services::failure{"The backend authentication failed."};
    }
    co_return {};
}

} // namespace

void apple_auth_wrapper::initialize()
{
    engine::process_wide<wrapper_state>().initialized = true;
}

bool apple_auth_wrapper::is_valid()
{
    return engine::process_wide<wrapper_state>().initialized;
}

void apple_auth_wrapper::update()
{
    if (is_valid())
        services::get().sign_in().update_apple_requests();
}

services::reply<> apple_auth_wrapper::login_and_backend_auth_async()
{
    return services::as_reply(sign_in_with_apple());
}

std::string apple_auth_wrapper::generate_random_string(int length)
{
    if (length <= 0)
        throw std::invalid_argument("Expected nonce to have positive length");
    std::string nonce;
    // Bytes that are no index into the 64 characters are dropped rather than wrapped round, which
    // keeps the characters equally likely whatever their number. About a quarter of the byte
    // values pass, some 4 of a batch of 16, so 32 characters take about 8 batches.
    while (std::cmp_less(nonce.size(), length)) {
        for (unsigned char const value : services::crypto::random_bytes(random_batch_size)) {
            if (value < nonce_characters.size())
                nonce += nonce_characters[value];
        }
    }
    // The last batch may overshoot: 30 characters plus 4 make 34, cut here to 32.
    nonce.resize(length);
    return nonce;
}

std::string apple_auth_wrapper::generate_SHA256_nonce_from_raw_nonce(std::string const& raw)
{
    return services::crypto::sha256_hex(raw);
}

} // namespace velmora
