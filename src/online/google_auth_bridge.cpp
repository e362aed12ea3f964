/*
 * Forwards sign-in calls to the sign-in service behind a process-wide flag. Until `initialize`
 * sets it, starting a sign-in is ignored and the queries read a default-constructed state.
 */
#include "online/google_auth_bridge.h"

#include "engine/lifetime.h"
#include "services/services.h"
#include "services/sign_in.h"

namespace velmora {

namespace {

struct bridge_state {
    bool initialized = false;
};

// Every getter polls anew, so two getters called one after the other may describe different
// moments of the sign-in.
services::sign_in::state poll()
{
    return google_auth_bridge::is_valid() ? services::get().sign_in().poll() : services::sign_in::state();
}

} // namespace

void google_auth_bridge::initialize()
{
    engine::process_wide<bridge_state>().initialized = true;
}

bool google_auth_bridge::is_valid()
{
    return engine::process_wide<bridge_state>().initialized;
}

void google_auth_bridge::start_sign_in(std::string const& web_client_id)
{
    if (is_valid())
        services::get().sign_in().start(web_client_id);
}

bool google_auth_bridge::is_signing_in()
{
    return poll().running;
}

bool google_auth_bridge::is_signed_in_successfully()
{
    return poll().succeeded;
}

std::string google_auth_bridge::get_token()
{
    return poll().token;
}

std::string google_auth_bridge::get_error()
{
    return poll().error;
}

} // namespace velmora
