// The data-layer protocols (release, structural equality, dump) written once over each
// layer's field list. Included by the data-layer .cpp files, where every node type is complete.
#pragma once

#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "ir/dump.h"
#include "ir/layer.h"
#include "ir/list.h"

namespace vir_detail {

template <class C>
struct Releaser {
    C* self;
    void operator()(const char*, char* C::*m) {
        vir_free_text(self->*m);
        self->*m = nullptr;
    }
    template <class T>
    void operator()(const char*, T* C::*m) {
        VIR* child = self->*m;
        self->*m = nullptr;
        vir_release_owned(child);
    }
    template <class T>
    void operator()(const char*, T C::*) {}
};

template <class C>
struct Comparer {
    C* self;
    const C* other;
    bool r = true;
    void operator()(const char*, char* C::*m) {
        const char* a = self->*m;
        const char* b = other->*m;
        if (r && a && b) r = std::strcmp(a, b) == 0;
    }
    template <class T>
    void operator()(const char*, T* C::*m) {
        T* a = self->*m;
        T* b = other->*m;
        if (r && a && b) r = (*a == *b);
    }
    template <class T>
    void operator()(const char*, T C::*m) {
        if (r) r = (self->*m == other->*m);
    }
};

template <class T>
constexpr QVAL_Types scalar_code() {
    if constexpr (std::is_same_v<T, bool>)
        return QVAL_BOOL;
    else if constexpr (std::is_same_v<T, int>)
        return QVAL_INT;
    else if constexpr (std::is_same_v<T, long> || std::is_same_v<T, long long>)
        return QVAL_INT64;
    else if constexpr (std::is_same_v<T, float>)
        return QVAL_FLOAT;
    else if constexpr (std::is_same_v<T, double>)
        return QVAL_DOUBLE;
    else if constexpr (std::is_same_v<T, VR_Kind>)
        return QVAL_KIND;
    else
        return vr_enum_traits<T>::code;
}

template <class C>
struct Saver {
    C* self;
    FileBuffer* fb;
    void operator()(const char* key, char* C::*m) {
        fb->WriteTextToFile(key, self->*m, self->get_class_id(), QVAL_STRING);
    }
    template <class T>
    void operator()(const char* key, T* C::*m) {
        VIR* child = self->*m;
        fb->WriteTextToFile(key, VIRBase::link_string_maker(child), self->get_class_id(), QVAL_NODE);
        if (VIRBase::is_LOR(child)) {
            child->save(fb);
            fb->EndOfParam();
        }
    }
    template <class T>
    void operator()(const char* key, T C::*m) {
        fb->WriteTextToFile(key, &(self->*m), self->get_class_id(), scalar_code<T>());
    }
};

// Runs the destructor protocol of one layer: children released under the release flag.
template <class C>
void release_layer(C* self) {
    if (self->get_release_flag()) return;
    self->set_release_flag(true);
    Releaser<C> r{self};
    C::fields(r);
    self->set_release_flag(false);
}

// This layer's share of structural equality; a node without this layer (an Identifier
// against a RegisterIdentifier) leaves the layer's fields out.
template <class C>
bool equal_layer(C* self, const VIR& other) {
    if (!vr_kind_derives(other.get_kind(), C::LAYER_KIND)) return true;
    if (self->get_equal_flag()) return true;
    self->set_equal_flag(true);
    Comparer<C> c{self, static_cast<const C*>(&other)};
    C::fields(c);
    self->set_equal_flag(false);
    return c.r;
}

// True when layer C itself (not a base layer) lists its dumped fields apart.
template <class C, class = void>
struct has_dumped_fields : std::false_type {};
template <class C>
struct has_dumped_fields<C, std::void_t<typename C::DumpedLayer>> : std::is_same<typename C::DumpedLayer, C> {};

template <class C>
void save_layer(C* self, FileBuffer* fb, const char* class_name) {
    fb->BeginOfClass(class_name);
    Saver<C> s{self, fb};
    if constexpr (has_dumped_fields<C>::value)
        C::dumped_fields(s);
    else
        C::fields(s);
    fb->EndOfClass();
}

}  // namespace vir_detail

// Defines the data layer's constructor, destructor, equality and dump from its field list.
#define VIR_DATA_LAYER_IMPL(Kind, Parent)                                          \
    VIRBase_##Kind::VIRBase_##Kind() { kind = LAYER_KIND; }                        \
    VIRBase_##Kind::~VIRBase_##Kind() { vir_detail::release_layer(this); }         \
    bool VIRBase_##Kind::equal(const VIR& other) {                                 \
        bool r = vir_detail::equal_layer(this, other);                             \
        return r && Parent::equal(other);                                          \
    }                                                                              \
    void VIRBase_##Kind::save_parameters(FileBuffer* fb) {                         \
        Parent::save_parameters(fb);                                               \
        vir_detail::save_layer(this, fb, "VIRBase_" #Kind);                        \
    }
