/*
 * Locks a database from a separate sqlite3 process, which is fed through a pipe and answers into a
 * file beside the database. The constructor returns only once the lock is confirmed, and closing
 * the pipe ends the process.
 */
#include "support/held_database.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <utility>

held_database::held_database(std::string const& file)
    : m_answer(file + ".held")
    , m_holder(popen(("exec sqlite3 -bail '" + file + "' >'" + m_answer + "' 2>&1").c_str(), "w"))
{
    if (!m_holder)
        throw std::runtime_error("sqlite3 cannot be started");
    // With -bail a failed BEGIN stops sqlite3 before it prints, so "held" proves the lock.
    std::fputs("BEGIN EXCLUSIVE;\n.print held\n", m_holder);
    std::fflush(m_holder);
    std::string said;
    // Waits up to about 10 seconds, 1000 tries of 10 ms.
    for (int tries = 0; tries < 1000 && said.empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream answer(m_answer);
        said.assign(std::istreambuf_iterator<char>(answer), {});
    }
    if (said != "held\n") {
        // The destructor does not run when a constructor throws.
        release();
        throw std::runtime_error("sqlite3 could not hold " + file + ": " + said);
    }
}

held_database::~held_database()
{
    release();
}

void held_database::release()
{
    if (m_holder)
        pclose(std::exchange(m_holder, nullptr));
    std::remove(m_answer.c_str());
}
