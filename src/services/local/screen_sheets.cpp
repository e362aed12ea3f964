/*
 * Shows the services' questions as sheets under the engine's system root and hands each answer
 * back as a future. A sheet ties its buttons to values in its constructor; a click, or the ad's
 * countdown, then goes through close, which removes the sheet and completes the future. Callers
 * therefore hold the future and not the sheet. The ad status and the failed-purchase notice use
 * the same path, but their answers are not passed on.
 */
#include "services/local/screen_sheets.h"

#include "engine/clock.h"
#include "engine/component.h"
#include "engine/device.h"
#include "engine/scene.h"
#include "engine/widgets.h"

#include <cmath>

namespace services {

namespace {

constexpr double ad_seconds = 5;

// A sheet that asks one question and goes away with the answer.
template <typename Answer>
class sheet : public engine::component {
public:
    using component::component;

    engine::future<Answer> const& answer() const { return m_answer; }

protected:
    void answer_on_click(engine::button const& button, Answer value)
    {
        // The lambda owns its copy of the value, and the connection is kept in the sheet, so both
        // last as long as the sheet holds them.
        m_clicks.push_back(button.on_click([this, value = std::move(value)] { close(value); }));
    }

    void close(Answer value)
    {
        // The sheet is told to go before the answer is given out, so a callback that opens the
        // next sheet runs after this call.
        destroy();
        m_answer.complete(std::move(value));
    }

private:
    engine::future<Answer> m_answer;
    std::vector<engine::connection> m_clicks;
};

// Counts down and then closes by itself. It takes the focus from the game, as a full-screen ad does.
class ad_card : public sheet<bool> {
public:
    static constexpr char layout[] = "services/ad_card";

    ad_card(engine::object const& item, ad_kind kind)
        : sheet(item)
    {
        item.set_bool("rewarded", kind == ad_kind::rewarded);
        // Closing by hand answers false, and running down to the end answers true, which is how
        // the caller tells an ad that was watched from one that was cut short.
        answer_on_click(child("m_close_button"), false);
        show_time_left();
        engine::device::set_focus(false);
        // Tied to the answer and not to the button, so that the focus comes back after the
        // countdown as well as after a click.
        answer().then([](bool) { engine::device::set_focus(true); });
    }

private:
    void on_frame() override
    {
        if (seconds_left() > 0)
            show_time_left();
        else
            close(true);
    }

    double seconds_left() const { return m_end - engine::time::unscaled_now(); }

    void show_time_left() const
    {
        // Rounds up, so 4.2 seconds left show as 5 and the last second as 1. The upper bound is
        // for the first call, where rounding in the end time could leave slightly more than 5 and
        // show a 6.
        m_countdown.set(std::to_string(static_cast<int>(std::ceil(std::min(seconds_left(), ad_seconds)))));
        // Runs from 0 to 1: with 4.2 of 5 seconds left it is 0.16.
        root().set_number("progress", 1 - seconds_left() / ad_seconds);
    }

    engine::text m_countdown = child("m_countdown");
    // Initialized before the constructor's body, which already needs it for the first
    // show_time_left.
    double m_end = engine::time::unscaled_now() + ad_seconds;
};

class ad_debugger : public sheet<bool> {
public:
    static constexpr char layout[] = "services/ad_debugger";

    ad_debugger(engine::object const& item, bool rewarded_ready, bool interstitial_ready)
        : sheet(item)
    {
        item.set_bool("rewardedReady", rewarded_ready);
        item.set_bool("interstitialReady", interstitial_ready);
        // The sole button just closes the sheet; show_ad_status drops the answer.
        answer_on_click(child("m_cancel_button"), false);
    }
};

class store_sheet : public sheet<bool> {
public:
    static constexpr char layout[] = "services/store_sheet";

    store_sheet(engine::object const& item, std::string const& title, std::string const& price)
        : sheet(item)
    {
        engine::text(child("m_product")).set(title);
        engine::text(child("m_price")).set(price);
        answer_on_click(child("m_buy_button"), true);
        answer_on_click(child("m_cancel_button"), false);
    }
};

class store_notice : public sheet<bool> {
public:
    static constexpr char layout[] = "services/store_notice";

    explicit store_notice(engine::object const& item)
        : sheet(item)
    {
        answer_on_click(child("m_cancel_button"), true);
    }
};

class account_chooser : public sheet<std::optional<device_account>> {
public:
    static constexpr char layout[] = "services/account_chooser";

    account_chooser(engine::object const& item, std::vector<device_account> const& accounts)
        : sheet(item)
    {
        for (auto const& account : accounts) {
            auto const row = engine::instantiate("services/account_row", child("m_accounts"));
            // An account with an empty name gives an empty initial, since substr at position 0
            // does not throw.
            engine::text(row.child("m_initial")).set(account.name.substr(0, 1));
            engine::text(row.child("m_name")).set(account.name);
            engine::text(row.child("m_email")).set(account.email);
            // The row itself is the button and holds its own copy of the account, so the list may
            // go once the sheet is built.
            answer_on_click(row, account);
        }
        // No account stands for a cancelled choice, which the caller has to tell from a pick.
        answer_on_click(child("m_cancel_button"), std::nullopt);
    }
};

} // namespace

engine::future<bool> screen_sheets::play_ad(ad_kind kind)
{
    // The future is returned by value, so the caller can keep it after the card has gone.
    return engine::instantiate<ad_card>(engine::system_root(), kind)->answer();
}

void screen_sheets::show_ad_status(bool rewarded_ready, bool interstitial_ready)
{
    engine::instantiate<ad_debugger>(engine::system_root(), rewarded_ready, interstitial_ready);
}

engine::future<bool> screen_sheets::confirm_purchase(std::string const& title, std::string const& price)
{
    return engine::instantiate<store_sheet>(engine::system_root(), title, price)->answer();
}

void screen_sheets::tell_purchase_failed()
{
    engine::instantiate<store_notice>(engine::system_root());
}

engine::future<std::optional<device_account>> screen_sheets::choose_account(std::vector<device_account> accounts)
{
    return engine::instantiate<account_chooser>(engine::system_root(), accounts)->answer();
}

} // namespace services
