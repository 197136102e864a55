// The value record of one entry of the Verilog parser's stack.
//
// Read and written by name in the grammar's actions:
//   $$.node / $$.list / $$.msb    word 0: one node or node list (the common shape), or the msb
//                                 of a range
//   $$.lsb / $$.node1             word 1: the lsb of a range, or a second node
//   $$.node2 .. $$.node4          further nodes of a small parser record
//   $$.code1 .. $$.code3          (the same words) further integers
//   $$.code                       an enumeration code or integer
//   $$.flag                       a boolean
//   $$.rec                        a parser record that is not a node
// Tokens and empty rules start from a zeroed record, and a rule's value starts as a copy of
// its first symbol's record ($$ = $1); an action overwrites what its value uses.
//
// A node word converts to the node or list type the reader names (a checked downcast under
// the sanitizers), so an action writes  set_left($1.node)  or
// VIR_List<VIR_Expression>* l = $2.list;  and stores any node or list with  $$.node = n.
//
// Ownership: a stack entry owns the node in its word 0, and error recovery releases it when it
// pops the entry (symbols of other shapes name their own release in the grammar's prologue).
// So an action that takes $1's node into the tree, or releases it, and does not give $$.node
// a value of its own must clear it ($$.node = nullptr): $$ starts as a copy of $1.
#pragma once

#include <cstddef>
#include <type_traits>

class VIR;

// One word that holds a node or a node list (every list is a node too).
struct vl_node {
    VIR* ptr;

    template <class T, std::enable_if_t<std::is_convertible_v<T*, VIR*>, int> = 0>
    vl_node& operator=(T* p) {
        ptr = p;
        return *this;
    }
    vl_node& operator=(std::nullptr_t) {
        ptr = nullptr;
        return *this;
    }
    // The node as the type the reader needs; a node list as its VIR_List<T>.
    template <class T, std::enable_if_t<std::is_base_of_v<VIR, T> && !std::is_const_v<T>, int> = 0>
    operator T*() const {
        return static_cast<T*>(ptr);
    }
    VIR* get() const { return ptr; }
    VIR* operator->() const { return ptr; }
    explicit operator bool() const { return ptr != nullptr; }
};

struct vl_value {
    union {
        vl_node node;
        vl_node list;
        vl_node msb;
    };
    union {
        vl_node lsb;
        vl_node node1;
    };
    union {
        vl_node node2;
        long code1;
    };
    union {
        vl_node node3;
        long code2;
    };
    union {
        vl_node node4;
        long code3;
    };
    long code;
    bool flag;
    void* rec;
};

static_assert(std::is_trivially_copyable_v<vl_value>, "the parser engine copies records bytewise");
static_assert(std::is_trivially_default_constructible_v<vl_value>, "records are zeroed with {}");
