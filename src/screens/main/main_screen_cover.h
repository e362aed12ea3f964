#pragma once

#include "engine/object.h"

#include <vector>

namespace velmora {

// The panel of an open window or popup, and the window it belongs to. Panels are opaque.
struct opaque_panel {
    engine::object window;
    engine::rect bounds;
};

std::vector<opaque_panel> opaque_panels();
bool covers(engine::rect const& outer, engine::rect const& inner);

// The parts of the main screen that a window standing still can hide wholly, such as the rows beneath the bottom
// panel's windows. A hidden part is not drawn, and the widgets in it skip their refreshing, since nobody can see it;
// it is drawn again, current, from the frame in which any window starts to move or the one above it goes.
class main_screen_cover {
public:
    explicit main_screen_cover(std::vector<engine::object> parts);

    // Once a frame, before the widgets of the parts refresh.
    void update();

private:
    void uncover_all();
    bool is_stale() const;

    struct part {
        engine::object item;
        bool hidden = false;
    };
    std::vector<part> m_parts;
    // The windows that hide a part; when one of them goes, so does what it hid.
    std::vector<engine::object> m_covering;
    int m_looked_at_moves = -1;
    double m_next_look = 0;
};

} // namespace velmora
