// Macros that write the repeated bodies of node classes. Class heads are written out in the
// family headers; these macros only fill in what every data layer or concrete class repeats.
//
// A data layer:
//   class VIRBase_Range : public VIR_Tuple {
//       VIR_DATA_LAYER(Range)
//       VIR_NODE(VIR_Expression, msb)
//       VIR_NODE(VIR_Expression, lsb)
//       VIR_FIELDS(VIR_F(msb) VIR_F(lsb))     // dump and equality order
//   };
// and, in the family's data-layer .cpp:  VIR_DATA_LAYER_IMPL(Range, VIR_Tuple)
//
// A concrete class:
//   class VIR_Range : public VIR2SystemC_Range { VIR_CONCRETE(Range) };
//   class VIR_Tuple : public VIR2SystemC_Tuple { VIR_CONCRETE_ABSTRACT(Tuple) };
#pragma once

#include "ir/root.h"

template <class T>
class VIR_List;

// Declares what every data layer overrides. Kinds with their own destructor, equality or dump
// write those in their family's .cpp instead of VIR_DATA_LAYER_IMPL.
#define VIR_DATA_LAYER(Kind)                                          \
public:                                                               \
    using Self = VIRBase_##Kind;                                      \
    static constexpr VR_Kind LAYER_KIND = VR_Kind(vir_kinds::Kind);   \
    VIRBase_##Kind();                                                 \
    ~VIRBase_##Kind() override;                                       \
    bool equal(const VIR& other) override;                            \
    void save_parameters(FileBuffer* fb) override;

// The layer's fields in dump and equality order.
#define VIR_FIELDS(...)                  \
public:                                  \
    template <class V>                   \
    static void fields(V& v) { __VA_ARGS__ } \
                                         \
public:
#define VIR_F(name) v(#name, &Self::name);

// The fields the dump writes, when the layer writes fewer than it compares and releases;
// follows VIR_FIELDS. A layer without it dumps all of VIR_FIELDS.
#define VIR_DUMPED_FIELDS(...)                      \
public:                                             \
    using DumpedLayer = Self;                       \
    template <class V>                              \
    static void dumped_fields(V& v) { __VA_ARGS__ } \
                                                    \
public:

// Field declarations with their accessors. Setters of node and list fields adopt the caller's
// reference and do not release the old value; text setters copy and set <name>_length.
#define VIR_NODE(Type, name)                          \
protected:                                            \
    Type* name = nullptr;                             \
                                                      \
public:                                               \
    Type* get_##name() const { return name; }         \
    void set_##name(Type* value_) { name = value_; }

#define VIR_LIST(Elem, name)                                  \
protected:                                                    \
    VIR_List<Elem>* name = nullptr;                           \
                                                              \
public:                                                       \
    VIR_List<Elem>* get_##name() const { return name; }       \
    void set_##name(VIR_List<Elem>* value_) { name = value_; }

#define VIR_TEXT(name)                                                     \
protected:                                                                 \
    char* name = nullptr;                                                  \
    int name##_length = 0;                                                 \
                                                                           \
public:                                                                    \
    char* get_##name() const { return name; }                              \
    void set_##name(const char* value_) { vir_set_text(name, name##_length, value_); } \
    int get_##name##_length() const { return name##_length; }              \
    void set_##name##_length(int n) { name##_length = n; }

// A value field with its accessors: scalars, and the links elaboration stores (scopes, bound
// declarations), which are not owned. VIR_SCALAR_INIT gives the field a starting value other
// than zero.
#define VIR_SCALAR_INIT(Type, name, init)         \
protected:                                        \
    Type name{init};                              \
                                                  \
public:                                           \
    Type get_##name() const { return name; }      \
    void set_##name(Type value_) { name = value_; }
#define VIR_SCALAR(Type, name) VIR_SCALAR_INIT(Type, name, )

#define VIR_BOOL(name) VIR_SCALAR(bool, name)
#define VIR_INT(name) VIR_SCALAR(int, name)
#define VIR_ENUM(Type, name) VIR_SCALAR(Type, name)

// The four name lookups a scope kind's elaboration layer overrides (see VIRCodeGen_Block).
#define VIR_SCOPE_LOOKUPS                                                          \
    VIR* find_decl(VIR_Identifier* name, int line, int upward) override;           \
    VIR* find_inst(VIR_Identifier* name, int line, int upward) override;           \
    VIR* find_blck(VIR_Identifier* name, int line, int upward) override;           \
    VIR* find_identifier(VIR_Identifier* name, int line, int upward) override;

// The concrete class of a kind with a factory.
#define VIR_CONCRETE(Kind)                                          \
public:                                                             \
    static constexpr VR_Kind KIND = VR_Kind(vir_kinds::Kind);       \
    VIR_##Kind() {                                                  \
        static_assert(alignof(VIR_##Kind) <= VIR_NODE_ALIGNMENT,    \
                      "the node pool aligns nodes to pointers");    \
        kind = KIND;                                                \
    }                                                               \
    ~VIR_##Kind() override = default;                               \
    static VIR_##Kind* get() { return new VIR_##Kind(); }           \
    VIR_##Kind* get_a_copy() {                                      \
        VIR::get_a_copy();                                          \
        return this;                                                \
    }

// The concrete class of an abstract kind: a base part only, never made on its own.
#define VIR_CONCRETE_ABSTRACT(Kind)                                 \
public:                                                             \
    static constexpr VR_Kind KIND = VR_Kind(vir_kinds::Kind);       \
    ~VIR_##Kind() override = default;                               \
    VIR_##Kind* get_a_copy() {                                      \
        VIR::get_a_copy();                                          \
        return this;                                                \
    }                                                               \
                                                                    \
protected:                                                          \
    VIR_##Kind() { kind = KIND; }                                   \
                                                                    \
public:

// The two generation operations a kind's generation layer overrides (see src/gen/).
#define VIR_GENERATORS                                                                  \
public:                                                                                 \
    int generate_h(std::string& out, int mode, int indent, VR_StringList& strs) override; \
    int generate_cpp(std::string& out, int mode, int indent, VR_StringList& strs) override;
