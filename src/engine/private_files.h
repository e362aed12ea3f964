#pragma once

#include <string>

// What the game keeps about the player, accounts and password hashes included, is for the player's eyes only: other
// users of the computer may neither read it nor list it. The calls only take rights away, so a folder or file that
// its owner made read-only stays so, and they change nothing that the player does not own. They never follow a
// symlink inside the folder: it could lead anywhere, and the game changes nothing outside its own files.
namespace engine {

// Makes the folder where it is missing, and closes it to everybody but its owner. False when it cannot be made. The
// folder itself may be reached through a symlink, since the player chose it. Throws `startup_error` for a folder that
// others may write to or that has the sticky bit, such as a shared temporary folder, and leaves it as it is.
bool make_private_folder(std::string const& folder);

// Closes the file to everybody but its owner. A symlink is left alone, and so is what it leads to.
void make_private_file(std::string const& file);

// Creates the database file where it is missing, and closes it and the journals beside it to everybody but its owner.
// The database gives the journals it makes later the rights of the database. Throws `startup_error`, naming it, for
// the database or a journal that is a symlink.
void make_private_database(std::string const& file);

// Throws `startup_error` for a database whose path, or its journals' paths, would be too long for the database to
// open.
void check_database_path(std::string const& file);

// Throws `startup_error`, naming it, where the path is a symlink.
void refuse_symlink(std::string const& path);

// An advisory lock on a private file, held for as long as this object lives. The system lets go of it when the process
// ends, however it ends, so a file left behind by a crash, or one that names another process, blocks nobody.
class file_lock {
public:
    enum class state { held, held_elsewhere, unusable };

    // Makes the file where it is missing. Throws `startup_error` for a symlink.
    explicit file_lock(std::string const& file);
    file_lock(file_lock const&) = delete;
    file_lock& operator=(file_lock const&) = delete;
    ~file_lock();

    state current() const { return m_state; }

private:
    int m_descriptor = -1;
    state m_state = state::unusable;
};

} // namespace engine
