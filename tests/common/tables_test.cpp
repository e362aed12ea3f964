/*
 * Feeds small tables to the CSV reader and the localization, then checks the duration texts and
 * the log viewer. The fixture puts its own tables in place of the assets and gathers every log
 * line. No text is available until set_language is called, so a test names its extra tables before
 * that call.
 */
#include "common/csv_reader.h"
#include "common/debug.h"
#include "common/helpers.h"
#include "common/localization.h"
#include "engine/resources.h"
#include "engine/runtime.h"

#include <gmock/gmock.h>

namespace {

using localization::language_name;
using localization::localize;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(csv, the_dialect_is_read_as_the_tables_rely_on)
{
    // A header alone gives no rows, and blank lines are skipped. A row whose first field is empty
    // is dropped unless that field is quoted. Outer quotes go, inner doubled ones stay, a
    // backslash is removed and spaces are kept. A short row lacks its last columns, and surplus
    // fields are ignored. Header names keep their quotes and spaces, and of two equal names the
    // later column wins, so " b" gets 3. A lone quote stops the comma before it from splitting.
    const std::pair<const char*, csv_table> cases[] = {
        {"", {}},
        {"a,b\n", {}},
        {"a,b\r\n1,2\n\r3,\"p,q\"\r", {{{"a", "1"}, {"b", "2"}}, {{"a", "3"}, {"b", "p,q"}}}},
        {"a,b\n,skipped\n\"\",kept", {{{"a", ""}, {"b", "kept"}}}},
        {"a,b\n\"\"x\"\"y\\n\"\", z ", {{{"a", "x\"\"yn"}, {"b", " z "}}}},
        {"a,b\n1\n1,2,3", {{{"a", "1"}}, {{"a", "1"}, {"b", "2"}}}},
        {"\"a\", b, b\n1,2,3", {{{"\"a\"", "1"}, {" b", "3"}}}},
        {"a,b\n1,2\"3,4", {{{"a", "1,2\"3"}, {"b", "4"}}}},
    };
    for (const auto& [text, table] : cases)
        EXPECT_EQ(CSVReader::ReadText(text), table) << text;
}

class texts : public testing::Test {
protected:
    texts()
    {
        engine::log::set_sink([this](engine::log::level, std::string_view line) { log.append(line).append("\n"); });
        engine::resources::substitute("localization/data.csv",
            "id,english,russian\nYES,Yes,Да\nBROKEN,Short\nNAME,Main,Главная\n"
            "SHORT_DAY,d,д\nSHORT_HOUR,h,ч\nSHORT_MINUTE,m,м\nSHORT_SECOND,s,с\n");
        engine::resources::substitute("extra.csv", "id,english,russian\nNAME,Extra,Своя\n");
    }

    std::string log;
    engine::runtime runtime;
};

TEST_F(texts, an_extra_table_overrides_the_main_one_until_the_next_load)
{
    // The second name has no table behind it and must not keep the first from loading.
    localization::set_external_files({"extra", "absent"});
    localization::set_language(language_name::english);
    EXPECT_EQ(localize("YES") + localize("NAME"), "YesExtra");

    localization::set_external_files({});
    localization::set_language(language_name::russian);
    EXPECT_EQ(localize("NAME"), "Главная");

    // No language has this number, and the Russian text still comes back.
    localization::set_language(static_cast<language_name>(7));
    EXPECT_EQ(localize("YES"), "Да");
}

TEST_F(texts, a_short_row_is_logged_and_the_rest_loads)
{
    localization::set_language(language_name::russian);
    // The row has an English text but ends before the Russian column, and the English one does not
    // stand in.
    EXPECT_FALSE(localization::has_key("BROKEN"));
    EXPECT_TRUE(localization::has_key("NAME"));
    EXPECT_THAT(log, HasSubstr("BROKEN"));
}

TEST_F(texts, a_missing_key_is_empty_and_reported_only_once_a_table_is_loaded)
{
    EXPECT_EQ(localize("YES"), "");
    localization::set_language(language_name::english);
    // Asking whether a key exists logs nothing, unlike asking for its text.
    EXPECT_FALSE(localization::has_key("OPTIONAL"));
    EXPECT_THAT(engine::log::problems(), IsEmpty());
    EXPECT_EQ(localize("UNKNOWN"), "");
    EXPECT_THAT(engine::log::problems(), ElementsAre(HasSubstr("UNKNOWN")));
}

TEST_F(texts, durations_show_their_largest_units)
{
    localization::set_language(language_name::english);
    // In these cases the count matters only from an hour up to a day: 3725 s gives one, two or
    // three units. Below that 61 s shows both units even for 1, and above it 90061 s stops at
    // hours even for 3. For -90 only the remainder after whole minutes is shown, hence -30s.
    const std::tuple<int, int, const char*> cases[] = {{0, 2, "0s"}, {59, 2, "59s"}, {60, 3, "1m"}, {61, 1, "1m 1s"},
        {3600, 2, "1h"}, {3600, 3, "1h 0m 0s"}, {3725, 1, "1h"}, {3725, 2, "1h 2m"}, {3725, 3, "1h 2m 5s"},
        {86400, 1, "1d 0h"}, {90061, 3, "1d 1h"}, {-90, 2, "-30s"}};
    for (const auto& [seconds, num_values, text] : cases)
        EXPECT_EQ(helpers::seconds_to_formated_time(seconds, num_values), text);

    // The fraction is cut off, not rounded, and a negative span shows as zero.
    EXPECT_EQ(helpers::to_string_dhms(time_span::from_seconds(61.9)), "1m 1s");
    EXPECT_EQ(helpers::to_string_dhms(time_span::from_seconds(-5)), "0s");
}

TEST_F(texts, the_viewer_keeps_only_plain_texts_logged_while_show_log_is_on)
{
    debug::error("before");
    debug::set_show_log_source([] { return true; });
    debug::log("kept");
    debug::warning(std::string("too"));
    debug::log(42);
    debug::bright_log("bright");
    EXPECT_THAT(debug::lines(), ElementsAre("kept", "too"));
    // The log receives all five messages, while the viewer leaves out the one before the switch,
    // the number and the coloured text.
    EXPECT_EQ(log, "before\nkept\ntoo\n42\n<color=#00FF00>bright</color>\n");
}

} // namespace
