// How the driver derives folders and file names from an input's name.
#pragma once

#include <string>

// The name up to and including its last '/'; without one, up to and including its first ':';
// without either, the current working directory followed by "/".
std::string extract_file_path(const std::string& name);
// The name cut before its last '.' (folder included), followed by ".i".
std::string preprocessed_file_name(const std::string& name);
// The name cut before its last '.', then what follows its last '/' (else its last ':').
std::string base_file_name(const std::string& name);
