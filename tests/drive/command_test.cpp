/*
 * Pins down how parse_command reads one script line: an empty optional for nothing to do, a
 * command for a good line, a script_error for a bad one.
 */
#include "drive/command.h"

#include <gtest/gtest.h>

namespace drive {

TEST(command, blank_lines_and_comments_are_skipped)
{
    for (auto const* line : {"", " \t\r", "# tap m_ok", "  # indented"})
        EXPECT_FALSE(parse_command(line)) << line;
}

TEST(command, texts_keep_their_inner_blanks_and_signs)
{
    auto const typing = parse_command("type a[1]/m_name  two  words #3\r").value();
    EXPECT_EQ(typing.target, "a[1]/m_name");
    EXPECT_EQ(typing.text, "two  words #3");

    // The first equals sign ends the target, so the second stays within the expected value.
    auto const expectation = parse_command("expect text m_formula = 1 + 1 = 2").value();
    EXPECT_EQ(expectation.action, command::verb::text);
    EXPECT_EQ(expectation.target, "m_formula");
    EXPECT_EQ(expectation.expected, "1 + 1 = 2");

    EXPECT_EQ(parse_command("expect events =").value().expected, "");
}

TEST(command, malformed_lines_are_refused)
{
    // Among the numbers, negative, non-finite, huge and fractional ones are tried, and one with a
    // unit.
    for (auto const* line : {"jump", "wait", "wait -1", "wait nan", "wait 1e99", "wait 1s", "monkey 1.5", "tap",
             "tap a b", "network down", "state common", "tree x", "expect text a", "expect tap a = true"})
        EXPECT_THROW(parse_command(line), script_error) << line;
}

} // namespace drive
