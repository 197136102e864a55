// User-defined primitives: declarations, bodies, table entries, symbols and edge inputs.
#pragma once

#include <string>

#include "ir/decls.h"
#include "ir/instances.h"
#include "ir/layer.h"
#include "ir/list.h"

class VIR_CombinationalEntry;
class VIR_Delay2;
class VIR_DriveStrength;
class VIR_EdgeInput;
class VIR_Expression;
class VIR_LevelSymbol;
class VIR_SequentialEntry;
class VIR_UDPBodyDeclaration;
class VIR_UDPDeclaration;

// The edge indicator of a sequential table row: a parenthesised pair of levels, or an edge
// letter (both levels VR_NONE_LEVEL); for a pair, edge is the edge the parser derives from it.
struct tag_Edge_Indicator_struct {
    VR_LevelSymbolType level1 = VR_NONE_LEVEL;
    VR_LevelSymbolType level2 = VR_NONE_LEVEL;
    VR_EdgeSymbolType edge = VR_NULL_EDGE;
};

// ---- UDPBodyDeclaration (11): the table of a primitive; abstract ---------------------------
class VIRBase_UDPBodyDeclaration : public VIR_Declaration {
    VIR_DATA_LAYER(UDPBodyDeclaration)
    VIR_FIELDS()
};
class VIRCodeGen_UDPBodyDeclaration : public VIRBase_UDPBodyDeclaration {
public:
    VIR_SCALAR(VIR_UDPDeclaration*, udp_ptr)  // the primitive owning the table; not owned
};
class VIR2SystemC_UDPBodyDeclaration : public VIRCodeGen_UDPBodyDeclaration {
    VIR_GENERATORS
};
class VIR_UDPBodyDeclaration : public VIR2SystemC_UDPBodyDeclaration {
    VIR_CONCRETE_ABSTRACT(UDPBodyDeclaration)
};

// ---- UDPCombinationalBody (12): the table of a combinational primitive --------------------
class VIRBase_UDPCombinationalBody : public VIR_UDPBodyDeclaration {
    VIR_DATA_LAYER(UDPCombinationalBody)
    VIR_LIST(VIR_CombinationalEntry, entries)
    VIR_FIELDS(VIR_F(entries))
};
class VIRCodeGen_UDPCombinationalBody : public VIRBase_UDPCombinationalBody {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_UDPCombinationalBody : public VIRCodeGen_UDPCombinationalBody {
    VIR_GENERATORS
};
class VIR_UDPCombinationalBody : public VIR2SystemC_UDPCombinationalBody {
    VIR_CONCRETE(UDPCombinationalBody)
};

// ---- UDPSequentialBody (13): the table of a sequential primitive, with its initial value ---
class VIRBase_UDPSequentialBody : public VIR_UDPBodyDeclaration {
    VIR_DATA_LAYER(UDPSequentialBody)
    VIR_LIST(VIR_SequentialEntry, entries)
    VIR_ENUM(VR_InitialValue, init_val)  // VR_NO_INITVALUE without an initial statement
    VIR_FIELDS(VIR_F(entries) VIR_F(init_val))
};
class VIRCodeGen_UDPSequentialBody : public VIRBase_UDPSequentialBody {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_UDPSequentialBody : public VIRCodeGen_UDPSequentialBody {
    VIR_GENERATORS
};
class VIR_UDPSequentialBody : public VIR2SystemC_UDPSequentialBody {
    VIR_CONCRETE(UDPSequentialBody)
};

// ---- UDPDeclaration (14): a primitive; a design unit and a scope --------------------------
class VIRBase_UDPDeclaration : public VIR_Declaration {
    VIR_DATA_LAYER(UDPDeclaration)
    VIR_NODE(VIR_Declaration, output_port)
    VIR_LIST(VIR_Declaration, input_ports)
    VIR_LIST(VIR_Declaration, port_declarations)  // null when declared in the port list
    VIR_NODE(VIR_UDPBodyDeclaration, body)
    VIR_FIELDS(VIR_F(output_port) VIR_F(input_ports) VIR_F(port_declarations) VIR_F(body))
};
class VIRCodeGen_UDPDeclaration : public VIRBase_UDPDeclaration, public VIRCodeGen_Block {
public:
    VIRCodeGen_UDPDeclaration() : VIRCodeGen_Block(VR_UDP_DECLARATION_KIND, this) {}

    // The folder of the primitive's source file, ending in its separator; empty until set.
    void set_file_path(const char* folder) { file_path = folder ? folder : ""; }
    const std::string& get_file_path() const { return file_path; }

    // Binds the ports to their direction declarations, links and elaborates ports,
    // declarations and the table. Runs once.
    int prune() override;
    int semantic_chk() override;

    // The primitive sees only its own name, its ports and its port declarations.
    VIR_SCOPE_LOOKUPS
    VIR* to_vir_type() override;

protected:
    std::string file_path;
};
class VIR2SystemC_UDPDeclaration : public VIRCodeGen_UDPDeclaration {
    VIR_GENERATORS
};
class VIR_UDPDeclaration : public VIR2SystemC_UDPDeclaration {
    VIR_CONCRETE(UDPDeclaration)
};

// ---- Entry (19): a table row or one symbol of a row; abstract ------------------------------
class VIRBase_Entry : public VIR {
    VIR_DATA_LAYER(Entry)
    VIR_FIELDS()
};
class VIRCodeGen_Entry : public VIRBase_Entry {
public:
    VIR_SCALAR(VIR_UDPDeclaration*, udp_ptr)  // the primitive whose table holds the row
};
class VIR2SystemC_Entry : public VIRCodeGen_Entry {};
class VIR_Entry : public VIR2SystemC_Entry {
    VIR_CONCRETE_ABSTRACT(Entry)
};

// ---- CombinationalEntry (20): inputs : output ; ----------------------------------------------
class VIRBase_CombinationalEntry : public VIR_Entry {
    VIR_DATA_LAYER(CombinationalEntry)
    VIR_LIST(VIR_LevelSymbol, level_symbol_list)  // one symbol per input, in port order
    VIR_ENUM(VR_OutputSymbolType, output)
    VIR_FIELDS(VIR_F(level_symbol_list) VIR_F(output))
};
class VIRCodeGen_CombinationalEntry : public VIRBase_CombinationalEntry {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_CombinationalEntry : public VIRCodeGen_CombinationalEntry {
    VIR_GENERATORS
};
class VIR_CombinationalEntry : public VIR2SystemC_CombinationalEntry {
    VIR_CONCRETE(CombinationalEntry)
};

// ---- SequentialEntry (21): inputs : current : next ; ---------------------------------------
// A level row has its inputs in level_symbol_list, a row with an edge in edge_input.
class VIRBase_SequentialEntry : public VIR_Entry {
    VIR_DATA_LAYER(SequentialEntry)
    VIR_NODE(VIR_EdgeInput, edge_input)
    VIR_ENUM(VR_LevelSymbolType, current)
    VIR_ENUM(VR_OutputSymbolType, next)  // VR_NONE_OUTPUT for "-"
    VIR_BOOL(is_level)
    VIR_LIST(VIR_LevelSymbol, level_symbol_list)
    VIR_FIELDS(VIR_F(edge_input) VIR_F(current) VIR_F(next) VIR_F(is_level) VIR_F(level_symbol_list))
};
class VIRCodeGen_SequentialEntry : public VIRBase_SequentialEntry {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_SequentialEntry : public VIRCodeGen_SequentialEntry {
    VIR_GENERATORS
};
class VIR_SequentialEntry : public VIR2SystemC_SequentialEntry {
    VIR_CONCRETE(SequentialEntry)
};

// ---- LevelSymbol (22): one input's level symbol --------------------------------------------
class VIRBase_LevelSymbol : public VIR_Entry {
    VIR_DATA_LAYER(LevelSymbol)
    VIR_ENUM(VR_LevelSymbolType, level_symbol)
    VIR_FIELDS(VIR_F(level_symbol))
};
class VIRCodeGen_LevelSymbol : public VIRBase_LevelSymbol {};
class VIR2SystemC_LevelSymbol : public VIRCodeGen_LevelSymbol {};
class VIR_LevelSymbol : public VIR2SystemC_LevelSymbol {
    VIR_CONCRETE(LevelSymbol)
};

// ---- UDPInstantiation (49): an instance of a primitive ------------------------------------
class VIRBase_UDPInstantiation : public VIR_Instantiation {
    VIR_DATA_LAYER(UDPInstantiation)
    VIR_NODE(VIR_DriveStrength, drvst)
    VIR_NODE(VIR_Delay2, delay)
    VIR_NODE(VIR_Expression, output_port_connection)
    VIR_LIST(VIR_Expression, input_port_connections)
    VIR_FIELDS(VIR_F(drvst) VIR_F(delay) VIR_F(output_port_connection) VIR_F(input_port_connections))
};
class VIRCodeGen_UDPInstantiation : public VIRBase_UDPInstantiation {
public:
    VIR_SCALAR(VIR_UDPDeclaration*, instantiated_udp)  // the primitive bound to; not owned

    // Binds the primitive and elaborates strength, delay and connections (never declaring
    // implicit nets), then runs the base instance elaboration. Runs once.
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_UDPInstantiation : public VIRCodeGen_UDPInstantiation {
    VIR_GENERATORS
public:
    std::string member_name;  // chosen once, unique among the module's members
};
class VIR_UDPInstantiation : public VIR2SystemC_UDPInstantiation {
    VIR_CONCRETE(UDPInstantiation)
};

// ---- EdgeInput (98): the inputs of a sequential row around its edge indicator --------------
// The indicator stands for the input at position size(left). It is written as three parameters,
// edge first, and compared after the lists in that order.
class VIRBase_EdgeInput : public VIR_Tuple {
    VIR_DATA_LAYER(EdgeInput)
    VIR_LIST(VIR_LevelSymbol, left)   // null when the indicator is the first input
    VIR_LIST(VIR_LevelSymbol, right)  // null when it is the last
    VIR_FIELDS(VIR_F(left) VIR_F(right))

public:
    tag_Edge_Indicator_struct get_edge_indicator() const { return edge_indicator; }
    void set_edge_indicator(tag_Edge_Indicator_struct e) { edge_indicator = e; }

protected:
    tag_Edge_Indicator_struct edge_indicator;
};
class VIRCodeGen_EdgeInput : public VIRBase_EdgeInput {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_EdgeInput : public VIRCodeGen_EdgeInput {};
class VIR_EdgeInput : public VIR2SystemC_EdgeInput {
    VIR_CONCRETE(EdgeInput)
};
