/*
 * Lets callers await sign-in like real work: the routines let a frame pass and end without
 * contacting a service, and is_authenticated() stays false before and after.
 */
#include "app/google_play_games.h"

#include "common/debug.h"

namespace velmora {

engine::routine google_play_games::authenticate(bool /*manual_auth*/)
{
    co_await engine::next_frame();
}

engine::routine google_play_games::request_server_side_access()
{
    co_await engine::next_frame();
}

engine::routine google_play_games::authenticate_and_request_server_side_access(bool manual_auth)
{
    debug::log(format_text("is_authenticated(0):{0}", is_authenticated()));
    co_await authenticate(manual_auth);
    debug::log(format_text("is_authenticated(2):{0}", is_authenticated()));
}

} // namespace velmora
