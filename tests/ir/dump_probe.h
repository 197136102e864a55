// Helpers shared by the IR tests: a dump sink that records what a node writes, and makers of
// the small nodes most tests build around.
#pragma once

#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "ir/nodes.h"

#ifndef LUMO_TESTS_DIR
#define LUMO_TESTS_DIR "tests"
#endif

namespace vir_dump_probe {

using Keys = std::vector<std::string>;

// One parameter a node writes at its own level.
struct Param {
    enum Child { kNull, kWhole, kRef };
    std::string key;
    bool is_node = false;
    std::string text;     // a value's text ("0" for a null text); empty for a node parameter
    Child child = kNull;  // a node parameter: null, written whole, or a reference to one written before
    std::string kind;     // of a child written whole
};

// What the saves into one Recorder wrote (most tests save a single node).
struct Dump {
    std::string kind;           // of the node written whole; empty when it was only referenced
    Keys sections;              // its class sections, the root's "VIRBase" first
    Keys keys;                  // its own parameters' keys, in order
    std::vector<Param> params;  // its own parameters
    std::string trace;          // everything, children included: " key=value", " key:" then
                                // "{Kind ... }" for a child written whole or "@id" for a reference

    // " key=value" per value; " key:" then "{Kind}" for a child written whole or "@" for a reference.
    std::string own() const {
        std::string s;
        for (const auto& p : params) {
            s += " " + p.key;
            if (!p.is_node)
                s += "=" + p.text;
            else
                s += ":" + child_text(p, "{" + p.kind + "}", "@");
        }
        return s;
    }
    // "key=value" separated by spaces; a child is "" when null, "@" when written whole, "ref" when
    // a reference.
    std::string pairs() const {
        std::string s;
        for (const auto& p : params) {
            s += (s.empty() ? "" : " ") + p.key + "=";
            s += p.is_node ? child_text(p, "@", "ref") : p.text;
        }
        return s;
    }
    // "<Kind key=value key=<Child> key=@>" for one node; "" for a node written before.
    std::string outline() const {
        if (kind.empty()) return "";
        std::string s = "<" + kind;
        for (const auto& p : params)
            s += " " + p.key + "=" + (p.is_node ? child_text(p, "<" + p.kind + ">", "@") : p.text);
        return s + ">";
    }
    // The text written for a key: a value's text, or for a node parameter "node" ("" when null).
    std::string value(const std::string& key) const {
        for (auto p = params.rbegin(); p != params.rend(); ++p)
            if (p->key == key) return p->is_node ? (p->child == Param::kNull ? "" : "node") : p->text;
        return "";
    }

private:
    static std::string child_text(const Param& p, const std::string& whole, const char* ref) {
        return p.child == Param::kWhole ? whole : p.child == Param::kRef ? ref : "";
    }
};

// Records what is saved into it; a node's own level is depth 1, its children's below.
class Recorder : public FileBuffer {
public:
    Recorder() : FileBuffer("", FIR_XML) {}
    ~Recorder() = default;

    Dump written;

    void WriteTextToFile(const char* key, const void* value, long, QVAL_Types type) override {
        const bool node = type == QVAL_NODE;
        const std::string text = node ? "" : value2text(value, type);
        written.trace += std::string(" ") + key + (node ? ":" : "=" + text);
        if (depth != 1) return;
        written.keys.push_back(key);
        written.params.push_back({key, node, text, Param::kNull, ""});
    }
    void LORIDRef(long id) override {
        written.trace += "@" + std::to_string(id);
        if (depth == 1) written.params.back().child = Param::kRef;
    }
    void BeginOfClass(const char* name) override {
        if (depth == 1) written.sections.push_back(name);
    }
    void BeginOfObject(VR_Kind kind, long, long) override {
        written.trace += std::string("{") + VR_KIND_TEXT[kind];
        if (depth == 0) written.kind = VR_KIND_TEXT[kind];
        if (depth == 1) {
            written.params.back().child = Param::kWhole;
            written.params.back().kind = VR_KIND_TEXT[kind];
        }
        ++depth;
    }
    void EndOfObject(VR_Kind) override {
        written.trace += "}";
        --depth;
    }
    void EndOfClass() override {}
    void EndOfParam() override {}

private:
    int depth = 0;
};

// Saves the node; a node saved before shows only as a reference.
inline Dump dump(VIR* node) {
    Recorder r;
    node->save(&r);
    return r.written;
}

inline std::string joined(const Keys& items) {
    std::string s;
    for (const auto& i : items) s += (s.empty() ? "" : " ") + i;
    return s;
}

// The class sections a node of kind k writes: "VIRBase", then its ancestors' from the root-most down.
inline Keys expected_sections(VR_Kind k) {
    Keys s;
    for (; k != VR_VIR_KIND; k = vr_kind_parent(k))
        s.insert(s.begin(), std::string("VIRBase_") + VR_KIND_TEXT[k]);
    s.insert(s.begin(), "VIRBase");
    return s;
}

inline VIR_Identifier* ident(const char* name) {
    auto* id = VIR_Identifier::get();
    id->set_name(name);
    return id;
}

inline VIR_IdExpression* ref(const char* name) {
    auto* e = VIR_IdExpression::get();
    e->set_id(ident(name));
    return e;
}

template <class T>
T* named(const char* name) {
    T* d = T::get();
    d->set_name(ident(name));
    return d;
}

template <class T>
VIR_List<T>* list_of(std::initializer_list<T*> items) {
    auto* l = new VIR_List<T>();
    for (T* e : items) l->append_element_list(e);
    return l;
}

template <class T>
std::function<VIR*()> factory() {
    return [] { return T::get(); };
}

inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace vir_dump_probe
