#pragma once

#include "common/date_time.h"
#include "common/empty_stream.h"
#include "engine/lifetime.h"
#include "engine/routine.h"
#include "model/balance_tables.h"
#include "model/changes_notifier.h"
#include "model/save/world_save_data.h"
#include "model/upgrade_effects.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// What the crystal exchange asks for reality crystals: power crystals or mind crystals, never both.
struct reality_crystal_exchange {
    int reality_crystals = 0;
    int power_crystals = 0;
    int mind_crystals = 0;
};
inline constexpr std::array<reality_crystal_exchange, 4> reality_crystal_exchanges{{
    {.reality_crystals = 1, .power_crystals = 10},
    {.reality_crystals = 10, .power_crystals = 90},
    {.reality_crystals = 1, .mind_crystals = 20},
    {.reality_crystals = 10, .mind_crystals = 180},
}};

// The rules of the universe being played: its balance tables applied to the live save document. One exists for each
// load of the game scene. A player's operation returns whether it happened, and a refused one changes nothing.
// Parameters named `index` are disaster indices.
class logic : public balance_tables, public engine::owner {
public:
    // A weekly slot of the timed events, whose universes take turns.
    struct event_schedule_data {
        date_time::weekday day_of_week = date_time::weekday::sunday;
        std::int64_t utc_hours = 0;
        std::int64_t duration_h = 0;
        std::vector<std::string> world_names;
    };

    struct scheduled_event {
        date_time start_time;
        date_time end_time;
        int world_index = 0;
    };

    using event_list = std::vector<scheduled_event>;

    static constexpr double speed_boost_multiplier = 2;

    ~logic();

    // Starting: logic.cpp

    // Loads the current universe's tables. Throws table_error, and then has changed nothing.
    void initialize();
    // Follows initialize(): starts a universe that was never played, and lets a no-ads pass fill a missing boost.
    void begin_play();
    void new_game();

    // The current universe's disaster records, without any that the table has no row for.
    std::span<world_save_data::disaster_desc> disaster_records() const;

    // A text that only this universe has, or the empty text.
    std::string localize(const std::string& key) const;

    // Production: logic_production.cpp

    static double get_nerf_multiplier(int world_index);
    double get_nerf_multiplier() const;
    double get_accumulated_levels_multiplier(int index, bool speed, bool profit) const;
    double get_accumulated_all_levels_multiplier(bool speed, bool profit) const;
    double get_accumulated_upgrades_multiplier(int index) const;
    double get_accumulated_dark_energy_effectiveness() const; // In percent.
    double get_dark_energy_factor(double dark_energy) const; // What owning that much multiplies production by.
    double get_crystals_upgrade_multiplier(int index, bool use_decimal) const;
    bool is_all_disasters_used_reality_crystal() const;
    double get_reality_crystals_upgrade_multiplier(int index, bool use_decimal) const;
    double get_power_crystals_upgrade_multiplier(bool use_decimal) const;
    double get_next_power_crystals_upgrade_multiplier(bool use_decimal) const;
    bool is_all_disasters_fully_upgraded_with_crystals() const;
    double get_accelerator_multiplier() const;
    double get_additive_vip_permanent_multiplier() const;
    bool is_disaster_boosted(int index) const;
    double get_duration(int index) const;
    bool is_small_duration(int index) const;
    void update_production_and_cost(int index, bool update_cost_only);
    void update_production_and_cost();

    // Prices: logic_prices.cpp

    double get_biggest_number() const { return m_biggest_number; }
    int get_levels_count_for_cost_calculating(int index) const;
    int get_accumulated_additional_energy_levels_from_de_upgrades(int index) const;
    double get_price_of_upgrade(double coefficient, double base_price, int index, int num_upgrades) const;
    double get_max_upgrades_available(double coefficient, double base_price, int index) const;
    double get_price_of_levels(int index, int num_upgrades) const; // With the disaster's own coefficient and price.
    // What raising the level `count` times takes from the energy, each level at the cost it has when reached.
    double get_price_of_raising(int index, int count) const;
    // How many levels a disaster at this level can still gain before its level would overflow.
    static int levels_below_largest(int level);
    double get_price_of_power_crystals_to_create(std::int64_t power_crystals) const;
    int get_num_energy_upgrades_available() const;
    int get_num_dark_energy_upgrades_available() const;
    int get_num_dark_energy_upgrades_available(double less_then_price) const;
    bool has_upgrades_available(bool show_dark_energy_as_well) const;
    int get_num_energy_managers_available() const;
    int get_num_dark_energy_managers_available() const;
    bool has_managers_available() const;

    // The frame: logic_tick.cpp

    void core_tick();
    void core_tick(float frame_seconds);
    void fix_numbers(world_save_data& world);
    static double clamp_nigatives(double value);

    // Earning: logic_earning.cpp

    void tick_seconds(double time_diff, double time_with_profit_boost, double time_with_speed_boost);
    double get_energy_after_time(
        double time_diff, double time_with_profit_boost = 0, double time_with_speed_boost = 0) const;
    // Adds to the atoms and the energy, clamps them, and gives the black hole its share.
    void add_energy(double atoms);
    void clamp_accumulations();
    void add_black_hole_energy(double atoms);

    // Focus and connection: logic_focus.cpp

    // Notes the start of the absence, stops the model and saves.
    void on_lost_focus();
    void on_focus_restored();
    engine::routine on_focus_restored_async();
    engine::routine wait_internet();
    engine::routine wait_internet_loop();

    // Milestones: logic_milestones.cpp

    int get_max_level(int index) const;
    bool is_maximum_energy_level(int index, int level) const;
    int get_next(int index, int level) const;
    const level_t& get_next_level(int index, int level) const;
    int get_prev(int index, int level) const;
    double get_unlock_multiplier(int index, int level) const;
    bool is_unlimited_level_allowed() const;
    std::span<const all_levels_reward> get_reached_rewards() const;
    std::span<const all_levels_reward> get_reached_rewards(int lowest_level) const;
    const all_levels_reward* get_the_reward_all_disasters_achieved() const; // Null before the first.
    bool is_all_group_rewards_achieved() const;
    bool is_game_over() const;

    // Buying levels: logic_levels.cpp

    bool has_any_villain() const;
    bool run(int index);
    bool activate(int index);
    bool upgrade(int index);
    void upgrade_num(int index, int num_upgrades, bool is_free_upgrade);
    bool upgrade_math_only(int index);
    void upgrade_num_math_only(int index, int num_upgrades, bool is_free_upgrade);
    // The levels that one press asks for in the current buy mode; 0 at the maximum, or when "Max" affords none.
    int get_num_upgrades(int index, int level) const;

    // Upgrades, managers and crystals: logic_purchases.cpp
    // These only pay and deliver, and refuse what is too dear or owned already. Asking and saving are the caller's.

    bool buy_energy_upgrade(int row);
    bool buy_dark_energy_upgrade(int row);
    double get_largest_small_dark_energy_price() const;
    bool is_small_dark_energy_price(double price) const; // Small enough to be paid without a question.
    bool hire_villain(const villain& manager);
    bool hire_mega_discount_villain(const villain& manager);
    bool hire_small_discount_villain(const villain& manager);
    bool hire_fast_activate_villain();
    bool create_power_crystals(int count);
    bool exchange_for_reality_crystals(std::int64_t count, std::int64_t power_crystals, std::int64_t mind_crystals);
    bool buy_reality_crystal_upgrade(int index);
    std::int64_t get_price_of_power_crystal_upgrade() const; // 0 after the last step.
    bool buy_power_crystal_upgrade();

    // Time travel, resets and universes: logic_resets.cpp, logic_worlds.cpp

    double get_dark_energy_multiplier() const;
    double get_dark_energy() const;
    void reset(double additional_dark_energy, bool keep_progress);
    void reset_math_only(double additional_dark_energy, bool keep_progress);
    std::int64_t get_game_over_crystals() const;
    void reset_from_settings(bool from_game_over);
    void on_reset_on_stuck();

    double get_second_world_price_in_energy() const;
    std::int64_t get_third_world_price_in_power_crystals() const;
    bool is_world_unlocked(int world_index) const;
    bool is_world_available_to_unlock(int world_index) const;
    bool is_any_world_available_to_unlock() const;
    bool is_new_world_available() const { return false; }
    void unlock_world(int world_index);

    // Boosts: logic_boosts.cpp

    bool is_speed_boost_available() const;
    bool is_profit_boost_available() const;
    static bool is_speed_boost_available_in_world_by_index(int world_index) { return world_index == 0; }
    static bool is_profit_boost_available_in_world_by_index(int /*world_index*/) { return true; }
    void on_speed_boosted();
    void on_profit_boosted(bool used_ads);
    // Static, because the universe may have been left by the time its boost starts.
    static void on_disaster_boosted(int world_index, int index, std::int64_t duration_in_sec);

    // Passes: logic_passes.cpp

    bool is_no_ads_pass_active() const;
    bool is_premium_pass_active() const;
    static bool is_vip_multiplier_available_in_world_by_index(int world_index) { return world_index == 0; }
    static void apply_ad_removal_pass_to_speed_boost(
        world_save_data& world, int world_index, std::int64_t current_time, std::int64_t pass_end_time);
    static void apply_ad_removal_pass_to_profit_boost(
        world_save_data& world, int world_index, std::int64_t current_time, std::int64_t pass_end_time);
    static void apply_ad_removal_pass_to_world(
        world_save_data& world, int world_index, std::int64_t current_time, std::int64_t pass_end_time);
    static void apply_ad_removal_pass_to_all_worlds(std::int64_t current_time, std::int64_t pass_end_time);

    // Free rewards and offers: logic_offers.cpp

    bool use_free_gift_time_warp() const;
    bool is_free_gift_time_warp_available() const;

    // Achievements and equivalents: logic_achievements.cpp

    void check_achievements(const world_save_data& world);
    // The first equivalent not passed yet, or the last one when all are.
    const equivalent& get_next_equivalent() const;
    engine::routine show_equivalent_messages(engine::sprite icon, std::string id);

    // The schedule of the timed events: logic_events.cpp

    static std::string event_index_to_name(int index);
    static int event_name_to_index(std::string_view name);
    // The events of the week before that day and of the week from it on.
    event_list build_events_schedule_around_date(date_time date) const;
    std::optional<scheduled_event> get_previous_event(date_time time, const event_list& events) const;
    std::optional<scheduled_event> get_future_event(date_time time, const event_list& events) const;
    std::optional<scheduled_event> get_current_event(date_time time, const event_list& events) const;
    bool has_event_progress(int world_index) const;

    empty_stream m_on_no_ads_pass_ended;
    empty_stream m_on_premium_pass_ended;
    changes_notifier m_changes_notifier;
    double m_biggest_number = 1e307;
    double m_start_dark_energy_effectiveness = 2;
    std::vector<event_schedule_data> m_looped_events_schedule;
    bool m_can_tick = true; // False from a loss of focus until the clock is right again.
    bool m_paused = false; // Set by flows that freeze the model.
    // Seconds of ticking, restarted each second and each ten seconds: a beat for work that wants one.
    float m_backup_timer = 0;
    float m_backup_timer2 = 0;
    bool m_need_save = false; // Cleared with each restart of the one-second timer.
    // Off, the values that the model keeps between and within ticks are worked out again wherever they are used, which
    // must come to exactly the same: tests play both ways.
    bool m_keeps_values = true;

private:
    // The seconds of an absence that ran under a boost which has ended since.
    struct boosted_spans {
        double profit = 0;
        double speed = 0;
    };

    // A milestone, as the disaster that it strengthens sees it.
    struct effect {
        int source_index;
        int level;
        double multiplier;
    };

    struct disaster_effects {
        std::vector<effect> profit;
        std::vector<effect> speed;
    };

    struct shared_factors;
    struct level_batch;
    using disaster_records_t = std::vector<world_save_data::disaster_desc>;

    // The products of the speed and of the profit milestones reached that act on one disaster.
    struct own_products {
        double speed = 1;
        double profit = 1;
    };

    // A disaster's cycle as a tick sees it, worked out once for its production and for running it.
    struct cycle {
        own_products milestones;
        double duration = 0;
        bool continuous = false;
    };

    // The records of that universe record that the table has rows for: a tick looks the record up once.
    std::span<world_save_data::disaster_desc> records_of(world_save_data& world) const;
    std::span<const world_save_data::disaster_desc> records_of(const world_save_data& world) const;

    void index_milestones();
    void append_missing_disasters();
    void apply_developer_balances();
    void register_trackers();

    // What the bought upgrades do, walked again only when what was bought has changed.
    const upgrade_effects& bought_upgrade_effects() const;
    upgrade_effects::sources upgrade_sources() const;
    upgrade_effects::sources upgrade_sources(const world_save_data& world) const;
    shared_factors get_shared_factors(const world_save_data& world) const;
    double all_levels_multiplier(
        std::span<const world_save_data::disaster_desc> records, bool speed, bool profit) const;
    double own_levels_multiplier(const disaster_records_t& records, int index, bool speed, bool profit) const;
    own_products own_levels_multipliers(const disaster_records_t& records, int index) const;
    double walk_own_levels_multiplier(const disaster_records_t& records, int index, bool speed, bool profit) const;
    cycle cycle_of(const world_save_data& world, int index, double all_speed) const;
    // These run within a pass over the upgrade effects.
    void update_production(world_save_data& world, int index, const shared_factors& shared, const cycle& cycle);
    void update_cost(world_save_data::disaster_desc& record, int index, int world_index);
    double power_of_coefficient(int index, double coefficient, int exponent);
    bool is_continuous(int index) const;

    void report_maximum_energy(world_save_data& world);
    void report_finished_world();
    void advance_backup_timers(float frame_seconds);
    void advance_disasters(world_save_data& world, float frame_seconds);
    double run_for_span(world_save_data::disaster_desc& record, int index, double seconds, double extra_seconds) const;
    void credit_absence(std::int64_t now, boosted_spans boosted);
    void offer_offline_earnings(double earned, std::int64_t absence);

    void tick_badges();
    void refill_daily_allowances(world_save_data& world, std::int64_t now);
    void draw_disaster_boosts(world_save_data& world, std::int64_t now);
    static boosted_spans end_expired_boosts(world_save_data& world, std::int64_t now);
    void end_expired_no_ads_pass(std::int64_t now);
    void pay_premium_pass(std::int64_t now);
    void renew_free_rewards(std::int64_t now);
    void renew_offers(std::int64_t now);

    bool are_all_disasters_active() const;
    int cut_to_maximum(int index, int level, int count) const;
    int count_requested_levels(int index, int level, bool unlimited) const;
    int count_unlimited_levels(int index, int level) const;
    int count_levels_to_buy(int index, bool unlimited) const;
    void raise_level(int index, bool is_free);
    void raise_levels(int index, int count, bool is_free);
    int next_rewarding_level(int index, int level) const;
    void raise_level_with_rewards(int index, bool is_free, level_batch& batch);
    void note_all_disasters_reward(const all_levels_reward& reward, level_batch& batch);
    void note_milestone(int index, const level_t& milestone, level_batch& batch);
    void pay_and_announce(const level_batch& batch);
    void report_first_game_over();

    void restart_progress();
    void restart_universe();
    void pay_game_over_bonus();

    std::vector<disaster_effects> m_effects; // By the disaster that they act on.
    mutable upgrade_effects m_upgrade_effects;
    // The products of the all-disasters milestones reached, for each choice of speed and profit, and what they were
    // taken from: they change only when the lowest level does.
    struct reached_rewards_products {
        const all_levels_reward* table = nullptr;
        std::size_t table_size = 0;
        int lowest_level = -1;
        std::array<double, 4> products{};
    };
    mutable reached_rewards_products m_reached_rewards_products;
    // The products of the milestones reached that act on each disaster, and the levels that they were taken at.
    struct reached_milestones_products {
        std::vector<int> levels;
        std::vector<double> speed;
        std::vector<double> profit;
    };
    mutable reached_milestones_products m_reached_milestones_products;
    // Null where the products cannot be kept.
    const reached_milestones_products* kept_milestones_products(const disaster_records_t& records) const;
    // The cycles of the last working out of production, which the same tick then runs.
    std::vector<cycle> m_cycles;
    // The powers of each disaster's coefficient in its cost, and the coefficient and exponent that they were taken of.
    struct coefficient_power {
        std::uint64_t coefficient_bits = 0;
        int exponent = -1;
        double power = 0;
    };
    std::vector<coefficient_power> m_coefficient_powers;
    // The network time within which the days of the allowances stay those of the last refill, and the days that the
    // records held after it: while both hold, every allowance is refilled for the day already.
    struct refilled_days {
        std::int64_t from = 0;
        std::int64_t until = 0;
        std::array<std::int64_t, 4> days{};
    };
    refilled_days m_refilled_days;
    // The number of atoms in each equivalent, and the table that they were taken from.
    struct equivalent_atoms {
        const equivalent* table = nullptr;
        std::vector<double> atoms;
    };
    mutable equivalent_atoms m_equivalent_atoms;
    std::map<std::string, std::string> m_world_localized_data;
    int m_focus_losses = 0;
    engine::routine_handle m_offline_routine;
};

} // namespace velmora
