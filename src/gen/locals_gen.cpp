// The variables of tasks, functions and named blocks as members of the module, and the labels
// of named blocks (gen/locals.h).
#include "gen/locals.h"

#include <unordered_set>
#include <vector>

#include "gen/gen.h"
#include "gen/names.h"
#include "gen/port_binding.h"
#include "gen/proc_gen.h"
#include "ir/cast.h"

namespace {

// Walks a module's tasks, always blocks and initial blocks once, choosing a member name for each
// static variable and a label for each named block. Both kinds of name go into the module's
// scope_names, keyed by the identifier node of the declaration. The query functions only look
// names up there, so name_scopes has to run before them. The variables found are also listed in
// static_locals, from which static_members later writes the member declarations.
const char* const static_prefix = "static_";

std::string text_of(const VIR_Identifier* id) { return id && id->get_name() ? id->get_name() : ""; }

// The variables a scope declares: registers, integers, reals, times, events and arrays of
// them (parameters stay constants where they stand).
bool variable(const VIR_Declaration* d) {
    // A null declaration takes the default branch, so callers need not test for it first.
    switch (d ? d->get_kind() : VR_NO_KIND) {
    case VR_REGISTER_DECLARATION_KIND:
    case VR_VARIABLE_DECLARATION_KIND:
    case VR_MEM_VAR_DECLARATION_KIND:
        return true;
    default:
        return false;
    }
}

// Holds the state of one walk: path_ has the enclosing scope names, outermost first, and labels_
// the labels already given out. Every push on path_ needs its pop, or later variables would get
// the wrong prefix.
class Namer {
public:
    explicit Namer(VIR_ModuleDeclaration& m) : m_(m) {}

    void subprogram(VIR_TaskDeclaration& t) {
        const bool automatic = t.get_is_automatic();
        path_.push_back(gen::cpp_name(text_of(t.get_name())));
        if (VIR_List<VIR_Declaration>* decl = t.get_decl())
            for (VIR_Declaration* d : *decl)
                if (variable(d) && !automatic) add(*d);
        // The empty label starts a new C++ function. An automatic body is walked too, because its
        // named blocks still need labels though its variables get no member.
        statement(t.get_st(), automatic, "");
        path_.pop_back();
    }

    // label: the label of the named block around it, in the same C++ function.
    void statement(VIR_Statement* st, bool automatic, const std::string& label) {
        if (!st) return;
        if (auto* b = vir_cast<VIR_BlockOfStatement>(st)) return block(*b, automatic, label);
        if (auto* c = vir_cast<VIR_ConditionalStatement>(st)) {
            statement(c->get_then_st(), automatic, label);
            return statement(c->get_else_st(), automatic, label);
        }
        if (auto* l = vir_cast<VIR_LoopStatement>(st)) return statement(l->get_st(), automatic, label);
        if (auto* t = vir_cast<VIR_ProceduralTimingControl>(st)) return statement(t->get_st(), automatic, label);
        if (auto* w = vir_cast<VIR_WaitStatement>(st)) return statement(w->get_st(), automatic, label);
        if (auto* c = vir_cast<VIR_CaseStatement>(st))
            if (c->get_items())
                for (VIR_CaseItem* item : *c->get_items())
                    if (item) statement(item->get_st(), automatic, label);
    }

private:
    void block(VIR_BlockOfStatement& b, bool automatic, const std::string& outer) {
        VIR_Identifier* id = b.get_blockid();
        std::string label = outer;
        // An unnamed block adds nothing to the path and hands the outer label on to its
        // statements.
        if (id) {
            path_.push_back(gen::cpp_name(text_of(id)));
            label = block_label(gen::cpp_name(text_of(id)), outer);
            m_.scope_names[id] = label;
            if (b.get_decls())
                for (VIR_Declaration* d : *b.get_decls())
                    if (variable(d) && !automatic) add(*d);
        }
        if (b.get_sts())
            for (VIR_Statement* st : *b.get_sts()) statement(st, automatic, label);
        if (id) path_.pop_back();
    }

    // The block's name, or its path from the block around it when the name is taken.
    std::string block_label(const std::string& name, const std::string& outer) {
        // The insert both tests the name and reserves it. With outer1.inner met first, that block
        // is labelled inner, and outer2.inner becomes outer2_inner.
        if (labels_.insert(name).second) return name;
        const std::string wanted = outer.empty() ? name : outer + "_" + name;
        std::string label = wanted;
        // Numbers start at 2: three outermost blocks named scan get scan, scan_2 and scan_3.
        for (int k = 2; !labels_.insert(label).second; ++k) label = wanted + "_" + std::to_string(k);
        return label;
    }

    void add(VIR_Declaration& d) {
        VIR_Identifier* id = d.get_name();
        // A node that already has a name is skipped, so no variable enters static_locals twice.
        if (!id || m_.scope_names.count(id)) return;
        std::string wanted = static_prefix;
        for (const std::string& part : path_) wanted += part + "_";
        wanted += gen::cpp_name(text_of(id));
        // Joining with '_' is ambiguous: variable b_c in scope a and variable c in scope a_b both
        // want static_a_b_c, hence the request for a unique name.
        m_.scope_names[id] = gen::unique_member_name(&m_, wanted);
        m_.static_locals.push_back(&d);
    }

    VIR_ModuleDeclaration& m_;
    std::vector<std::string> path_;
    std::unordered_set<std::string> labels_;
};

}  // namespace

namespace gen {

void name_scopes(VIR_ModuleDeclaration& module) {
    if (module.scopes_named) return;
    module.scopes_named = true;
    VIR_List<VIR>* items = module.get_other_items();
    if (!items) return;
    // One Namer serves all items, so labels differ across the whole module, not just within one
    // C++ function.
    Namer namer(module);
    for (VIR* item : *items) {
        if (auto* t = vir_cast<VIR_TaskDeclaration>(item))
            namer.subprogram(*t);
        else if (auto* a = vir_cast<VIR_Always>(item))
            namer.statement(a->get_st(), false, "");
        else if (auto* i = vir_cast<VIR_Initial>(item))
            namer.statement(i->get_st(), false, "");
    }
}

// The search goes by node, not by spelling, and the result points into the module's own map.
const std::string* scope_name(const VIR_ModuleDeclaration* module, const VIR* id) {
    if (!module || module->scope_names.empty() || !id) return nullptr;
    auto found = module->scope_names.find(id);
    return found == module->scope_names.end() ? nullptr : &found->second;
}

std::string block_label(const VIR_BlockOfStatement& block) {
    VIR_Identifier* id = block.get_blockid();
    if (const std::string* label = scope_name(proc_gen::module_around(block.get_parent_block()), id)) return *label;
    return cpp_name(id);
}

bool static_local(const VIR_Declaration* d) {
    // Variables of automatic tasks were never entered in scope_names, so they give false here,
    // while local_variable accepts them as well.
    return d && variable(d) && scope_name(module_of(d->get_module_ptr()), d->get_name());
}

bool local_variable(const VIR* d) {
    auto* decl = vir_cast<VIR_Declaration>(d);
    VIRCodeGen_Block* scope = decl ? decl->get_parent_block() : nullptr;
    VIR* owner = scope ? vir_of_scope(scope) : nullptr;
    return owner && (vir_cast<VIR_TaskDeclaration>(owner) || vir_cast<VIR_BlockOfStatement>(owner));
}

bool scope_part(const VIR* declaration) {
    return vir_cast<VIR_TaskDeclaration>(declaration) || vir_cast<VIR_BlockOfStatement>(declaration);
}

int static_members(VIR_ModuleDeclaration& module, std::string& out, int indent) {
    for (VIR_Declaration* d : module.static_locals) {
        std::string line;
        if (int r = d->generate_h(line, VR_OBJECT_DECL_GEN, indent, no_list())) return r;
        // Read before any write (an x in Verilog), a variable reads 0, not what the memory held.
        const std::string end = ";\n";
        // Turns "int n;\n" into "int n{};\n"; text with another ending is left as it is.
        if (line.size() >= end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0)
            line.insert(line.size() - end.size(), "{}");
        out += line;
    }
    return 0;
}

}  // namespace gen
