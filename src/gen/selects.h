// What bit, word and part selects share with the concatenations and port bindings that hold
// them: the selected vector or memory, and indexes rebased to generated bit and element numbers.
#pragma once

#include <string>

#include "gen/expr_types.h"
#include "ir/nodes.h"

namespace gen {

// An index: a number known to the translator, or the text of an exact integer expression.
struct Index {
    bool is_literal = false;
    long long value = 0;
    std::string text;
    static Index number(long long v);
};
// The index expression e as an exact integer (a literal by its value).
Index index_of(VIR_Expression* e, int indent);
Index plus(const Index& i, long long delta);
Index plus(const Index& i, const Index& delta, bool minus);

// Held while the target of a non-blocking write that lands later (q[i] <= #d v) is written:
// each of its indexes that is not constant was copied when the statement ran, into a local
// lumo_index_<k>, and index_of gives that name for it; a copy of a vector that it writes in
// parts starts from the value that the step lands.
class SampledIndexes {
public:
    // Writes the copies ("const auto lumo_index_0 = i.read();"), each at indent.
    SampledIndexes(VIR* target, VIRCodeGen_Block* module_ptr, std::string& out, int indent);
    ~SampledIndexes();
    SampledIndexes(const SampledIndexes&) = delete;
    SampledIndexes& operator=(const SampledIndexes&) = delete;

private:
    VIR_ModuleDeclaration* module_;
};

// The vector, or memory, that a reference names.
struct Selected {
    VIR_Declaration* decl = nullptr;
    std::string name;    // its C++ name
    std::string suffix;  // its read suffix: ".read()" for a signal
    std::string width;   // declared width (of a word, for a memory)
    std::string offset;  // lsb_offset: added to an index, gives the distance from the lsb
    bool is_signed = false;
    bool four = false;
    bool wide = false;
    bool symbolic = false;
    bool referenced = false;
    bool bit_access = false;  // sc_uint, sc_int, sc_biguint or sc_bigint: indexable itself
    bool descending = true;   // declared [msb:lsb] with msb >= lsb
    std::string direction;    // for two bounds of parameters: the C++ test that msb >= lsb
    int dimensions = 0;       // array dimensions of a memory
};
Selected selected_of(const VIR_IdExpression& s);

// The generated bit number of index i of the vector, counted from its declared lsb.
Index bit_position(const Selected& v, const Index& i);
// The position is a number inside the vector's literal width.
bool inside(const Selected& v, const Index& position);
// Appends the index expressions of one select target (not a concatenation): its word indexes
// before or after its bit or part indexes, as the caller's written order needs.
void select_indexes(VIR* target, std::vector<VIR_Expression*>& found, bool words_first);
// The array element of index i in dimension k of a memory (the dimension's low bound is 0).
std::string element_index(const VIR_IdExpression& s, std::size_t k, const Index& i, int indent);
// The lowest index of the first dimension of the memory that s names, as text ("0" when the
// name has no dimension).
std::string memory_low_bound(const VIR_IdExpression& s, int indent);
// The vector read whole, as a value with bit access (bool, int and parameters read as unsigned
// integers of their width).
std::string vector_value(const Selected& v, const std::string& access);

// The C++ type of what a bit or part select reads: a bit or part reference of SystemC, or the
// plain value of a runtime helper.
CppType select_cpp_type(VIR_IdExpression& s);

// The member in which a process that writes parts of a vector with several such writers keeps
// its bits: the vector's name, "_driver_" and which ("bound" for the port bindings, else the
// line of the assignment).
std::string driver_member(const VIR_Declaration& vector, const std::string& which);

// The bits of a net that a name, a bit select or a part select of one names: the net's C++
// name and the generated bit numbers of their two ends, high first. False for anything else
// (a word of a memory, a dotted name, an expression).
bool net_bits(VIR_Expression* e, std::string& net, std::string& high, std::string& low, int indent);

// The event that a change of the selected vector or word notifies; empty for a plain variable.
std::string event_of(const Selected& v);

}  // namespace gen
