// Name index of a large scope (the design root, a module): candidates by name text in the
// scope's search order, so that a lookup costs no scan of the scope's lists. The index
// remembers the lists it was built from and is rebuilt when they were replaced or changed;
// declarations put at the front of the item list (implicit nets) are taken in without a
// rebuild.
#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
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
    // Candidates by name. The keys view copies of the names kept by the map itself, so that a
    // lookup makes no string of its own and the map never depends on the nodes' texts.
    class Map {
    public:
        Bucket& operator[](const char* text) {
            const std::string_view name(text);
            auto it = map_.find(name);
            if (it != map_.end()) return it->second;
            return map_.emplace(keep(name), Bucket()).first->second;
        }
        const Bucket* find(std::string_view name) const {
            auto it = map_.find(name);
            return it == map_.end() ? nullptr : &it->second;
        }
        void reserve(std::size_t n) { map_.reserve(n); }
        void clear() {
            map_.clear();
            blocks_.clear();
            left_ = 0;
        }

    private:
        static constexpr std::size_t kBlock = 16384;

        std::string_view keep(std::string_view name) {
            if (name.size() > left_) {
                const std::size_t size = std::max(kBlock, name.size());
                blocks_.push_back(std::make_unique<char[]>(size));
                next_ = blocks_.back().get();
                left_ = size;
            }
            char* copy = next_;
            std::copy(name.begin(), name.end(), copy);
            next_ += name.size();
            left_ -= name.size();
            return std::string_view(copy, name.size());
        }

        std::unordered_map<std::string_view, Bucket> map_;
        std::vector<std::unique_ptr<char[]>> blocks_;  // the texts of the keys
        char* next_ = nullptr;
        std::size_t left_ = 0;
    };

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

    static const Bucket* find(const Map& map, const char* text) { return text ? map.find(text) : nullptr; }
};
