#pragma once

#include <cstdio>
#include <string>

// Another program, the SQLite command line, that holds a database file in an exclusive transaction for as long as this
// object lives: nobody else can read or write the file meanwhile.
class held_database {
public:
    explicit held_database(std::string const& file);
    held_database(held_database const&) = delete;
    held_database& operator=(held_database const&) = delete;
    ~held_database();

    // Ends the transaction and the program, as closing it does.
    void release();

private:
    std::string m_answer;
    std::FILE* m_holder = nullptr;
};
