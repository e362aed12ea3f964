#pragma once

#include "common/routine_runner.h"

#include <functional>
#include <string>

// The steps of cloud saving that the account screens share. Each of the tasks blocks input while it runs.
namespace velmora::cloud_sync {

enum class outcome { enabled, player_is_choosing, declined, failed };

// Is told whether what the player chose has been carried out.
using result_callback = std::function<void(bool succeeded)>;

bool is_enabled();
// Saves the switch at once.
void set_enabled(bool enabled);
std::string synced_ago_text();

// Starts cloud saving for the account that is signed in. Without a cloud copy it makes one; with one it opens the
// choice between the two, which later calls `on_chosen`. Cloud saving stays off until then. A copy that cannot be
// read is replaced once the player agrees.
task<outcome> connect(result_callback on_chosen);

// For an upload that was refused because only the player can say which copy to keep: asks as `connect` does, but
// never makes a copy, and leaves input free while it downloads.
task<outcome> settle_refused_upload(result_callback on_chosen);
// Whether an upload was refused for that reason.
bool needs_player(std::string const& refusal);

// Writes the live document over the cloud copy.
task<bool> upload(bool allow_creation);

// What the player's own Save does: writes over the copy that this device knows, and makes one only where the account
// has none. A copy that another device wrote since, or one that cannot be read, is settled as for a refused upload.
task<outcome> upload_or_ask(result_callback on_chosen);

// For the screens that have no error line of their own.
void tell_if_failed(bool succeeded);

} // namespace velmora::cloud_sync
