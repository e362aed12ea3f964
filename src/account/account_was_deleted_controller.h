#pragma once

#include "app/restart_app_required_controller.h"

namespace velmora {

// Tells the player that the account is gone. Saving is off by then, so its only button quits the game.
class account_was_deleted_controller : public restart_app_required_controller {
public:
    static constexpr auto layout = "account/account_was_deleted_controller";
    using restart_app_required_controller::restart_app_required_controller;
};

} // namespace velmora
