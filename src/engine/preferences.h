#pragma once

#include <string>

// The profile's key-value store. Changes are seen at once and reach the disk together, all or none, at `flush`.
namespace engine::preferences {

bool has(std::string const& key);
// The empty text for an absent key.
std::string get(std::string const& key);
void set(std::string const& key, std::string value);
void remove(std::string const& key);

// Where the store is kept; empty when it lives in memory only.
std::string folder();

// False when the disk refused: what was stored stays whole, and the changes wait for the next flush.
[[nodiscard]] bool flush();

// True when the last flush was refused because another program held the file; the next flush tries again.
bool met_a_lock();

// Where an empty preferences file found at the opening was moved, or nothing: the save that it held is lost.
std::string set_aside();

// Makes the database refuse writes, as a full disk does, for tests.
void refuse_writes(bool);

} // namespace engine::preferences
