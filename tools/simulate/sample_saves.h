#pragma once

#include <set>
#include <string>

namespace velmora {

class logic;

// Writes the save document at named moments of a playthrough, for tests and screenshots to start from.
class sample_saves {
public:
    explicit sample_saves(std::string folder);

    void observe(const logic& model);

private:
    void write_once(const std::string& name);

    std::string m_folder;
    std::set<std::string> m_written;
};

} // namespace velmora
