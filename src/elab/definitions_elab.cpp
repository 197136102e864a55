// Definitions through themselves: a parameter whose value or range names the parameter again,
// directly or through other parameters, ranges, function results or the values that instances
// and defparams give (P = P + 6; A = B + 1 with B = A * 2; T = u.P with u given P = T). Each
// such cycle is an Error of elaboration, and generation, which sizes and writes these values by
// following the same names, never meets one.
//
// The names followed are those of constant parts: a parameter's value and range, the range and
// dimensions of nets, registers, ports and variables, a function's result range, and the
// functions called there. A register's starting value and a net's driver are values of the
// running model, not definitions, and are not followed.
//
// A value reached through instances (u.v.P) is that of the instance path: a parameter of the
// instance's module is the value the instance gives it, read in the terms of the module around
// the instance, or its default, read in the terms of the instance. So each definition is
// visited in a context, the path of instances it is read through (empty where it stands).
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "elab/frame.h"
#include "elab/messages_core.h"

namespace {

bool names_something(const VIR_Expression* e) {
    if (!e) return false;
    const VR_Kind k = e->get_kind();
    return k != VR_NUMBER_KIND && k != VR_REAL_NUMBER_KIND && k != VR_STRING_EXPRESSION_KIND;
}

// The ranges of a register or variable name's dimensions.
template <class F>
void each_dimension(const VIR_Identifier* name, F f) {
    auto* reg = vir_cast<VIR_RegisterIdentifier>(name);
    if (!reg || !reg->get_ranges()) return;
    for (VIR_Range* r : *reg->get_ranges())
        if (r) {
            f(r->get_msb());
            f(r->get_lsb());
        }
}

// Calls f with each constant part of a declaration: the expressions its value and width
// depend on.
template <class F>
void each_constant_part(const VIR* d, F f) {
    switch (d->get_kind()) {
    case VR_PARAMETER_DECLARATION_KIND: {
        auto* p = static_cast<const VIR_ParameterDeclaration*>(d);
        f(p->get_exp());
        f(p->get_msb());
        f(p->get_lsb());
        break;
    }
    case VR_NET_DECLARATION_KIND:
    case VR_DRIVING_NET_DECLARATION_KIND:
    case VR_STORAGE_NET_DECLARATION_KIND: {
        auto* n = static_cast<const VIR_NetDeclaration*>(d);
        f(n->get_msb());
        f(n->get_lsb());
        break;
    }
    case VR_SIGNAL_DECLARATION_KIND: {
        auto* s = static_cast<const VIR_SignalDeclaration*>(d);
        f(s->get_msb());
        f(s->get_lsb());
        each_dimension(s->get_name(), f);
        break;
    }
    case VR_REGISTER_DECLARATION_KIND: {
        auto* r = static_cast<const VIR_RegisterDeclaration*>(d);
        f(r->get_msb());
        f(r->get_lsb());
        each_dimension(r->get_name(), f);
        break;
    }
    case VR_VARIABLE_DECLARATION_KIND:
        each_dimension(static_cast<const VIR_VariableDeclaration*>(d)->get_name(), f);
        break;
    case VR_FUNCTION_DECLARATION_KIND: {
        auto* fn = static_cast<const VIR_FunctionDeclaration*>(d);
        f(fn->get_rmsb());
        f(fn->get_rlsb());
        break;
    }
    default:
        break;
    }
}

bool worth_keeping(const VIR* node) {
    if (auto* inst = vir_cast<VIR_ModuleInstantiation>(node))
        return (inst->get_parameter_values() && inst->get_parameter_values()->size() > 0) ||
               (inst->get_parameter_names() && inst->get_parameter_names()->size() > 0);
    bool names = false;
    each_constant_part(node, [&names](const VIR_Expression* e) { names = names || names_something(e); });
    return names;
}

const VIR_ParameterDeclaration* as_parameter(const VIR* d) {
    return vir_cast<VIR_ParameterDeclaration>(d);
}

using Path = std::vector<const VIR*>;  // module instances, outermost first

// A definition in a context: a declaration, or the value an instance gives a parameter (an
// expression in the terms of the module around the instance).
struct Node {
    const VIR* def = nullptr;
    Path path;
    const VIR_Declaration* named = nullptr;  // what a report names: the declaration, or the parameter given
};

class Check {
public:
    // Visits every definition reachable from start, reporting each cycle once.
    void run(const VIR* start) {
        auto* decl = vir_cast<VIR_Declaration>(start);
        if (decl) {
            visit(Node{decl, {}, decl});
            return;
        }
        // An instance: the values it gives, each in the terms of the module around it.
        auto* inst = vir_cast<VIR_ModuleInstantiation>(start);
        VIR_ModuleDeclaration* m = inst ? inst->get_instantiated_module() : nullptr;
        if (!m || !m->get_list_of_parameters()) return;
        for (VIR_Declaration* p : *m->get_list_of_parameters())
            if (const VIR_Expression* given = value_given(inst, p)) visit(Node{given, {}, p});
    }

private:
    using Key = std::pair<const VIR*, Path>;
    struct Frame {
        Node node;
        std::vector<Node> next;
        std::size_t at = 0;
    };

    void visit(Node root) {
        if (state_.count(Key{root.def, root.path})) return;
        std::vector<Frame> stack;
        open(stack, std::move(root));
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.at == top.next.size()) {
                state_[Key{top.node.def, top.node.path}] = done;
                stack.pop_back();
                continue;
            }
            Node next = top.next[top.at++];
            auto found = state_.find(Key{next.def, next.path});
            if (found == state_.end())
                open(stack, std::move(next));
            else if (found->second == in_progress)
                report(stack, next);
        }
    }

    void open(std::vector<Frame>& stack, Node node) {
        state_[Key{node.def, node.path}] = in_progress;
        Frame f;
        f.node = std::move(node);
        if (vir_cast<VIR_Declaration>(f.node.def))
            each_constant_part(f.node.def, [&](const VIR_Expression* e) { collect(e, f.node.path, f.next); });
        else
            collect(static_cast<const VIR_Expression*>(f.node.def), f.node.path, f.next);
        stack.push_back(std::move(f));
    }

    // The cycle runs from the frame of `again` to the top of the stack. It names its first
    // parameter declaration; else the first parameter given a value on it (the value names
    // it); else its first declaration.
    void report(const std::vector<Frame>& stack, const Node& again) {
        std::size_t from = stack.size();
        while (from > 0 && !(stack[from - 1].node.def == again.def && stack[from - 1].node.path == again.path)) --from;
        if (from == 0) return;
        const VIR_Declaration* named = nullptr;
        for (std::size_t i = from - 1; i < stack.size() && !named; ++i)
            if (as_parameter(stack[i].node.def)) named = stack[i].node.named;
        for (std::size_t i = from - 1; i < stack.size() && !named; ++i)
            if (as_parameter(stack[i].node.named)) named = stack[i].node.named;
        for (std::size_t i = from - 1; i < stack.size() && !named; ++i) named = stack[i].node.named;
        if (!named || !reported_.insert(named).second) return;
        const VIR_Identifier* name = named->get_name();
        const VIR* at = name && name->get_line_number() ? static_cast<const VIR*>(name) : named;
        elab_error(elab_msg::recursive_definition, at, name && name->get_name() ? name->get_name() : "");
    }

    // The definitions that the names of an expression, read in `path`, lead to.
    void collect(const VIR_Expression* e, const Path& path, std::vector<Node>& out) {
        if (!e) return;
        switch (e->get_kind()) {
        case VR_ID_EXPRESSION_KIND:
        case VR_ID_INDEXED_KIND:
        case VR_ID_VECTORED_KIND:
            reference(static_cast<const VIR_IdExpression*>(e), path, out);
            return;
        case VR_FUNCTION_CALL_KIND: {
            auto* call = static_cast<const VIR_FunctionCall*>(e);
            if (VIR_FunctionDeclaration* f = call->get_func_decl()) out.push_back(Node{f, path, f});
            if (call->get_actuals())
                for (VIR_Expression* a : *call->get_actuals()) collect(a, path, out);
            return;
        }
        case VR_CONCATENATION_KIND: {
            auto* c = static_cast<const VIR_Concatenation*>(e);
            if (c->get_exps())
                for (VIR_Expression* part : *c->get_exps()) collect(part, path, out);
            collect(c->get_replicator(), path, out);
            return;
        }
        case VR_MINTYPMAX_KIND: {
            auto* m = static_cast<const VIR_MinTypMax*>(e);
            collect(m->get_exp0(), path, out);
            collect(m->get_exp1(), path, out);
            collect(m->get_exp2(), path, out);
            return;
        }
        case VR_BINARY_EXPRESSION_KIND: {
            auto* b = static_cast<const VIR_BinaryExpression*>(e);
            collect(b->get_left(), path, out);
            collect(b->get_right(), path, out);
            return;
        }
        case VR_UNARY_EXPRESSION_KIND:
            collect(static_cast<const VIR_UnaryExpression*>(e)->get_operand(), path, out);
            return;
        case VR_TRINARY_EXPRESSION_KIND: {
            auto* t = static_cast<const VIR_TrinaryExpression*>(e);
            collect(t->get_if_exp(), path, out);
            collect(t->get_then_exp(), path, out);
            collect(t->get_else_exp(), path, out);
            return;
        }
        default:
            return;
        }
    }

    // A name, plain or dotted: its selects are read where it is written; its last part is read
    // through the instances its parts pass.
    void reference(const VIR_IdExpression* ref, const Path& path, std::vector<Node>& out) {
        Path through = path;
        const VIR_IdExpression* part = ref;
        for (;;) {
            selects(part, path, out);
            auto* next = vir_cast<VIR_IdExpression>(part->get_next());
            if (!next) break;
            if (auto* inst = vir_cast<VIR_ModuleInstantiation>(part->get_declaration())) enter(through, inst);
            part = next;
        }
        auto* d = vir_cast<VIR_Declaration>(part->get_declaration());
        if (!d) return;
        // A parameter of the module of the innermost instance: the value that instance gives.
        if (!through.empty()) {
            auto* inst = static_cast<const VIR_ModuleInstantiation*>(through.back());
            if (const VIR_Expression* given = value_given(inst, d)) {
                Path outer(through.begin(), through.end() - 1);
                out.push_back(Node{given, std::move(outer), d});
                return;
            }
        }
        out.push_back(Node{d, std::move(through), d});
    }

    void selects(const VIR_IdExpression* part, const Path& path, std::vector<Node>& out) {
        if (auto* bit = vir_cast<VIR_IdIndexed>(part)) {
            if (bit->get_indexes())
                for (VIR_Expression* i : *bit->get_indexes()) collect(i, path, out);
            if (!bit->get_indexes() || bit->get_indexes()->size() == 0) collect(bit->get_indx(), path, out);
        } else if (auto* range = vir_cast<VIR_IdVectored>(part)) {
            if (range->get_indexes())
                for (VIR_Expression* i : *range->get_indexes()) collect(i, path, out);
            collect(range->get_msb(), path, out);
            collect(range->get_lsb(), path, out);
        }
    }

    // Steps into an instance. An instance already on the path (a module that instantiates
    // itself) takes the path back to where it first stood, so that paths stay finite.
    static void enter(Path& path, const VIR* inst) {
        for (std::size_t i = 0; i < path.size(); ++i)
            if (path[i] == inst) {
                path.resize(i + 1);
                return;
            }
        path.push_back(inst);
    }

    // The value an instance gives a parameter of its module: the last named value or defparam
    // of its name, else the ordered value at its position; null when it keeps its default.
    static const VIR_Expression* value_given(const VIR_ModuleInstantiation* inst, const VIR_Declaration* p) {
        VIR_ModuleDeclaration* m = inst->get_instantiated_module();
        VIR_List<VIR_Declaration>* params = m ? m->get_list_of_parameters() : nullptr;
        if (!params || !as_parameter(p)) return nullptr;
        std::size_t k = 0;
        while (k < params->size() && (*params)[k] != p) ++k;
        if (k == params->size()) return nullptr;
        const VIR_Expression* given = nullptr;
        if (VIR_List<VIR_PortDeclaration>* names = inst->get_parameter_names())
            for (VIR_PortDeclaration* n : *names)
                if (n && elab_same_text(n->get_name(), p->get_name())) given = n->get_port_exp();
        if (given) return given;
        VIR_List<VIR_Expression>* values = inst->get_parameter_values();
        return values && k < values->size() ? (*values)[k] : nullptr;
    }

    enum : char { in_progress = 1, done = 2 };
    std::map<Key, char> state_;
    std::set<const VIR_Declaration*> reported_;
};

VIR_SourceText* root_of(VIRCodeGen_Block* scope) {
    if (!scope) return nullptr;
    if (scope->get_owner_kind() != VR_SOURCE_TEXT_KIND) {
        auto* module = vir_scope_cast<VIR_ModuleDeclaration>(elab_module_of(scope));
        scope = module ? module->get_parent_block() : nullptr;
    }
    return scope && scope->get_owner_kind() == VR_SOURCE_TEXT_KIND ? vir_scope_cast<VIR_SourceText>(scope) : nullptr;
}

}  // namespace

void elab_note_definition(VIR* node, VIRCodeGen_Block* scope) {
    if (!node || !worth_keeping(node)) return;
    if (VIR_SourceText* root = root_of(scope)) root->definitions.push_back(node);
}

void elab_check_definitions(VIR_SourceText& root) {
    Check check;
    for (VIR* d : root.definitions) check.run(d);
    root.definitions.clear();
}
