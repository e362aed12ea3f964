#pragma once

#include <string>

namespace clipboard_extension {

void copy_to_clipboard(const std::string& text);

} // namespace clipboard_extension
