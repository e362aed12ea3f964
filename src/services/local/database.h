#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace services {

// The SQLite file in which the local services keep their state. Several running games may share it. If it cannot be
// opened every statement throws, so the services fail as if their servers were down and the game goes on without them.
// Another program that holds the file is waited for only briefly: the statement then throws `busy`, as a busy server
// answers, and the frame goes on.
class database {
public:
    class busy : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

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
    void make_schema() const;
    std::vector<row> execute(char const* statement, parameters values) const;

    std::string m_connection;
    // The tables are made again at the next statement when another program held the file at the opening.
    mutable bool m_has_schema = false;
    mutable bool m_waits_for_others = true;
};

} // namespace services
