/*
 * Loads a CSV table into rows that remember their file and number, and turns their cells into
 * numbers. A lookup goes from column name to text and then through the strict parser; a missing
 * column or a bad number ends in fail, which throws. The parser itself answers failure with an
 * empty optional, so a text can also be tried without an exception.
 */
#include "model/table_row.h"

#include "common/csv_data.h"
#include "model/balance_tables.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace velmora {

namespace {

template <typename Number>
std::optional<Number> parse(std::string_view text)
{
    while (text.starts_with(' '))
        text.remove_prefix(1);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus, so one plus is dropped: "+5" gives 5, while
    // "++5" is refused.
    if (text.starts_with('+'))
        text.remove_prefix(1);

    Number value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Reading must reach the end, so "12a" fails, as does "1.5" for an int. The error covers empty
    // text and overflow, and isfinite turns away "inf" and "nan", which std::from_chars accepts
    // for a double.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int> parse_integer(std::string_view text)
{
    return parse<int>(text);
}

std::optional<double> parse_decimal(std::string_view text)
{
    return parse<double>(text);
}

std::vector<table_row> table_row::read_all(const std::string& path)
{
    csv_data table;
    table.load(path);

    std::vector<table_row> rows;
    for (const auto& cells : table.data) {
        auto& row = rows.emplace_back();
        row.m_path = path;
        // The row is already in the vector, so the first one gets 1.
        row.m_number = static_cast<int>(rows.size());
        row.m_cells.insert(cells.begin(), cells.end());
    }
    return rows;
}

const std::string& table_row::text(const std::string& column) const
{
    const auto found = m_cells.find(column);
    if (found == m_cells.end())
        fail(fmt::format("the column \"{}\" is missing", column));
    return found->second;
}

int table_row::to_integer(std::string_view piece) const
{
    if (const auto value = parse_integer(piece))
        return *value;
    fail(fmt::format("\"{}\" is not a whole number", piece));
}

double table_row::to_decimal(std::string_view piece) const
{
    if (const auto value = parse_decimal(piece))
        return *value;
    fail(fmt::format("\"{}\" is not a number", piece));
}

std::string table_row::describe(std::string_view problem) const
{
    return fmt::format("{}.csv, row {}: {}", m_path, m_number, problem);
}

void table_row::fail(std::string_view problem) const
{
    throw table_error(describe(problem));
}

} // namespace velmora
