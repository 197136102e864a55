// The list of strings that generation passes between nodes as a set or a stack.
#pragma once

#include <string>
#include <vector>

struct VR_StringList : std::vector<std::string> {
    // True when some element equals s exactly (same length, same bytes).
    bool find(const std::string& s) const {
        for (const auto& e : *this)
            if (e == s) return true;
        return false;
    }
};

// The shared list passed where a caller has no list of its own.
extern VR_StringList NULLStrList;
