/*
 * Opens an explanation window when its button is pressed. The layout's message name selects the
 * title and text, and the shared info window of the disasters controller shows them.
 */
#include "screens/widgets/info_button_controller.h"

#include "common/saturating_cast.h"
#include "common/text_format.h"
#include "common/ui_bindings.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/disasters_controller.h"
#include "ui/common_info_controller.h"

namespace velmora {

namespace {

struct explanation {
    std::string title;
    std::string text;
};

explanation explain(std::string const& window_message)
{
    if (window_message == "managers")
        return {"Villains", "Villains Description!"};
    if (window_message == "upgrades")
        return {"Upgrades", "Upgrades Description!"};
    if (window_message == "equivalent")
        return {"Equivalent", "Equivalent Description!"};
    // An unknown name gives an empty title and text, and the window is still asked to show them.
    if (window_message != "dark_energy")
        return {};
    // The sentence takes a whole number, so the effectiveness is converted to an integer first.
    // The model is read only for this message.
    auto const percent = saturating_cast<std::int64_t>(live::model().get_accumulated_dark_energy_effectiveness());
    return {"Dark Energy",
        format_text("Time travel reverses the expansion of the Universe, releasing Dark Energy which gives more power "
                    "to all disasters. Velmora speed increases at least on {0}% per Dark Energy unit. You can use Time "
                    "Stone for going back in time.",
            percent)};
}

} // namespace

void info_button_controller::on_start()
{
    // The name is captured once, but explain() runs at each press, so the percentage is current.
    // The controller instance is also looked up then and has to exist by that time.
    button_extensions::listen(root(), [window_message = root().get_string("windowMessage")] {
        auto const [title, text] = explain(window_message);
        routine_runner::execute(disasters_controller::instance->m_common_info_controller->show(title, text));
    });
}

} // namespace velmora
