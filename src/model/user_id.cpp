/*
 * Takes the backend's current user, or signs in anonymously when there is none, then stores the id
 * and hands it to analytics. After a failed sign-in the members keep their earlier values.
 */
#include "model/user_id.h"

#include "common/debug.h"
#include "services/analytics.h"
#include "services/authentication.h"
#include "services/services.h"

namespace velmora {

engine::routine user_id::request_anonymous_backend_user_id()
{
    auto user = services::get().auth().current_user();
    if (!user) {
        auto const signed_in = co_await services::get().auth().sign_in_anonymously();
        if (signed_in.ok())
            user = signed_in.value();
        else
            debug::error("Anonymous sign-in failed: " + signed_in.error());
    }
    if (user) {
        m_value = user->id;
        m_type = type::anonymous;
        debug::log("user id: " + m_value);
        services::get().analytics().set_user_id(m_value);
    }
    // Reached on failure too, so the routine takes at least a frame either way.
    co_await engine::next_frame();
}

} // namespace velmora
