/*
 * Derives folders and output names from an input's name by cutting text at separators. Only the
 * fallback for a name without a separator asks the system, for the working directory.
 */
#include "driver/names.h"

#include <unistd.h>

#include <vector>

static std::string current_directory() {
    std::vector<char> buf(256);
    while (!getcwd(buf.data(), buf.size())) {
        // The buffer doubles from 256 bytes; the last attempt is made with 2 MiB, after which "."
        // stands for the directory.
        if (buf.size() > (1u << 20)) return ".";
        buf.resize(buf.size() * 2);
    }
    return buf.data();
}

std::string extract_file_path(const std::string& name) {
    auto slash = name.rfind('/');
    if (slash != std::string::npos) return name.substr(0, slash + 1);
    auto colon = name.find(':');
    if (colon != std::string::npos) return name.substr(0, colon + 1);
    return current_directory() + "/";
}

static std::string cut_extension(const std::string& name) {
    auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string preprocessed_file_name(const std::string& name) { return cut_extension(name) + ".i"; }

std::string base_file_name(const std::string& name) {
    // The extension goes first, then the folder: "src/top.v" becomes "src/top", then "top".
    std::string stem = cut_extension(name);
    auto slash = stem.rfind('/');
    if (slash != std::string::npos) return stem.substr(slash + 1);
    auto colon = stem.rfind(':');
    if (colon != std::string::npos) return stem.substr(colon + 1);
    return stem;
}
