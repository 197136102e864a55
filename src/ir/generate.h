// Generate constructs: the generate region, if, for loop, block, case and the case items.
#pragma once

#include "ir/decls.h"
#include "ir/layer.h"
#include "ir/list.h"

class VIR_Assignment;
class VIR_Expression;
class VIR_GenerateCase;
class VIR_Identifier;

// An item field or element holds one node, a node list of the nodes built from one item
// statement, or (single-item fields only) null for a lone semicolon.

// ---- GenerateCaseItem (101): labels or default, and one generate item --------------------
class VIRBase_GenerateCaseItem : public VIR_Tuple {
    VIR_DATA_LAYER(GenerateCaseItem)
    VIR_LIST(VIR_Expression, exps)
    VIR_BOOL(is_default)
    VIR_NODE(VIR, item)
    VIR_FIELDS(VIR_F(exps) VIR_F(is_default) VIR_F(item))
};
class VIRCodeGen_GenerateCaseItem : public VIRBase_GenerateCaseItem {
public:
    VIR_SCALAR(VIR_GenerateCase*, case_ptr)  // the generate case holding the item

    // Labels and item take the scope around the case, not the case's own.
    int prune() override;
};
class VIR2SystemC_GenerateCaseItem : public VIRCodeGen_GenerateCaseItem {
    VIR_GENERATORS
};
class VIR_GenerateCaseItem : public VIR2SystemC_GenerateCaseItem {
    VIR_CONCRETE(GenerateCaseItem)
};

// ---- Generate (102): base of the generate constructs; no fields; abstract --------------------
class VIRBase_Generate : public VIR {
    VIR_DATA_LAYER(Generate)
    VIR_FIELDS()
};
// Every generate kind keeps the owner kind of this base.
class VIRCodeGen_Generate : public VIRBase_Generate, public VIRCodeGen_Block {
public:
    VIRCodeGen_Generate() : VIRCodeGen_Block(VR_GENERATE_KIND, this) {}
    VIR_SCALAR(VIRCodeGen_Block*, parent_block)  // enclosing scope

    // A conditional or a case finds nothing itself: every lookup goes upward.
    VIR_SCOPE_LOOKUPS

protected:
    // The searches of a scope holding items: declarations by name (counting a use), and
    // instances by label (`line` limits, 0 none). Null when nothing matches.
    static VIR* search_decls(VIR_List<VIR>* items, VIR_Identifier* name);
    static VIR* search_insts(VIR_List<VIR>* items, VIR_Identifier* name, int line);
    // Flattens the items, links and elaborates each, then hands defparams to instances.
    static VIR_List<VIR>* flatten_items(VIR_List<VIR>* items);
    void prune_items(VIR_List<VIR>* items);
    void bind_defparams(VIR_List<VIR>* items);
};
class VIR2SystemC_Generate : public VIRCodeGen_Generate {};
class VIR_Generate : public VIR2SystemC_Generate {
    VIR_CONCRETE_ABSTRACT(Generate)
};

// ---- GenerateInstantiation (103): generate ... endgenerate --------------------------------
class VIRBase_GenerateInstantiation : public VIR_Generate {
    VIR_DATA_LAYER(GenerateInstantiation)
    VIR_LIST(VIR, items)
    VIR_FIELDS(VIR_F(items))
};
class VIRCodeGen_GenerateInstantiation : public VIRBase_GenerateInstantiation {
public:
    int prune() override;
    VIR_SCOPE_LOOKUPS
};
class VIR2SystemC_GenerateInstantiation : public VIRCodeGen_GenerateInstantiation {
    VIR_GENERATORS
};
class VIR_GenerateInstantiation : public VIR2SystemC_GenerateInstantiation {
    VIR_CONCRETE(GenerateInstantiation)
};

// ---- GenerateConditional (104): generate if, with or without else ---------------------------
class VIRBase_GenerateConditional : public VIR_Generate {
    VIR_DATA_LAYER(GenerateConditional)
    VIR_NODE(VIR_Expression, condition)
    VIR_NODE(VIR, if_item)
    VIR_NODE(VIR, else_item)
    VIR_FIELDS(VIR_F(condition) VIR_F(if_item) VIR_F(else_item))
};
class VIRCodeGen_GenerateConditional : public VIRBase_GenerateConditional {
public:
    int prune() override;
};
class VIR2SystemC_GenerateConditional : public VIRCodeGen_GenerateConditional {
    VIR_GENERATORS
};
class VIR_GenerateConditional : public VIR2SystemC_GenerateConditional {
    VIR_CONCRETE(GenerateConditional)
};

// ---- GenerateLoop (105): generate for loop with its named block ----------------------------
// Dump and equality take the condition before the two assignments.
class VIRBase_GenerateLoop : public VIR_Generate {
    VIR_DATA_LAYER(GenerateLoop)
    VIR_NODE(VIR_Identifier, blockid)
    VIR_NODE(VIR_Assignment, init)
    VIR_NODE(VIR_Assignment, iter)
    VIR_NODE(VIR_Expression, condition)
    VIR_LIST(VIR, items)
    VIR_FIELDS(VIR_F(blockid) VIR_F(condition) VIR_F(init) VIR_F(iter) VIR_F(items))
};
class VIRCodeGen_GenerateLoop : public VIRBase_GenerateLoop {
public:
    int prune() override;
    VIR_SCOPE_LOOKUPS
};
class VIR2SystemC_GenerateLoop : public VIRCodeGen_GenerateLoop {
    VIR_GENERATORS
};
class VIR_GenerateLoop : public VIR2SystemC_GenerateLoop {
    VIR_CONCRETE(GenerateLoop)
};

// ---- GenerateBlock (106): generate begin-end block, named or not ---------------------------
class VIRBase_GenerateBlock : public VIR_Generate {
    VIR_DATA_LAYER(GenerateBlock)
    VIR_NODE(VIR_Identifier, blockid)
    VIR_LIST(VIR, items)
    VIR_FIELDS(VIR_F(blockid) VIR_F(items))
};
class VIRCodeGen_GenerateBlock : public VIRBase_GenerateBlock {
public:
    int prune() override;
    VIR_SCOPE_LOOKUPS
};
class VIR2SystemC_GenerateBlock : public VIRCodeGen_GenerateBlock {
    VIR_GENERATORS
};
class VIR_GenerateBlock : public VIR2SystemC_GenerateBlock {
    VIR_CONCRETE(GenerateBlock)
};

// ---- GenerateCase (107): generate case --------------------------------------------------------
class VIRBase_GenerateCase : public VIR_Generate {
    VIR_DATA_LAYER(GenerateCase)
    VIR_NODE(VIR_Expression, selector)
    VIR_LIST(VIR_GenerateCaseItem, items)
    VIR_FIELDS(VIR_F(selector) VIR_F(items))
};
class VIRCodeGen_GenerateCase : public VIRBase_GenerateCase {
public:
    int prune() override;
};
class VIR2SystemC_GenerateCase : public VIRCodeGen_GenerateCase {
    VIR_GENERATORS
};
class VIR_GenerateCase : public VIR2SystemC_GenerateCase {
    VIR_CONCRETE(GenerateCase)
};
