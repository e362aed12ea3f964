#pragma once

#include "engine/runtime.h"

// What each part of the engine does at its turn in a frame, and at the two ends of a run.
namespace engine::detail {

void start_clock(runtime::options const&);
void advance_clock(double seconds);
void move_device_clock(double seconds);
void set_random_salt(std::uint32_t);
int target_frame_rate();

void open_preferences(runtime::options const&);
void set_up_device(runtime::options const&);
// Reads the device's identity from the preferences, or makes one there.
void keep_device_identity();
bool is_on_screen();

void collect_touches();
void note_pointer(bool is_down, double x, double y);
void let_requests_progress();
void run_completions();
void drop_completions();
bool is_answering_within_frame();
bool has_due_completions();

void refresh_components();
void start_components();
void run_frame_callbacks();
void run_late_frame_callbacks();
void announce_focus(bool has_focus);
void free_dead_components();

// True when any routine went on or ended.
bool resume_routines();
void end_orphaned_routines();
void stop_all_routines();

void update_tweens();
void free_destroyed_items();
void silence_audio(bool);
void run_shutdown_actions();

} // namespace engine::detail
