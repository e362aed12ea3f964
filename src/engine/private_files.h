#pragma once

#include <string>

namespace engine {

// What the game keeps about the player, accounts and password hashes included, is for the player's eyes only: other
// users of the computer may neither read it nor list it. Both calls only take rights away, so a folder or file that
// its owner made read-only stays so.

// Makes the folder where it is missing, and closes it to everybody but its owner. False when it cannot be made.
bool make_private_folder(std::string const& folder);

// Closes the file, where it exists, to everybody but its owner.
void make_private_file(std::string const& file);

// Creates the database file where it is missing, and closes it and the journals beside it to everybody but its owner.
// The database gives the journals it makes later the rights of the database.
void make_private_database(std::string const& file);

} // namespace engine
