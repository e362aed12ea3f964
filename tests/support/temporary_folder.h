#pragma once

#include <string>

// A new, empty folder that is removed with all that it holds when this object ends.
class temporary_folder {
public:
    temporary_folder();
    temporary_folder(temporary_folder const&) = delete;
    temporary_folder& operator=(temporary_folder const&) = delete;
    ~temporary_folder();

    std::string const& path() const { return m_path; }

private:
    std::string m_path;
};
