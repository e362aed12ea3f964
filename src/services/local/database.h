#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace services {

// The SQLite file in which the local services keep their state. Several running games may share it. If it cannot be
// opened every statement throws, so the services fail as if their servers were down and the game goes on without them.
class database {
public:
    using row = std::vector<std::string>;
    using parameters = std::initializer_list<std::string>;

    // Without a folder the state is kept in memory. Throws when the folder cannot be made.
    explicit database(std::string const& folder);
    database(database const&) = delete;
    database& operator=(database const&) = delete;
    ~database();

    // Runs one statement, atomically and durably, with a parameter for each "?". Throws when it fails.
    std::vector<row> run(char const* statement, parameters values = {}) const;
    // The first cell of the answer, if there is one.
    std::optional<std::string> value(char const* statement, parameters values) const;

private:
    void open(std::string const& folder) const;

    std::string m_connection;
};

} // namespace services
