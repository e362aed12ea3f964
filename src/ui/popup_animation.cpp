#include "ui/popup_animation.h"

#include "engine/lifetime.h"
#include "engine/tween.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace velmora::popup_animation {

namespace {

constexpr double backdrop_fade = 200.0 / 255;
constexpr double small_scale = 0.5;

// Where a window and its backdrop stand.
struct pose {
    double alpha;
    double scale;
};

// The animation that each window began last. A window may be shown again while it leaves; the hide that was
// overtaken then leaves the window to the show.
class latest_animations {
public:
    std::uint64_t begin(engine::object const& window)
    {
        std::erase_if(m_latest, [](auto const& entry) { return !entry.first; });
        auto const found = std::ranges::find(m_latest, window, &entry::first);
        if (found == m_latest.end())
            m_latest.emplace_back(window, ++m_count);
        else
            found->second = ++m_count;
        return m_count;
    }
    bool is_latest(engine::object const& window, std::uint64_t animation) const
    {
        return std::ranges::find(m_latest, std::pair(window, animation)) != m_latest.end();
    }

private:
    using entry = std::pair<engine::object, std::uint64_t>;
    std::vector<entry> m_latest;
    std::uint64_t m_count = 0;
};

// A frame hitch may leave the tweens short of their ends, and a routine resumed in the frame in which the wait ends
// runs before the tweens update, so the animation ends them and puts its targets in their final pose itself.
engine::routine move_to(engine::object backdrop, engine::object window, pose tweened, pose final, double seconds)
{
    auto const animation = engine::process_wide<latest_animations>().begin(window);
    engine::kill_tweens(backdrop);
    engine::kill_tweens(window);
    engine::tween(backdrop, "opacity", tweened.alpha, seconds);
    engine::tween(window, "opacity", tweened.alpha, seconds);
    engine::tween(window, "scale", tweened.scale, seconds);
    co_await engine::wait_seconds(seconds);
    if (!engine::process_wide<latest_animations>().is_latest(window, animation))
        co_return;
    engine::kill_tweens(backdrop);
    engine::kill_tweens(window);
    backdrop.set_alpha(final.alpha);
    window.set_alpha(final.alpha);
    window.set_scale(final.scale);
}

} // namespace

engine::routine show(engine::object backdrop, engine::object window)
{
    constexpr pose shown{.alpha = 1, .scale = 1};
    backdrop.set_number("fade", backdrop_fade);
    backdrop.set_alpha(0);
    window.set_alpha(0);
    window.set_scale(small_scale);
    return move_to(std::move(backdrop), std::move(window), shown, shown, show_seconds);
}

engine::routine hide(engine::object backdrop, engine::object window)
{
    return move_to(std::move(backdrop), std::move(window), {.alpha = 0, .scale = small_scale}, {.alpha = 0, .scale = 0},
        hide_seconds);
}

} // namespace velmora::popup_animation
