// Design units, declarations and names: the four-layer class chains of the source text, the
// module, every declaration kind, and the small name and dimension kinds derived from Tuple.
#pragma once

#include "ir/layer.h"
#include "ir/list.h"

class VIR_Expression;
class VIR_Identifier;
class VIR_Range;

// ---- Tuple (93): base of small kinds; no fields ----------------------------------------
class VIRBase_Tuple : public VIR {
    VIR_DATA_LAYER(Tuple)
    VIR_FIELDS()
};
class VIRCodeGen_Tuple : public VIRBase_Tuple {};
class VIR2SystemC_Tuple : public VIRCodeGen_Tuple {};
class VIR_Tuple : public VIR2SystemC_Tuple {
    VIR_CONCRETE_ABSTRACT(Tuple)
};

// ---- Comment (94) ---------------------------------------------------------------------
class VIRBase_Comment : public VIR_Tuple {
    VIR_DATA_LAYER(Comment)
    VIR_TEXT(text)
    VIR_FIELDS(VIR_F(text) VIR_F(text_length))
};
class VIRCodeGen_Comment : public VIRBase_Comment {};
class VIR2SystemC_Comment : public VIRCodeGen_Comment {};
class VIR_Comment : public VIR2SystemC_Comment {
    VIR_CONCRETE(Comment)
};

// ---- Identifier (95) ------------------------------------------------------------------
class VIRBase_Identifier : public VIR_Tuple {
    VIR_DATA_LAYER(Identifier)
    VIR_TEXT(name)
    VIR_FIELDS(VIR_F(name) VIR_F(name_length))
};
class VIRCodeGen_Identifier : public VIRBase_Identifier {
public:
    VIRCodeGen_Block* get_module_ptr() const { return module_ptr; }
    void set_module_ptr(VIRCodeGen_Block* m) { module_ptr = m; }

protected:
    VIRCodeGen_Block* module_ptr = nullptr;  // the enclosing module's scope
};
class VIR2SystemC_Identifier : public VIRCodeGen_Identifier {
public:
    // ".read()" once the declaration is generated as a signal.
    std::string read_suffix;
};
class VIR_Identifier : public VIR2SystemC_Identifier {
    VIR_CONCRETE(Identifier)
};

// ---- RegisterIdentifier (96): a declared name with dimensions or an initial value -------
// Against a plain Identifier only the name counts (the layer's fields are left out).
class VIRBase_RegisterIdentifier : public VIR_Identifier {
    VIR_DATA_LAYER(RegisterIdentifier)
    VIR_NODE(VIR_Expression, exp)
    VIR_LIST(VIR_Range, ranges)
    VIR_FIELDS(VIR_F(exp) VIR_F(ranges))
};
class VIRCodeGen_RegisterIdentifier : public VIRBase_RegisterIdentifier {};
class VIR2SystemC_RegisterIdentifier : public VIRCodeGen_RegisterIdentifier {};
class VIR_RegisterIdentifier : public VIR2SystemC_RegisterIdentifier {
    VIR_CONCRETE(RegisterIdentifier)
};

// ---- Range (100): one array dimension [msb:lsb] -------------------------------------------
class VIRBase_Range : public VIR_Tuple {
    VIR_DATA_LAYER(Range)
    VIR_NODE(VIR_Expression, msb)
    VIR_NODE(VIR_Expression, lsb)
    VIR_FIELDS(VIR_F(msb) VIR_F(lsb))
};
class VIRCodeGen_Range : public VIRBase_Range {};
class VIR2SystemC_Range : public VIRCodeGen_Range {};
class VIR_Range : public VIR2SystemC_Range {
    VIR_CONCRETE(Range)
};

// ---- Declaration (1): base of every declaration, holding the declared name; abstract ------
class VIRBase_Declaration : public VIR {
    VIR_DATA_LAYER(Declaration)
    VIR_NODE(VIR_Identifier, name)
    VIR_FIELDS(VIR_F(name))
};
class VIRCodeGen_Declaration : public VIRBase_Declaration {
public:
    int get_use_count() const { return use_count; }
    void set_use_count(int n) { use_count = n; }
    VIRCodeGen_Block* get_parent_block() const { return parent_block; }
    void set_parent_block(VIRCodeGen_Block* b) { parent_block = b; }
    VIRCodeGen_Block* get_module_ptr() const { return module_ptr; }
    void set_module_ptr(VIRCodeGen_Block* m) { module_ptr = m; }

protected:
    int use_count = 0;                        // lookups that found it through another identifier
    VIRCodeGen_Block* parent_block = nullptr;  // enclosing scope
    VIRCodeGen_Block* module_ptr = nullptr;    // enclosing module's scope
};
class VIR2SystemC_Declaration : public VIRCodeGen_Declaration {
public:
    // Generation attributes, set by declarations and the analysis pass, read by expressions.
    bool referenced = false;
    bool four_valued = false;
    bool wide = false;
    bool symbolic_width = false;
    std::string width_text;
    std::string type_text;
    bool is_string = false;
};
class VIR_Declaration : public VIR2SystemC_Declaration {
    VIR_CONCRETE_ABSTRACT(Declaration)
};
