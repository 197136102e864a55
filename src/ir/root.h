// The node root: the four-layer root chain VIRBase -> VIRCodeGen -> VIR2SystemC -> VIR, the
// scope interface, and the macros every node kind's classes are written with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ir/names.h"
#include "ir/strlist.h"

class FileBuffer;
class VIR;
class VIR_Identifier;
class VIRCodeGen_Block;

// Which part of a construct generate_h / generate_cpp produce.
enum VR_GenMode : int {
    VR_OBJECT_DECL_GEN = -1,
    VR_ARG_TYPE_GEN = -2,
    VR_PARAM_TYPE_GEN = -5,
    VR_DEFAULT_GEN = 0,
    VR_CTOR_GEN = 1,
    VR_SENSITIVITY_GEN = 2,
    VR_STATEMENT_GEN = 5,
    VR_RVALUE_GEN = 6,
    VR_NAME_PART_GEN = 7,
    VR_OPERAND_GEN = 16,
    VR_CASE_VALUE_GEN = 18,
    VR_CASE_MASK_GEN = 20,
    VR_INPUT_BIND_GEN = 21,
    VR_OUTPUT_BIND_GEN = 22,
    VR_LVALUE_BEGIN_GEN = 23,
    VR_LVALUE_END_GEN = 24,
    VR_LOCAL_DECL_GEN = 25,
    VR_EVENT_OPERAND_GEN = 30,
    VR_PROCESS_DECL_GEN = 44,
    VR_QUEUED_WAIT_GEN = 50,
    VR_WIDTH_GEN = 60,
    VR_ANALYSIS_GEN = 80,
    VR_EVENT_GEN = 90,
    VR_LVALUE_END_TIMED_GEN = 240,
    VR_TMP_DECL_GEN = 250,
    VR_TRINARY_ASSIGN_GEN = 600,
    VR_RVALUE_4V_GEN = 666,
    VR_XZ_SCAN_GEN = 800,
    VR_TRINARY_ASSIGN_4V_GEN = 6660,
};

// ---------------------------------------------------------------------------------------
// Data layer of the root: the node header.
// Nodes come from a pool that aligns them to this many bytes.
constexpr std::size_t VIR_NODE_ALIGNMENT = alignof(void*);

class VIRBase {
public:
    // Nodes come from a pool of their own: designs hold millions of small nodes.
    static void* operator new(std::size_t size);
    static void operator delete(void* node, std::size_t size);

    VIRBase();
    virtual ~VIRBase();
    VIRBase(const VIRBase&) = delete;
    VIRBase& operator=(const VIRBase&) = delete;

    virtual void set_explicit_name(const char* name);
    virtual bool equal(const VIR& other);
    virtual void save_parameters(FileBuffer* fb);

    VR_Kind get_kind() const { return VR_Kind(kind); }
    void set_line_number(int line) { line_number = line; }
    int get_line_number() const { return line_number; }
    // Stores a private copy; the old copy is freed after the new one is made.
    void set_file_name(const char* name);
    const char* get_file_name() const;
    char* get_explicit_name() const;
    bool get_equal_flag() const { return equal_flag; }
    void set_equal_flag(bool f) { equal_flag = f; }
    bool get_release_flag() const { return release_flag; }
    void set_release_flag(bool f) { release_flag = f; }
    bool get_saved_flag() const { return saved_flag; }
    long get_class_id() const { return class_id; }
    int get_reference_count() const { return reference_count; }

    // Drops one reference; deletes the node at zero. Null, or a node whose destructor is
    // releasing its children, is left alone.
    static void release(VIRBase* node);
    // Writes the node, or a reference to it when it was written before.
    bool save(FileBuffer* fb);
    static bool is_LOR(const VIR* node) { return node != nullptr; }
    // "class_id * 100 + kind" of the node in a shared buffer, or null for no node.
    static char* link_string_maker(const VIR* node);

    static long l_auto_inc_id;

protected:
    // Ordered by size, so that the header packs into as few bytes as it can: designs hold
    // millions of nodes, and every byte of the header is a byte of each of them.
    // With the vtable pointer the header takes 32 bytes, and the first field of a node's
    // layers packs right behind it.
    std::int32_t class_id;  // the counter's value: a design holds far fewer than 2^31 nodes
    int line_number = 0;
    int reference_count = 1;
    std::uint32_t file_index = 0;  // of the shared source file name (0: none)
    std::uint8_t kind = VR_VIR_KIND;  // a VR_Kind; every kind number fits a byte
    bool equal_flag = false;
    bool release_flag = false;
    bool saved_flag = false;
    bool has_explicit_name = false;  // the name is kept aside: few nodes ever get one

    friend class VIR;
};

// Elaboration layer of the root.
class VIRCodeGen : public VIRBase {
public:
    VIRCodeGen() = default;
    void save_parameters(FileBuffer* fb) override { VIRBase::save_parameters(fb); }
    virtual int prune();
    virtual int semantic_chk();

    // 0 not pruned, 1 prune in progress, 2 pruned.
    int get_prune_state() const { return prune_state; }
    void set_prune_state(int s) { prune_state = s; }

protected:
    std::uint8_t prune_state = 0;
};

// Generation layer of the root.
class VIR2SystemC : public VIRCodeGen {
public:
    VIR2SystemC() = default;
    virtual int generate_h(std::string& out, int mode, int indent, VR_StringList& strs);
    virtual int generate_cpp(std::string& out, int mode, int indent, VR_StringList& strs);
};

// The instantiable root of every node.
class VIR : public VIR2SystemC {
public:
    VIR() { kind = VR_VIR_KIND; }
    // Structural equality across kinds: same kind, or Identifier against RegisterIdentifier.
    virtual bool operator==(const VIR& other);
    VIR* get_a_copy() {
        ++reference_count;
        return this;
    }

    // Element access for code that holds a node list through a VIR pointer; a node that is
    // not a list has no elements.
    virtual std::size_t list_size() const { return 0; }
    virtual VIR* list_at(std::size_t) const { return nullptr; }
    // A new list of the same element type holding copy(e) of every element, in order; null for
    // a node that is not a list (see vir_deep_copy).
    virtual VIR* list_deep_copy(VIR* (*)(const VIR*)) const { return nullptr; }
};

// Releases a child held in a node field: a node list gives up its elements first (nested
// lists included), since a list's own destructor leaves its elements alone.
void vir_release_owned(VIR* child);

// ---------------------------------------------------------------------------------------
// The scope interface, a second base of the elaboration layer of every scope kind.
class VIRCodeGen_Block {
public:
    VIRCodeGen_Block() = default;
    // node: the node this interface is part of, kept so that reaching it costs no dynamic_cast
    // (generation and elaboration do it for nearly every node).
    VIRCodeGen_Block(VR_Kind owner, VIR* node) : owner_kind(owner), scope_node(node) {}
    explicit VIRCodeGen_Block(VR_Kind owner) : owner_kind(owner) {}
    virtual ~VIRCodeGen_Block() = default;

    // Each returns the node found, or null. line: limit for instances (0: none);
    // upward: ask the enclosing scope when nothing matches here.
    virtual VIR* find_decl(VIR_Identifier* name, int line, int upward) { return nullptr; }
    virtual VIR* find_inst(VIR_Identifier* name, int line, int upward) { return nullptr; }
    virtual VIR* find_blck(VIR_Identifier* name, int line, int upward) { return nullptr; }
    virtual VIR* find_identifier(VIR_Identifier* name, int line, int upward) { return nullptr; }
    // The node that owns the scope; null for generate constructs.
    virtual VIR* to_vir_type() { return nullptr; }

    VR_Kind get_owner_kind() const { return owner_kind; }
    void set_owner_kind(VR_Kind k) { owner_kind = k; }
    VIR* get_scope_node() const { return scope_node; }

protected:
    VR_Kind owner_kind = VR_NO_KIND;
    VIR* scope_node = nullptr;
};

// Stamps a node with its source line and file name; a null node is left alone.
void Set_LineFileName(VIR* node, int line, const char* file);

// Owned text helpers: a null text changes nothing; the new copy is made before the old is freed.
char* vir_copy_text(const char* text);
// Lets go of a text that vir_copy_text made (null: nothing).
void vir_free_text(char* text);
void vir_set_text(char*& field, int& length, const char* text);
