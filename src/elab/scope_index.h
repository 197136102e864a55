// Name index of a large scope (the design root, a module): candidates by name text in the
// scope's search order, so that a lookup costs no scan of the scope's lists. The index
// remembers the lists it was built from and is rebuilt when they were replaced or changed;
// declarations put at the front of the item list (implicit nets) are taken in without a
// rebuild.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

class VIR;

class ElabScopeIndex {
public:
    using Bucket = std::vector<VIR*>;
    using Map = std::unordered_map<std::string, Bucket>;

    // Declarations by name, one map per list in search order (ports, parameters, items).
    Map decls[3];
    Map insts;   // instances by label, in item order
    Map blocks;  // named blocks that are a process's statement, in item order

    // What the index was built from.
    const VIR* lists[3] = {nullptr, nullptr, nullptr};
    std::size_t sizes[3] = {0, 0, 0};
    const VIR* items_front = nullptr;
    bool built = false;

    void clear() {
        for (auto& m : decls) m.clear();
        insts.clear();
        blocks.clear();
        built = false;
    }

    static const Bucket* find(const Map& map, const char* text) {
        if (!text) return nullptr;
        auto it = map.find(text);
        return it == map.end() ? nullptr : &it->second;
    }
};
