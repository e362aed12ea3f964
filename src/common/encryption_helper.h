#pragma once

#include <string>
#include <string_view>

// AES-256-CBC over a text's UTF-16LE form, as Base64. The key and the initialisation vector both come from the pass
// phrase and salt of the settings and nothing is authenticated: this hides a file from a casual reader, no more.
namespace encryption_helper {

// Both throw std::runtime_error for input that is malformed.
std::string encrypt(std::string_view clear_text);
std::string decrypt(std::string cipher_text);

} // namespace encryption_helper
