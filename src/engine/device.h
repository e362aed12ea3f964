#pragma once

#include "engine/object.h"
#include "engine/signal.h"

#include <string>
#include <vector>

// The machine that the game runs on. An off-screen runtime opens no address and keeps a clipboard of its own.
namespace engine::device {

// The same for every launch of one profile, however its path is spelt and wherever it is moved or copied.
std::string id();
// What this profile's device was called before it kept an identity of its own, for what was filed under those names.
std::vector<std::string> const& former_ids();
std::string model();
std::string operating_system();
std::string language();
// The store that installed the game; empty on a desktop.
std::string installer_name();

// The stage, and the part of it that no notch or system bar covers.
rect screen();
rect safe_area();
void set_safe_area_insets(double top, double bottom);

bool is_network_reachable();
void set_network_reachable(bool);

bool has_focus();
// Tells the components, as focus and then as pause. The window calls this; so does a service that covers the game.
void set_focus(bool);

bool keeps_screen_awake();
void keep_screen_awake(bool);

std::string clipboard();
void set_clipboard(std::string const&);

// Hands the address to the platform as one argument. False when it is no address to open, or when nothing on the
// device opens its kind, so that the caller can tell the player.
bool open_url(std::string const&);
// Off screen nothing opens an address; a test may stand in for a device where something does.
void set_opens_urls_off_screen(bool);
signal<std::string const&>& on_url_opened();

enum class pulse { medium, heavy };
void vibrate(pulse);
signal<pulse>& on_vibrated();

// Ends the game after this frame, with a loss of focus first.
void quit();
bool is_quitting();

} // namespace engine::device
