#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Read a whole text as one finite number, the same way in every locale.
std::optional<int> parse_integer(std::string_view text);
std::optional<double> parse_decimal(std::string_view text);

// A row of a balance table. What cannot be read throws a table_error that names the file and the row.
class table_row {
public:
    // The rows of the table at this resource path; none when there is no such table.
    static std::vector<table_row> read_all(const std::string& path);

    const std::string& text(const std::string& column) const;
    int integer(const std::string& column) const { return to_integer(text(column)); }
    double decimal(const std::string& column) const { return to_decimal(text(column)); }

    // For the pieces of a cell that holds more than a number.
    int to_integer(std::string_view piece) const;
    double to_decimal(std::string_view piece) const;

    std::string describe(std::string_view problem) const;
    [[noreturn]] void fail(std::string_view problem) const;

private:
    std::string m_path;
    int m_number = 0; // The first row under the header is 1.
    std::map<std::string, std::string> m_cells;
};

} // namespace velmora
