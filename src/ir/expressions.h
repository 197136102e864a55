// Expressions: operators, primaries, names with selects, literals and calls.
#pragma once

#include <string>

#include "ir/layer.h"
#include "ir/list.h"

class VIR_FunctionDeclaration;
class VIR_Identifier;
class VIR_LValue;

// Trims a text in place: leading blanks, tabs and newlines dropped, the text cut at the next
// one; returns the new length (0 for a null text).
int trim(char* text);
// The expression writes registers only (a name bound to a register declaration, or a
// concatenation of such).
bool IsReg(VIR_Expression* e);
// The expression has the shape of an assignment target.
bool IsLVal(VIR_Expression* e);

// ---- Expression (23): base of every expression; abstract --------------------------------
class VIRBase_Expression : public VIR {
    VIR_DATA_LAYER(Expression)
    VIR_BOOL(is_const)  // value fixed at elaboration time; only elaboration sets it
    VIR_FIELDS(VIR_F(is_const))
};
class VIRCodeGen_Expression : public VIRBase_Expression {
public:
    // Marks the node elaborated, then setup. Every expression kind finishes here.
    int prune() override;
    // module_ptr from parent_block by the module link walk.
    virtual void setup();
    VIR_SCALAR(VIRCodeGen_Block*, parent_block)  // enclosing scope
    VIR_SCALAR(VIRCodeGen_Block*, module_ptr)  // enclosing module's scope
};
class VIR2SystemC_Expression : public VIRCodeGen_Expression {};
class VIR_Expression : public VIR2SystemC_Expression {
    VIR_CONCRETE_ABSTRACT(Expression)
};

// ---- BinaryExpression (24): left operator right -------------------------------------------
class VIRBase_BinaryExpression : public VIR_Expression {
    VIR_DATA_LAYER(BinaryExpression)
    VIR_ENUM(VR_UnaryBinaryOpType, binary_operator)
    VIR_NODE(VIR_Expression, left)
    VIR_NODE(VIR_Expression, right)
    VIR_FIELDS(VIR_F(binary_operator) VIR_F(left) VIR_F(right))
};
class VIRCodeGen_BinaryExpression : public VIRBase_BinaryExpression {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_BinaryExpression : public VIRCodeGen_BinaryExpression {
    VIR_GENERATORS
};
class VIR_BinaryExpression : public VIR2SystemC_BinaryExpression {
    VIR_CONCRETE(BinaryExpression)
};

// ---- PrimaryExpression (25): an operand that needs no operator; abstract ------------------
class VIRBase_PrimaryExpression : public VIR_Expression {
    VIR_DATA_LAYER(PrimaryExpression)
    VIR_FIELDS()
};
class VIRCodeGen_PrimaryExpression : public VIRBase_PrimaryExpression {};
class VIR2SystemC_PrimaryExpression : public VIRCodeGen_PrimaryExpression {
    VIR_GENERATORS
};
class VIR_PrimaryExpression : public VIR2SystemC_PrimaryExpression {
    VIR_CONCRETE_ABSTRACT(PrimaryExpression)
};

// ---- FunctionCall (26): a call of a user or system function -------------------------------
class VIRBase_FunctionCall : public VIR_PrimaryExpression {
    VIR_DATA_LAYER(FunctionCall)
    VIR_NODE(VIR_LValue, func)         // a system function's name has no "$"
    VIR_LIST(VIR_Expression, actuals)  // null for a system call without parentheses
    VIR_BOOL(IsSystem)
    VIR_FIELDS(VIR_F(func) VIR_F(actuals) VIR_F(IsSystem))
};
class VIRCodeGen_FunctionCall : public VIRBase_FunctionCall {
public:
    int prune() override;
    int semantic_chk() override;
    VIR_SCALAR(VIR_FunctionDeclaration*, func_decl)  // the user function called; not owned
};
class VIR2SystemC_FunctionCall : public VIRCodeGen_FunctionCall {
    VIR_GENERATORS
};
class VIR_FunctionCall : public VIR2SystemC_FunctionCall {
    VIR_CONCRETE(FunctionCall)
};

// ---- LValue (27): anything assignable or named hierarchically; abstract -------------------
class VIRBase_LValue : public VIR_PrimaryExpression {
    VIR_DATA_LAYER(LValue)
    VIR_NODE(VIR_LValue, next)  // the following component of a dotted name
    VIR_FIELDS(VIR_F(next))
};
class VIRCodeGen_LValue : public VIRBase_LValue {
public:
    // Walks the rest of a dotted name, then finishes as every expression.
    int prune() override;
    // The dotted name from this part on ("a.b.c"), for messages.
    std::string GetDottedName() const;
    VIR_SCALAR(VIR*, target)  // what the whole reference designates; not owned
};
class VIR2SystemC_LValue : public VIRCodeGen_LValue {
    VIR_GENERATORS
};
class VIR_LValue : public VIR2SystemC_LValue {
    VIR_CONCRETE_ABSTRACT(LValue)
};

// ---- Concatenation (28): {a, b} and {n{a, b}} -----------------------------------------------
// The replicator is compared but not written: a literal count is already expanded in exps.
class VIRBase_Concatenation : public VIR_LValue {
    VIR_DATA_LAYER(Concatenation)
    VIR_LIST(VIR_Expression, exps)
    VIR_NODE(VIR_Expression, replicator)  // a count that is not a literal; else null
    VIR_FIELDS(VIR_F(exps) VIR_F(replicator))
    VIR_DUMPED_FIELDS(VIR_F(exps))
};
class VIRCodeGen_Concatenation : public VIRBase_Concatenation {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_Concatenation : public VIRCodeGen_Concatenation {
    VIR_GENERATORS
public:
    std::string concat_name;  // the temporary standing for the concatenation
    int concat_width = 0;
    bool has_z = false;  // a part is a literal with z digits (a part of one, nested)
};
class VIR_Concatenation : public VIR2SystemC_Concatenation {
    VIR_CONCRETE(Concatenation)
};

// ---- IdExpression (29): a plain name ---------------------------------------------------
class VIRBase_IdExpression : public VIR_LValue {
    VIR_DATA_LAYER(IdExpression)
    VIR_NODE(VIR_Identifier, id)
    VIR_FIELDS(VIR_F(id))

public:
    // Set by elaboration together with is_const, read by generation; neither written nor compared.
    bool is_parameter = false;
};
class VIRCodeGen_IdExpression : public VIRBase_IdExpression {
protected:
    // decl_msb and decl_lsb were made for an integer variable. First in the layer, so that it
    // packs beside is_parameter rather than after the pointers.
    bool owns_bounds = false;

public:
    // Resolves id in parent_block, then walks the dotted name.
    int prune() override;
    int semantic_chk() override;
    // Module link and the bounds of the referenced object.
    void setup() override;
    // Releases the bounds it made for an integer variable.
    ~VIRCodeGen_IdExpression() override;
    VIR_SCALAR(VIR_Expression*, decl_msb)  // bounds of the referenced object; borrowed from the
    VIR_SCALAR(VIR_Expression*, decl_lsb)  // declaration, except those of an integer variable
    VIR_SCALAR(VIR*, declaration)  // what the name resolves to; not owned

private:
    void release_bounds();
};
class VIR2SystemC_IdExpression : public VIRCodeGen_IdExpression {
    VIR_GENERATORS
};
class VIR_IdExpression : public VIR2SystemC_IdExpression {
    VIR_CONCRETE(IdExpression)
};

// ---- IdIndexed (30): a name with bit or word selects --------------------------------------
// The last index is held twice, as indx and as the last element of indexes, one reference each.
class VIRBase_IdIndexed : public VIR_IdExpression {
    VIR_DATA_LAYER(IdIndexed)
    VIR_NODE(VIR_Expression, indx)
    VIR_LIST(VIR_Expression, indexes)
    VIR_FIELDS(VIR_F(indx) VIR_F(indexes))
};
class VIRCodeGen_IdIndexed : public VIRBase_IdIndexed {
public:
    int prune() override;
    int semantic_chk() override;
    void setup() override;
    VIR_SCALAR(bool, is_memory_select)  // selects a memory word rather than bits of a vector
    // Where the indexes are read when a dotted name leads here (s.mem[i]: i is the caller's);
    // null: the select's own scope.
    VIR_SCALAR_INIT(VIRCodeGen_Block*, index_scope, nullptr)
};
class VIR2SystemC_IdIndexed : public VIRCodeGen_IdIndexed {
    VIR_GENERATORS
public:
    std::string index_text;  // the generated bit position, built once
    std::string path_prefix;  // "s." when reached through a dotted name (s.mem[3])
    VIRCodeGen_Block* path_module = nullptr;  // the module where that dotted name is written
    const VIR_IdExpression* path_root = nullptr;  // that dotted name
};
class VIR_IdIndexed : public VIR2SystemC_IdIndexed {
    VIR_CONCRETE(IdIndexed)
};

// ---- IdVectored (31): a name with a part select ------------------------------------------
class VIRBase_IdVectored : public VIR_IdExpression {
    VIR_DATA_LAYER(IdVectored)
    VIR_NODE(VIR_Expression, msb)      // msb, or the base of +: and -:
    VIR_NODE(VIR_Expression, lsb)      // lsb, or the width of +: and -:
    VIR_LIST(VIR_Expression, indexes)  // word selects before the part select; null when none
    VIR_ENUM(VR_RangeSelectOpType, select_operator)
    VIR_FIELDS(VIR_F(msb) VIR_F(lsb) VIR_F(indexes) VIR_F(select_operator))
};
class VIRCodeGen_IdVectored : public VIRBase_IdVectored {
public:
    int prune() override;
    int semantic_chk() override;
    void setup() override;
    bool get_direct_range() const { return direct_range; }
    void set_direct_range(bool f) { direct_range = f; }
    VIR_SCALAR(bool, is_full_range)  // the select names exactly the declared range
    // Where the bounds and indexes are read when a dotted name leads here (s.q[i+:2]).
    VIR_SCALAR_INIT(VIRCodeGen_Block*, index_scope, nullptr)

protected:
    bool direct_range = true;    // owned by generation: select on the vector's own type
};
class VIR2SystemC_IdVectored : public VIRCodeGen_IdVectored {
    VIR_GENERATORS
public:
    std::string msb_text;  // generated bit positions of the bounds, built once
    std::string lsb_text;
    std::string path_prefix;  // "s." when reached through a dotted name (s.q[3:0])
    VIRCodeGen_Block* path_module = nullptr;  // the module where that dotted name is written
    const VIR_IdExpression* path_root = nullptr;  // that dotted name
};
class VIR_IdVectored : public VIR2SystemC_IdVectored {
    VIR_CONCRETE(IdVectored)
};

// ---- MinTypMax (32): min:typ:max, or one expression where a triple may stand --------------
class VIRBase_MinTypMax : public VIR_PrimaryExpression {
    VIR_DATA_LAYER(MinTypMax)
    VIR_INT(count)  // 3 for a triple, 1 for a single expression
    VIR_NODE(VIR_Expression, exp0)
    VIR_NODE(VIR_Expression, exp1)
    VIR_NODE(VIR_Expression, exp2)
    VIR_FIELDS(VIR_F(count) VIR_F(exp0) VIR_F(exp1) VIR_F(exp2))
};
class VIRCodeGen_MinTypMax : public VIRBase_MinTypMax {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_MinTypMax : public VIRCodeGen_MinTypMax {
    VIR_GENERATORS
};
class VIR_MinTypMax : public VIR2SystemC_MinTypMax {
    VIR_CONCRETE(MinTypMax)
};

// ---- Number (33): an integer literal ---------------------------------------------------
class VIRBase_Number : public VIR_PrimaryExpression {
    VIR_DATA_LAYER(Number)
    VIR_ENUM(VR_UnaryBinaryOpType, sign)  // VR_MINUS_UB for a literal with a "-" before it
    VIR_ENUM(VR_BaseType, base)
    VIR_TEXT(digits)  // the digits after the base letter
    VIR_TEXT(size)    // null when unsized
    VIR_BOOL(is_signed)
    VIR_FIELDS(VIR_F(sign) VIR_F(base) VIR_F(digits) VIR_F(size) VIR_F(digits_length) VIR_F(size_length)
                   VIR_F(is_signed))

public:
    // Cleared and kept, never read; neither written nor compared, so no getters.
    void set_maskX(int m) { maskX = m; }
    void set_maskY(int m) { maskY = m; }
    // Written with a base ('d5, 8'h1f): unsigned unless 's' says otherwise, where a plain
    // decimal number (5) is signed. Neither written nor compared.
    void set_based(bool b) { based = b; }
    bool get_based() const { return based; }

protected:
    int maskX = 0;
    int maskY = 0;
    bool based = false;
};
class VIRCodeGen_Number : public VIRBase_Number {
public:
    // Marks the literal constant and trims its texts.
    int prune() override;
    VIR_SCALAR(long, int_value)  // the literal's value, computed by elaboration
};
class VIR2SystemC_Number : public VIRCodeGen_Number {
    VIR_GENERATORS
public:
    bool has_z = false;  // the digits hold z, Z or ?
    bool has_x = false;  // the digits hold x or X
};
class VIR_Number : public VIR2SystemC_Number {
    VIR_CONCRETE(Number)
};

// ---- RealNumber (34): a real literal; digits hold the integer part ------------------------
// rawValue, the literal as written, has no length and is neither written nor compared.
class VIRBase_RealNumber : public VIR_Number {
    VIR_DATA_LAYER(RealNumber)
    VIR_TEXT(decision)  // the fraction digits
    VIR_TEXT(exps)      // the exponent digits
    VIR_ENUM(VR_UnaryBinaryOpType, expsign)
    VIR_FIELDS(VIR_F(decision) VIR_F(exps) VIR_F(expsign) VIR_F(decision_length) VIR_F(exps_length))

public:
    char* get_rawValue() const { return rawValue; }
    // A private copy; a null text changes nothing.
    void set_rawValue(const char* value);

protected:
    char* rawValue = nullptr;
};
class VIRCodeGen_RealNumber : public VIRBase_RealNumber {
public:
    int prune() override;
    VIR_SCALAR(int, exp_value)  // the literal's parts and value, computed by elaboration
    VIR_SCALAR(double, fraction_value)
    VIR_SCALAR(double, real_value)
};
class VIR2SystemC_RealNumber : public VIRCodeGen_RealNumber {
    VIR_GENERATORS
};
class VIR_RealNumber : public VIR2SystemC_RealNumber {
    VIR_CONCRETE(RealNumber)
};

// ---- StringExpression (35): a string literal -------------------------------------------
class VIRBase_StringExpression : public VIR_Expression {
    VIR_DATA_LAYER(StringExpression)
    VIR_TEXT(str)  // the characters between the quotes
    VIR_FIELDS(VIR_F(str) VIR_F(str_length))
};
class VIRCodeGen_StringExpression : public VIRBase_StringExpression {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_StringExpression : public VIRCodeGen_StringExpression {
    VIR_GENERATORS
};
class VIR_StringExpression : public VIR2SystemC_StringExpression {
    VIR_CONCRETE(StringExpression)
};

// ---- TrinaryExpression (36): c ? a : b -------------------------------------------------
class VIRBase_TrinaryExpression : public VIR_Expression {
    VIR_DATA_LAYER(TrinaryExpression)
    VIR_NODE(VIR_Expression, if_exp)
    VIR_NODE(VIR_Expression, then_exp)
    VIR_NODE(VIR_Expression, else_exp)
    VIR_FIELDS(VIR_F(if_exp) VIR_F(then_exp) VIR_F(else_exp))
};
class VIRCodeGen_TrinaryExpression : public VIRBase_TrinaryExpression {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_TrinaryExpression : public VIRCodeGen_TrinaryExpression {
    VIR_GENERATORS
public:
    bool has_z = false;  // a branch is a literal with z digits
};
class VIR_TrinaryExpression : public VIR2SystemC_TrinaryExpression {
    VIR_CONCRETE(TrinaryExpression)
};

// ---- UnaryExpression (37): operator operand --------------------------------------------
class VIRBase_UnaryExpression : public VIR_Expression {
    VIR_DATA_LAYER(UnaryExpression)
    VIR_ENUM(VR_UnaryBinaryOpType, unary_operator)
    VIR_NODE(VIR_Expression, operand)  // a primary, or any expression in parentheses
    VIR_FIELDS(VIR_F(unary_operator) VIR_F(operand))
};
class VIRCodeGen_UnaryExpression : public VIRBase_UnaryExpression {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_UnaryExpression : public VIRCodeGen_UnaryExpression {
    VIR_GENERATORS
};
class VIR_UnaryExpression : public VIR2SystemC_UnaryExpression {
    VIR_CONCRETE(UnaryExpression)
};
