#pragma once

namespace velmora {

// Reads each data file of the install that the start-up and the main screen use, so that a damaged one is named on
// screen before anything depends on it. Throws table_error, naming the file.
void check_installed_files();

} // namespace velmora
