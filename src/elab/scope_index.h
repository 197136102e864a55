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
    // The candidates of one name, in search order. Almost every name has one candidate, which
    // is kept in place: a vector per name would cost an allocation per declaration.
    class Bucket {
    public:
        void add(VIR* node, bool at_front) {
            if (!one_ && many_.empty()) {
                one_ = node;
                return;
            }
            if (many_.empty()) many_.push_back(one_);
            if (at_front)
                many_.insert(many_.begin(), node);
            else
                many_.push_back(node);
        }
        VIR* const* begin() const { return many_.empty() ? &one_ : many_.data(); }
        VIR* const* end() const { return many_.empty() ? &one_ + (one_ ? 1 : 0) : many_.data() + many_.size(); }

    private:
        VIR* one_ = nullptr;       // the only candidate while there is one
        std::vector<VIR*> many_;  // all of them once there are two or more
    };
    using Map = std::unordered_map<std::string, Bucket>;

    // Declarations by name, one map per list in search order (ports, parameters, items).
    Map decls[3];
    Map insts;   // instances by label, in item order
    Map blocks;  // named blocks visible from the processes (elab_walk_process_blocks), in text order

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
