/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it at the end.
 */
#include "support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

temporary_folder::temporary_folder()
    : m_path(std::filesystem::temp_directory_path() / "velmora-test-XXXXXX")
{
    // mkdtemp replaces the X's in place, so m_path becomes the real name.
    if (!mkdtemp(m_path.data()))
        throw std::system_error(errno, std::generic_category(), m_path);
}

temporary_folder::~temporary_folder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
