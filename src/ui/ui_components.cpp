/*
 * Ties each component class to the name under which a layout asks for it.
 */
#include "ui/ui_components.h"

#include "ui/adaptive_rect.h"
#include "ui/button_blocker_with_counter_controller.h"
#include "ui/click_filter_helper.h"
#include "ui/number_format_visibility.h"
#include "ui/sounder.h"
#include "ui/tab_switch_button.h"
#include "ui/window_loaders.h"

namespace velmora {

void register_ui_components()
{
    // The string is the name that layouts use, so renaming one here means changing those layouts
    // as well. The class itself can be renamed freely.
    engine::register_component<adaptive_rect>("adaptive_rect");
    engine::register_component<audio_clip_controller>("audio_clip_controller");
    engine::register_component<button_blocker_with_counter_controller>("button_blocker_with_counter_controller");
    engine::register_component<click_filter_helper>("click_filter_helper");
    engine::register_component<number_format_visibility>("number_format_visibility");
    // The plain tab_button_controller is not registered here, since it reacts to taps only after
    // something calls its subscribe.
    engine::register_component<tab_switch_button>("tab_switch_button");
    engine::register_component<games>("games");
    engine::register_component<screens>("screens");
    engine::register_component<windows>("windows");
    engine::register_component<template_holder>("template_holder");
}

} // namespace velmora
