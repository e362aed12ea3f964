#include "engine/runtime.h"

#include "engine/detail/frame_loop.h"
#include "engine/detail/node.h"
#include "engine/detail/platform.h"
#include "engine/detail/stage.h"
#include "engine/device.h"
#include "engine/resources.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QStandardPaths>
#include <QTimer>
#include <csignal>

namespace engine {

namespace {

using namespace detail;

volatile std::sig_atomic_t was_told_to_end = 0;

// The rounds of a frame that answers within itself. A scene built in one has its first frame callbacks in the next
// frame.
void answer_within_frame(bool has_moved)
{
    constexpr int most_rounds = 64;
    for (int round = 0; round < most_rounds && is_answering_within_frame() && (has_moved || has_due_completions());
        ++round) {
        run_completions();
        refresh_components();
        start_components();
        has_moved = resume_routines();
    }
}

void run_frame(double seconds)
{
    advance_clock(seconds);
    collect_touches();
    run_completions();
    refresh_components();
    start_components();
    run_frame_callbacks();
    answer_within_frame(resume_routines());
    update_tweens();
    // What the routines have just shown must not miss this frame's late callbacks.
    start_components();
    run_late_frame_callbacks();
    free_dead_components();
    free_destroyed_items();
}

void tear_down()
{
    stop_all_routines();
    stage::close();
    stop_all_routines();
    drop_completions();
    run_shutdown_actions();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs frames on real time, sleeping between them, and only a few a second while the window is in the background.
class real_time_loop : public QObject {
public:
    explicit real_time_loop(stage& shown)
        : m_stage(shown)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &real_time_loop::tick);
        connect(&shown.window(), &QWindow::activeChanged, this, &real_time_loop::follow_window_focus);
        shown.window().installEventFilter(this);
    }

    void run()
    {
        m_clock.start();
        m_timer.start(0);
        m_events.exec();
    }

private:
    static constexpr double background_frame_seconds = 0.2;

    double now() const { return static_cast<double>(m_clock.nsecsElapsed()) / 1e9; }

    void tick()
    {
        if (was_told_to_end || device::is_quitting())
            return m_events.quit();
        double const start = now();
        double const seconds = start - std::exchange(m_last_frame, start);
        run_frame(seconds);
        if (m_in_front)
            advance_animations(seconds);
        m_next_frame += m_in_front ? 1.0 / target_frame_rate() : background_frame_seconds;
        m_next_frame = std::max(m_next_frame, now());
        m_timer.start(std::max(1, qRound((m_next_frame - now()) * 1000)));
    }

    void follow_window_focus()
    {
        m_in_front = m_stage.window().isActive();
        m_stage.facts().setProperty("focused", m_in_front);
        silence_audio(!m_in_front);
        device::set_focus(m_in_front);
        m_next_frame = now();
        m_timer.start(0);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            m_events.quit();
        return false;
    }

    stage& m_stage;
    QEventLoop m_events;
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_last_frame = 0;
    double m_next_frame = 0;
    bool m_in_front = true;
};

} // namespace

std::string runtime::default_profile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/velmora";
}

runtime::runtime()
    : runtime(options())
{
}

runtime::runtime(options const& chosen)
{
    try {
        set_up_device(chosen);
        // A reader that went away, on the network or at the other end of a pipe, is an error to handle, not an end.
        std::signal(SIGPIPE, SIG_IGN);
        if (chosen.on_screen) {
            for (int const number : {SIGINT, SIGTERM, SIGHUP})
                std::signal(number, [](int) { was_told_to_end = 1; });
        }
        start_platform(chosen.on_screen);
        start_clock(chosen);
        set_random_salt(chosen.seed);
        stage::configure(chosen);
        open_preferences(chosen);
        keep_device_identity();
    } catch (startup_error const&) {
        run_shutdown_actions();
        throw;
    }
}

runtime::~runtime()
{
    tear_down();
}

void runtime::run()
{
    auto& shown = stage::current();
    shown.window().setTitle("Velmora");
    shown.window().setIcon(QIcon(to_qt(resources::locate("sprites/app_icon.svg"))));
    real_time_loop loop(shown);
    shown.window().show();
    loop.run();
    close();
}

void runtime::step(double seconds)
{
    let_requests_progress();
    QCoreApplication::sendPostedEvents();
    run_frame(seconds);
    if (auto* shown = stage::if_made()) {
        if (device::has_focus())
            advance_animations(seconds);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shown->finish_frame();
    }
}

void runtime::run_for(double seconds)
{
    for (auto frames = std::llround(std::ceil(seconds / frame_seconds - 1e-6)); frames > 0; --frames)
        step();
}

void runtime::move_clock(double seconds)
{
    move_device_clock(seconds);
}

void runtime::close()
{
    // Before the loss of focus, whose save writes it down.
    if (auto* shown = stage::if_made())
        shown->remember_first_sprites();
    // A scene that was built while the window was in the background has heard of no loss, and would not save.
    if (device::has_focus())
        device::set_focus(false);
    else
        announce_focus(false);
}

} // namespace engine
