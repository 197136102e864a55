/*
 * Builds the IR nodes for Verilog declarations, delays, tasks and functions, continuous
 * assignments and procedural statements. Most builders create a node, stamp it with a source
 * position and store the given children as they are. Where one statement declares or assigns
 * several names, its range, delay and strength are written once: the first node takes each part
 * itself and later nodes take a shared reference. If no node takes the parts, they are dropped.
 * Builders that replace a node with another kind share out its children first and release the old
 * node afterwards, so callers must go on with the returned pointer.
 */
#include "frontend/build_behaviour.h"

#include <string>

#include "driver/ErrorLogger.h"
#include "ir/cast.h"

namespace behaviour {

namespace {

using build::hand_out;

void drop(VIR* node) { vl_drop(node); }

// Creates a node of type T through its own get() and stamps it with the position. The builders
// here start with it, except where a node may go without a position, as in id_expression and
// not_connected_argument.
template <class T>
T* made(Pos pos) {
    return stamped(T::get(), pos);
}

// Releases the shared parts when no declaration took them.
void drop_parts(const DeclParts& parts) {
    // These five are the node pointers among the parts; the net type, vectored and signed settings
    // are plain values with nothing to release.
    drop(parts.msb);
    drop(parts.lsb);
    drop(parts.delay);
    drop(parts.drvst);
    drop(parts.chrgst);
}

// Declaration fan-out: one declaration of kind D per name, in order. `fill` sets the
// statement's fields; `first` tells whether the shared parts go as they are or shared.
template <class D, class Name, class Fill>
DeclList* fan_out(VIR_List<Name>* names, const DeclParts& parts, Pos pos, Fill fill) {
    auto* decls = new DeclList();
    // Stays true until a declaration exists, so it both picks who takes the original parts and
    // tells afterwards whether anyone did. For "wire [7:0] a, b, c;" the calls to fill see true,
    // false, false: a takes the two bound nodes and b and c share them.
    bool first = true;
    if (names) {
        for (Name* name : *names) {
            D* decl = made<D>(pos);
            decl->set_name(name);
            // Since the parts are dropped only when there was no declaration at all, fill has to
            // hand out every part the statement can carry; one it passes over gets no owner here.
            fill(decl, first);
            decls->append_element_list(decl);
            first = false;
        }
        // The names themselves now hang on the declarations, so only the list that carried them
        // goes. The caller must not use it after this.
        vl_release_emptied(names);
    }
    // Reached with first still true for a null list as well as for an empty one. The result is
    // then an empty list, not null.
    if (first) drop_parts(parts);
    return decls;
}

// Sets the fields common to the net kinds. It leaves out both strengths, since drive strength
// belongs to driving nets and charge strength to storage nets; their builders hand those out
// themselves.
void set_net_fields(VIR_NetDeclaration* net, const DeclParts& parts, bool first) {
    net->set_net_type(parts.net_type);
    net->set_vectored(parts.vectored);
    net->set_is_signed(parts.is_signed);
    net->set_msb(hand_out(parts.msb, first));
    net->set_lsb(hand_out(parts.lsb, first));
    net->set_delay(hand_out(parts.delay, first));
}

// The three overloads build on each other, one unit slot per delay value. A slot is stamped even
// when its value is null, so a Delay3 with one value still carries the unit three times.
void stamp_unit(VIR_DelayControl* d, TimeUnit unit) {
    d->set_time_scale1(unit.magnitude);
    d->set_time_scale_base1(unit.base);
}
void stamp_unit(VIR_Delay2* d, TimeUnit unit) {
    // The cast selects the overload for the base type. Without it the call would resolve to this
    // same function and recurse without end.
    stamp_unit(static_cast<VIR_DelayControl*>(d), unit);
    d->set_time_scale2(unit.magnitude);
    d->set_time_scale_base2(unit.base);
}
void stamp_unit(VIR_Delay3* d, TimeUnit unit) {
    // Goes through the Delay2 overload, which in turn stamps the first slot.
    stamp_unit(static_cast<VIR_Delay2*>(d), unit);
    d->set_time_scale3(unit.magnitude);
    d->set_time_scale_base3(unit.base);
}

}  // namespace

void syntax_error_at(const verilog_parser& p, const vl_syntax_message& message, long line) {
    // Without an error stream the message is dropped silently. The line is narrowed to int for the
    // logger.
    if (errStream) errStream->Logg(Error, message.code, int(line), p.file(), message.text);
}

// ---- declarations ----------------------------------------------------------------------

DeclList* net_declarations(RegIdList* names, const DeclParts& parts, Pos pos) {
    // Capturing by reference is sound because fan_out calls the lambda before it returns and does
    // not keep it.
    return fan_out<VIR_NetDeclaration>(names, parts, pos, [&](VIR_NetDeclaration* d, bool first) {
        set_net_fields(d, parts, first);
    });
}

DeclList* storage_net_declarations(RegIdList* names, const DeclParts& parts, Pos pos) {
    return fan_out<VIR_StorageNetDeclaration>(
        names, parts, pos, [&](VIR_StorageNetDeclaration* d, bool first) {
            set_net_fields(d, parts, first);
            // Must follow set_net_fields, which has just written the net type from the parts; in
            // the other order that value would replace trireg.
            d->set_net_type(VR_TRIREG_NET);
            d->set_chrgst(hand_out(parts.chrgst, first));
        });
}

DeclList* register_declarations(RegIdList* names, const DeclParts& parts, Pos pos) {
    return fan_out<VIR_RegisterDeclaration>(
        names, parts, pos, [&](VIR_RegisterDeclaration* d, bool first) {
            // The variable type is fixed to reg here; the other variable kinds go through
            // variable_declarations, which takes the type as an argument.
            d->set_var_type(VR_REG_VARIABLE);
            d->set_is_signed(parts.is_signed);
            d->set_msb(hand_out(parts.msb, first));
            d->set_lsb(hand_out(parts.lsb, first));
        });
}

DeclList* variable_declarations(RegIdList* names, VR_VariableType type, Pos pos) {
    // The parts are empty, so these declarations get neither range nor sign from here, and the
    // flag for the first one is ignored.
    return fan_out<VIR_VariableDeclaration>(names, DeclParts{}, pos,
                                            [&](VIR_VariableDeclaration* d, bool) { d->set_var_type(type); });
}

DeclList* genvar_declarations(VIR_List<VIR_Identifier>* names, Pos pos) {
    return fan_out<VIR_GenvarDeclaration>(names, DeclParts{}, pos, [](VIR_GenvarDeclaration*, bool) {});
}

// Second step for nets declared with an assignment: net_decl_assignment has already made each one
// with its name and expression, and this adds what the statement states once for all of them. It
// works in place and returns the same list.
DeclList* driving_net_declarations(DeclList* nets, const DeclParts& parts) {
    bool first = true;
    if (nets) {
        for (VIR_Declaration* decl : *nets) {
            auto* net = vir_cast<VIR_DrivingNetDeclaration>(decl);
            // Other declarations in the list are passed over without clearing first, so the
            // original parts still go to the first driving net.
            if (!net) continue;
            set_net_fields(net, parts, first);
            net->set_drvst(hand_out(parts.drvst, first));
            first = false;
        }
    }
    // Covers a null list, an empty one and one without a driving net.
    if (first) drop_parts(parts);
    return nets;
}

// Turns a plain identifier into one that can also carry an initial value and array dimensions. The
// identifier is consumed.
VIR_RegisterIdentifier* register_identifier(VIR_Identifier* id, VIR_Expression* init,
                                            VIR_List<VIR_Range>* dims, Pos pos) {
    auto* name = made<VIR_RegisterIdentifier>(pos);
    name->set_name(id ? id->get_name() : nullptr);
    name->set_exp(init);
    name->set_ranges(dims);
    // Comes last because the name is read from the identifier above.
    VIRBase::release(id);
    return name;
}

// The net type, range, delay and strength are still unset on return; driving_net_declarations
// fills them in once the whole list is known.
VIR_DrivingNetDeclaration* net_decl_assignment(VIR_Identifier* id, VIR_Expression* exp, Pos pos) {
    auto* net = made<VIR_DrivingNetDeclaration>(pos);
    net->set_name(id);
    net->set_exp(exp);
    return net;
}

VIR_DriveStrength* drive_strength(VR_StrengthType value1, VR_StrengthType value2, Pos pos) {
    auto* s = made<VIR_DriveStrength>(pos);
    s->set_value1(value1);
    s->set_value2(value2);
    return s;
}

VIR_ChargeStrength* charge_strength(VR_ChargeType value, Pos pos) {
    auto* s = made<VIR_ChargeStrength>(pos);
    s->set_value(value);
    return s;
}

// ---- delays ----------------------------------------------------------------------------

VIR_DelayControl* delay_control(VIR_Expression* v1, TimeUnit unit, Pos pos) {
    auto* d = made<VIR_DelayControl>(pos);
    d->set_delayval1(v1);
    stamp_unit(d, unit);
    return d;
}

VIR_Delay2* delay2(VIR_Expression* v1, VIR_Expression* v2, TimeUnit unit, Pos pos) {
    auto* d = made<VIR_Delay2>(pos);
    d->set_delayval1(v1);
    d->set_delayval2(v2);
    stamp_unit(d, unit);
    return d;
}

VIR_Delay3* delay3(VIR_Expression* v1, VIR_Expression* v2, VIR_Expression* v3, TimeUnit unit,
                   Pos pos) {
    auto* d = made<VIR_Delay3>(pos);
    d->set_delayval1(v1);
    d->set_delayval2(v2);
    d->set_delayval3(v3);
    stamp_unit(d, unit);
    return d;
}

// Rebuilds a one-value delay as a two-value one with the second value null: "#5" becomes a Delay2
// holding 5 and nothing. The unit comes from the argument, not from the old node, and a null delay
// stays null.
VIR_Delay2* widen_to_delay2(VIR_DelayControl* narrow, TimeUnit unit, Pos pos) {
    if (!narrow) return nullptr;
    // The value is shared before the old node is released, so it outlives that node.
    VIR_Delay2* d = delay2(share(narrow->get_delayval1()), nullptr, unit, pos);
    VIRBase::release(narrow);
    return d;
}

// Same exchange one step wider: both values carry over, the third is null, and the old node is
// consumed.
VIR_Delay3* widen_to_delay3(VIR_Delay2* narrow, TimeUnit unit, Pos pos) {
    if (!narrow) return nullptr;
    VIR_Delay3* d =
        delay3(share(narrow->get_delayval1()), share(narrow->get_delayval2()), nullptr, unit, pos);
    VIRBase::release(narrow);
    return d;
}

// Reduces a min:typ:max node to its first expression when the tag is 2. With another tag, or an
// expression of another kind, the argument comes back untouched.
VIR_Expression* delay_value(VIR_Expression* mintypmax, int last_construct_tag) {
    auto* m = vir_cast<VIR_MinTypMax>(mintypmax);
    if (!m || last_construct_tag != 2) return mintypmax;
    // Takes a reference of its own first, since releasing the wrapper gives up the one it holds.
    VIR_Expression* single = share(m->get_exp0());
    VIRBase::release(m);
    return single;
}

// ---- tasks and functions ---------------------------------------------------------------

DeclList* splice(DeclList* into, DeclList* from) { return vl_splice(into, from); }

VIR_FunctionDeclaration* function_declaration(bool is_automatic, bool is_signed, ReturnSpec ret,
                                              VIR_Identifier* name, DeclList* decls,
                                              VIR_Statement* body, Pos pos) {
    auto* f = made<VIR_FunctionDeclaration>(pos);
    f->set_st(body);
    f->set_decl(decls);
    f->set_is_automatic(is_automatic);
    f->set_is_signed(is_signed);
    f->set_rlsb(ret.lsb);
    f->set_rmsb(ret.msb);
    f->set_ret_type(ret.type);
    f->set_name(name);
    return f;
}

VIR_TaskDeclaration* task_declaration(bool is_automatic, VIR_Identifier* name, DeclList* decls,
                                      VIR_Statement* body, Pos pos) {
    auto* t = made<VIR_TaskDeclaration>(pos);
    t->set_is_automatic(is_automatic);
    t->set_name(name);
    t->set_decl(decls);
    t->set_st(body);
    return t;
}

// ---- continuous assignments and statements ---------------------------------------------

VIR_ContinuousAssignment* net_assignment(VIR_Assignment* temp, Pos pos) {
    // No assignment gives no node, unlike procedural_assign, which returns a node with its type
    // set even then.
    if (!temp) return nullptr;
    auto* ca = made<VIR_ContinuousAssignment>(pos);
    // Target and expression move to the new node as shared references, so releasing the temporary
    // assignment below leaves them alive.
    ca->set_lval(share(temp->get_lval()));
    ca->set_exp(share(temp->get_exp()));
    VIRBase::release(temp);
    return ca;
}

// Starts the list that continuous_assign later completes with strength, delay and net type.
VIR_List<VIR_ContinuousAssignment>* first_net_assignment(VIR_Assignment* temp, Pos pos) {
    auto* list = new VIR_List<VIR_ContinuousAssignment>();
    list->append_element_list(net_assignment(temp, pos));
    return list;
}

VIR_List<VIR_ContinuousAssignment>* continuous_assign(VIR_List<VIR_ContinuousAssignment>* list,
                                                      Pos keyword, VIR_DriveStrength* drvst,
                                                      VIR_Delay3* delay, VR_NetType nettype) {
    bool first = true;
    if (list) {
        for (VIR_ContinuousAssignment* ca : *list) {
            // Replaces the position given by net_assignment with that of the keyword, so every
            // assignment of one statement reports the same place.
            Set_LineFileName(ca, keyword.line, keyword.file);
            // In "assign #5 a = b, c = d;" the first assignment takes the delay node itself and
            // the second a shared reference to it; the strength goes the same way.
            ca->set_drvst(hand_out(drvst, first));
            ca->set_delay(hand_out(delay, first));
            ca->set_default_nettype(nettype);
            first = false;
        }
    }
    if (first) {
        drop(drvst);
        drop(delay);
    }
    return list;
}

VIR_ProceduralContinuousAssignment* procedural_assign(VR_ForceType type, VIR_Assignment* temp,
                                                      Pos pos) {
    auto* pca = made<VIR_ProceduralContinuousAssignment>(pos);
    if (temp) {
        pca->set_lval(share(temp->get_lval()));
        pca->set_exp(share(temp->get_exp()));
        VIRBase::release(temp);
    }
    pca->set_ftype(type);
    return pca;
}

// Takes only a target, as a release or deassign has no right-hand side; the expression is left as
// the new node has it.
VIR_ProceduralContinuousAssignment* procedural_release(VR_ForceType type, VIR_LValue* target,
                                                       Pos pos) {
    auto* pca = made<VIR_ProceduralContinuousAssignment>(pos);
    pca->set_lval(target);
    pca->set_ftype(type);
    return pca;
}

VIR_Always* always_construct(VIR_Statement* body, Pos keyword) {
    auto* a = made<VIR_Always>(keyword);
    a->set_st(body);
    return a;
}

VIR_Initial* initial_construct(VIR_Statement* body, Pos keyword) {
    auto* i = made<VIR_Initial>(keyword);
    i->set_st(body);
    return i;
}

VIR_Identifier* identifier(const char* name, Pos pos) {
    auto* id = made<VIR_Identifier>(pos);
    id->set_name(name);
    return id;
}

VIR_IdExpression* id_expression(VIR_Identifier* id, const Pos* pos) {
    // Built without made() because the position is optional: with a null pos the node keeps
    // whatever position get() gave it.
    auto* ref = VIR_IdExpression::get();
    if (pos) Set_LineFileName(ref, pos->line, pos->file);
    ref->set_id(id);
    return ref;
}

// One node kind serves both "=" and "<="; is_blocking tells them apart. The delay and event
// controls have separate slots and are stored as given, null included.
VIR_BlockingAssignment* blocking_assignment(VIR_LValue* lval, VIR_DelayControl* dcontrol,
                                            VIR_EventControl* econtrol, VIR_Expression* exp,
                                            bool is_blocking, Pos pos, VIR_Expression* r_exp) {
    auto* a = made<VIR_BlockingAssignment>(pos);
    a->set_lval(lval);
    a->set_exp(exp);
    a->set_dcontrol(dcontrol);
    a->set_econtrol(econtrol);
    a->set_IsBlocking(is_blocking);
    a->set_r_exp(r_exp);
    return a;
}

VIR_ProceduralTimingControl* timing_control(VIR_DelayControl* dcontrol,
                                            VIR_EventControl* econtrol, VIR_Statement* st,
                                            Pos pos, VIR_Expression* r_exp) {
    auto* t = made<VIR_ProceduralTimingControl>(pos);
    t->set_dcontrol(dcontrol);
    t->set_econtrol(econtrol);
    t->set_st(st);
    t->set_r_exp(r_exp);
    return t;
}

VIR_ConditionalStatement* conditional(VIR_Expression* cond, VIR_Statement* then_st,
                                      VIR_Statement* else_st, Pos pos) {
    auto* c = made<VIR_ConditionalStatement>(pos);
    c->set_condition(cond);
    c->set_then_st(then_st);
    c->set_else_st(else_st);
    return c;
}

VIR_EventControl* event_control(VIR_Expression* exp, bool wildcard, Pos pos) {
    auto* e = made<VIR_EventControl>(pos);
    e->set_ev_exp(exp);
    e->set_is_wildcard(wildcard);
    return e;
}

VIR_EventControl* event_on_name(VIR_Identifier* name, Pos pos) {
    // A named event is wrapped as an ordinary expression at the same position, so "@name" has the
    // same shape as an event control on any expression, with the wildcard flag off.
    return event_control(id_expression(name, &pos), false, pos);
}

VIR_EdgeEventControl* edge_event(VR_EdgeControlType edge, VIR_Expression* exp, Pos pos) {
    auto* e = made<VIR_EdgeEventControl>(pos);
    e->set_edge(edge);
    e->set_ev_exp(exp);
    return e;
}

VIR_OREventControl* or_event(VIR_EventControl* left, VIR_EventControl* right, Pos pos) {
    auto* e = made<VIR_OREventControl>(pos);
    e->set_left(left);
    e->set_right(right);
    return e;
}

VIR_CaseStatement* case_statement(VR_CaseType type, VIR_Expression* selector,
                                  VIR_List<VIR_CaseItem>* items, Pos pos) {
    auto* c = made<VIR_CaseStatement>(pos);
    c->set_ctype(type);
    c->set_selector(selector);
    c->set_items(items);
    return c;
}

VIR_CaseItem* case_item(VIR_List<VIR_Expression>* labels, bool is_default, VIR_Statement* st, Pos pos) {
    auto* item = made<VIR_CaseItem>(pos);
    item->set_exps(labels);
    // The default item is marked by this flag, which is stored as passed and not derived from the
    // label list.
    item->set_is_default(is_default);
    item->set_st(st);
    return item;
}

VIR_LoopStatement* loop(VR_LoopType type, VIR_Expression* cond, VIR_Statement* st, Pos pos) {
    auto* l = made<VIR_LoopStatement>(pos);
    l->set_condition(cond);
    l->set_st(st);
    l->set_ltype(type);
    return l;
}

VIR_ForLoopStatement* for_loop(VIR_Assignment* init, VIR_Expression* cond, VIR_Assignment* iter,
                               VIR_Statement* st, Pos pos) {
    auto* l = made<VIR_ForLoopStatement>(pos);
    l->set_init(init);
    l->set_iter(iter);
    l->set_condition(cond);
    l->set_st(st);
    // Fixed here, while loop() takes its type from the caller and has no init or iteration step.
    l->set_ltype(VR_FOR_LOOP);
    return l;
}

VIR_Assignment* variable_assignment(VIR_LValue* lval, VIR_Expression* exp, Pos pos) {
    auto* a = made<VIR_Assignment>(pos);
    a->set_lval(lval);
    a->set_exp(exp);
    return a;
}

VIR_WaitStatement* wait_statement(VIR_Expression* cond, VIR_Statement* st, Pos pos) {
    auto* w = made<VIR_WaitStatement>(pos);
    w->set_condition(cond);
    w->set_st(st);
    return w;
}

VIR_DisableStatement* disable_statement(VIR_LValue* target, Pos pos) {
    auto* d = made<VIR_DisableStatement>(pos);
    d->set_task_or_block(target);
    return d;
}

VIR_EventStatement* event_trigger(VIR_LValue* event, Pos pos) {
    auto* e = made<VIR_EventStatement>(pos);
    e->set_event(event);
    return e;
}

VIR_BlockOfStatement* block(VR_BlockType type, VIR_Identifier* name, DeclList* decls,
                            VIR_List<VIR_Statement>* sts, Pos pos) {
    auto* b = made<VIR_BlockOfStatement>(pos);
    b->set_btype(type);
    b->set_blockid(name);
    b->set_decls(decls);
    b->set_sts(sts);
    return b;
}

VIR_TaskEnable* task_enable(VIR_LValue* name, VIR_List<VIR_Expression>* params, Pos pos) {
    auto* t = made<VIR_TaskEnable>(pos);
    t->set_name(name);
    t->set_params(params);
    t->set_is_system(false);
    return t;
}

VIR_TaskEnable* system_task_enable(VIR_Identifier* name, VIR_List<VIR_Expression>* params,
                                   Pos pos) {
    auto* t = made<VIR_TaskEnable>(pos);
    // A system task comes as a bare identifier, so it is wrapped to fit the same name slot that
    // task_enable fills with an lvalue. The wrapper gets no position; the enable node itself
    // carries it.
    t->set_name(name ? id_expression(name, nullptr) : nullptr);
    t->set_params(params);
    t->set_is_system(true);
    return t;
}

// Makes a new placeholder expression on each call, so no two holders share one. Neither the
// identifier nor its wrapper is given a source position.
VIR_Expression* not_connected_argument() {
    auto* id = VIR_Identifier::get();
    id->set_name(build::kNotConnected);
    return id_expression(id, nullptr);
}

}  // namespace behaviour
