// Tasks and functions: member functions of the module class, with their prototypes among the
// members and their definitions in the body file (in the header for a class template); and
// the calls of user tasks, whose output arguments come back through local copies.
#include "gen/subprograms_gen.h"

#include <vector>

#include "gen/decl_types.h"
#include "gen/expr_types.h"
#include "gen/gen.h"
#include "gen/locals.h"
#include "gen/names.h"
#include "gen/proc_gen.h"
#include "ir/cast.h"

namespace {

namespace texts {
const char* const void_type = "void ";
const char* const task_body_open = ")\n{\n";
const char* const function_body_open = ") \n{\n";
const char* const return_open = "\treturn ";
const char* const copy_suffix = "_tmp";
const char* const argument_suffix = "_arg";  // the copy of an output given a select
}  // namespace texts

// By VR_ReturnType: the C++ types of functions declared integer, real, realtime or time; a
// function with a range (or none) takes the type of its width.
constexpr const char* fixed_return_widths[] = {nullptr, "32", nullptr, nullptr, "64", nullptr};
constexpr const char* fixed_return_types[] = {nullptr, "int ", "double ", "double ", "sc_dt::uint64 ", nullptr};

std::string name_of(const VIR_Declaration* d) { return d ? gen::cpp_name(d->get_name()) : std::string(); }

template <class T>
std::size_t size_of(VIR_List<T>* list) {
    return list ? list->size() : 0;
}

bool is_argument(const VIR* d) { return d && d->get_kind() == VR_SIGNAL_DECLARATION_KIND; }

bool by_reference(const VIR_SignalDeclaration* a) {
    return a->get_port_type() == VR_OUTPUT_PORT || a->get_port_type() == VR_INOUT_PORT;
}

// "bool a, sc_uint<8> b, sc_uint<8> &q": the direction declarations among decl, in order;
// outputs and inouts by reference when with_references.
void argument_list(std::string& out, VIR_List<VIR_Declaration>* decl, int indent, bool with_references) {
    bool first = true;
    for (std::size_t k = 0; k < size_of(decl); ++k) {
        VIR_Declaration* d = (*decl)[k];
        if (!is_argument(d)) continue;
        if (!first) out += ", ";
        first = false;
        d->generate_h(out, VR_ARG_TYPE_GEN, indent, gen::no_list());
        if (with_references && by_reference(static_cast<VIR_SignalDeclaration*>(d))) out += "&";
        out += name_of(d);
    }
}

// The module whose class the member belongs to, when the link leads to a module.
VIR_ModuleDeclaration* owning_module(VIRCodeGen_Block* module_ptr) {
    return module_ptr && module_ptr->get_owner_kind() == VR_MODULE_DECLARATION_KIND ? gen::module_of(module_ptr) : nullptr;
}

// The class qualification of an out-of-class definition: "name<args>::", after the template
// head has gone before the definition.
void qualification(std::string& out, VIR_ModuleDeclaration* m) {
    if (!m) return;
    out += gen::unit_cpp_name(m);
    out += m->template_args;
    out += "::";
}

// The locals, then the body in its two passes sharing one list of local copies. Bodies are
// written in the statement mode, whatever mode the definition was asked in.
int locals_and_body(std::string& out, VIR_List<VIR_Declaration>* decl, VIR_Statement* st, int indent) {
    for (std::size_t k = 0; k < size_of(decl); ++k) {
        VIR_Declaration* d = (*decl)[k];
        // Variables with static storage are members of the module.
        if (is_argument(d) || gen::static_local(d)) continue;
        if (int r = d->generate_h(out, VR_OBJECT_DECL_GEN, indent + 1, gen::no_list())) return r;
    }
    if (!st) return 0;
    VR_StringList copies;
    if (int r = st->generate_cpp(out, VR_LOCAL_DECL_GEN, indent + 1, copies)) return r;
    return st->generate_cpp(out, VR_STATEMENT_GEN, indent + 1, copies);
}

// The body's analysis, run once for every call that reaches it: whether it waits decides for
// each calling process whether it is a thread. A body that calls itself meets its own
// analysis in progress and adds nothing.
int analyse_body(VIR2SystemC_TaskDeclaration& task, VIR_Statement* st, std::string& out, int indent) {
    if (!st || task.analysis_state == 1) return 0;
    int r = 0;
    if (task.analysis_state == 0) {
        task.analysis_state = 1;
        std::string body;
        proc_gen::WritingScope writing(&task, owning_module(task.get_module_ptr()));
        r = st->generate_h(body, VR_ANALYSIS_GEN, indent, gen::no_list());
        task.waits = !body.empty();
        task.analysis_state = 2;
    }
    if (task.waits) out = "1";
    return r;
}

}  // namespace

// ---- TaskDeclaration ------------------------------------------------------------------------

int VIR2SystemC_TaskDeclaration::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    if (mode == VR_ANALYSIS_GEN) return analyse_body(*this, get_st(), out, indent);
    gen::tabs(out, indent);
    out += texts::void_type;
    out += name_of(this);
    out += "(";
    argument_list(out, get_decl(), indent, true);
    out += ");\n";
    return 0;
}

int VIR2SystemC_TaskDeclaration::generate_cpp(std::string& out, int, int indent, VR_StringList&) {
    VIR_ModuleDeclaration* m = owning_module(get_module_ptr());
    if (m) out += m->template_header;
    out += "\n";
    out += texts::void_type;
    qualification(out, m);
    out += name_of(this);
    out += "(";
    argument_list(out, get_decl(), indent, true);
    out += texts::task_body_open;
    if (int r = locals_and_body(out, get_decl(), get_st(), indent)) return r;
    out += "}\n";
    return 0;
}

// ---- FunctionDeclaration --------------------------------------------------------------------

int VIR2SystemC_FunctionDeclaration::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    if (mode == VR_ANALYSIS_GEN) return analyse_body(*this, get_st(), out, indent);
    // The width is also what a call of the function gives as its own: an integer or time
    // result has the width of its type, not that of a missing range.
    const VR_ReturnType type = get_ret_type();
    if (width_text.empty() && type >= VR_RANGE_RET && type <= VR_VOID_RET && fixed_return_widths[type])
        width_text = fixed_return_widths[type];
    gen::compute_width(*this, get_rmsb(), get_rlsb(), false, indent);
    const char* fixed = type >= VR_RANGE_RET && type <= VR_VOID_RET ? fixed_return_types[type] : nullptr;
    ret_type_text = fixed ? fixed : gen::value_type(*this, get_is_signed(), gen::TypeForm::argument);
    gen::tabs(out, indent);
    out += ret_type_text;
    out += name_of(this);
    out += "(";
    argument_list(out, get_decl(), indent, false);
    out += ");\n";
    return 0;
}

int VIR2SystemC_FunctionDeclaration::generate_cpp(std::string& out, int, int indent, VR_StringList&) {
    VIR_ModuleDeclaration* m = owning_module(get_function_module_ptr());
    if (m) out += m->template_header;
    out += "\n";
    // A return type of the module's parameters that are members (-p) names them in the class's
    // scope, which only begins after the class-qualified name: it trails.
    const bool trailing = symbolic_width && m && m->template_header.empty();
    out += trailing ? "auto " : ret_type_text;
    qualification(out, m);
    out += name_of(this);
    out += "(";
    argument_list(out, get_decl(), indent, false);
    out += trailing ? ") -> " + ret_type_text + "\n{\n" : texts::function_body_open;
    // The result lives in a local of the function's name, which the body's assignments to the
    // name write.
    out += "\t" + ret_type_text + name_of(this) + ";\n\n";
    if (int r = locals_and_body(out, get_decl(), get_st(), indent)) return r;
    out += texts::return_open;
    out += name_of(this);
    out += ";\n}\n";
    return 0;
}

// ---- Calls of user tasks --------------------------------------------------------------------

namespace {

// The task a call names: a plain name that elaboration resolved to a task of the call's own
// module, or a dotted name through instances (s.get) that ends in a task of that instance.
VIR_TaskDeclaration* called_task(VIR_TaskEnable& call) {
    auto* name = vir_cast<VIR_IdExpression>(call.get_name());
    if (!name || name->get_kind() != VR_ID_EXPRESSION_KIND) return nullptr;
    const VIR_IdExpression* last = gen::last_part(name);
    if (!last || last->get_kind() != VR_ID_EXPRESSION_KIND) return nullptr;
    auto* task = vir_cast<VIR_TaskDeclaration>(last->get_declaration());
    if (!task || task->get_kind() != VR_TASK_DECLARATION_KIND) return nullptr;
    return name->get_next() || task->get_module_ptr() == call.get_module_ptr() ? task : nullptr;
}

// The direction declarations of a task, in order: the formals of its calls.
std::vector<VIR_SignalDeclaration*> formals_of(VIR_TaskDeclaration* task) {
    std::vector<VIR_SignalDeclaration*> formals;
    VIR_List<VIR_Declaration>* decl = task ? task->get_decl() : nullptr;
    for (std::size_t k = 0; k < size_of(decl); ++k)
        if (is_argument((*decl)[k])) formals.push_back(static_cast<VIR_SignalDeclaration*>((*decl)[k]));
    return formals;
}

// How an argument of a call meets its formal: as a value (inputs, and whatever the task is not
// known for), through a copy named after it (a plain name given to an output or inout), or
// through a copy named after the formal that is written back through the argument's own
// assignment forms (a select or concatenation given to an output or inout).
enum class Passing { value, name_copy, target_copy };

Passing passing_of(VIR_Expression* arg, const VIR_SignalDeclaration* formal) {
    if (!arg || !formal || !by_reference(formal)) return Passing::value;
    if (arg->get_kind() == VR_ID_EXPRESSION_KIND) return Passing::name_copy;
    return vir_cast<VIR_LValue>(arg) ? Passing::target_copy : Passing::value;
}

std::string copy_name(VIR_Expression* arg, const VIR_SignalDeclaration* formal, Passing p) {
    // A dotted name (s.q) joins its path with '_' (s_q_tmp).
    if (p == Passing::name_copy)
        return gen::file_safe(gen::reference_path(static_cast<VIR_IdExpression*>(arg))) + texts::copy_suffix;
    return name_of(formal) + texts::argument_suffix;
}

}  // namespace

namespace gen {

int user_task_call_h(VIR_TaskEnable& call, std::string& out, int mode, int indent, VR_StringList&) {
    if (mode != VR_ANALYSIS_GEN) return 0;
    call.task_decl = called_task(call);
    if (!call.task_decl) return 0;
    // The copies of outputs and inouts are written back as blocking assignments are; the
    // caller writes them, and what the body writes.
    const std::vector<VIR_SignalDeclaration*> formals = formals_of(call.task_decl);
    VIR_List<VIR_Expression>* params = call.get_params();
    for (std::size_t k = 0; k < size_of(params) && k < formals.size(); ++k)
        if (passing_of((*params)[k], formals[k]) != Passing::value) {
            proc_gen::mark_blocking_target((*params)[k]);
            proc_gen::note_write((*params)[k]);
        }
    int r = call.task_decl->generate_h(out, VR_ANALYSIS_GEN, indent, no_list());
    proc_gen::writes_of_call(call.task_decl, call.task_decl->get_module_ptr());
    return r;
}

int user_task_call_cpp(VIR_TaskEnable& call, std::string& out, int mode, int indent, VR_StringList& list) {
    // A call in the body of a task that no analysed call reached still finds its task.
    if (!call.task_decl) call.task_decl = called_task(call);
    const std::vector<VIR_SignalDeclaration*> formals = formals_of(call.task_decl);
    VIR_List<VIR_Expression>* params = call.get_params();
    const std::size_t n = size_of(params);
    auto arg = [&](std::size_t k) { return (*params)[k]; };
    auto formal = [&](std::size_t k) { return k < formals.size() ? formals[k] : nullptr; };
    auto passing = [&](std::size_t k) { return passing_of(arg(k), formal(k)); };

    // A select given to an output is written back as the body writes a select: the declaration
    // pass gives its vector the local copy that the write-back uses.
    if (mode == VR_LOCAL_DECL_GEN) {
        for (std::size_t k = 0; k < n; ++k)
            if (passing(k) == Passing::target_copy)
                if (int r = arg(k)->generate_cpp(out, VR_LOCAL_DECL_GEN, indent, list)) return r;
        return 0;
    }

    bool copies = false;
    for (std::size_t k = 0; k < n; ++k) copies = copies || passing(k) != Passing::value;
    if (copies) {
        tabs(out, indent);
        out += "{\n";
        for (std::size_t k = 0; k < n; ++k) {
            const Passing p = passing(k);
            if (p == Passing::value) continue;
            tabs(out, indent);
            // A type of the task's module's parameters, for a call through instances (u0.rd(q)),
            // in this module's terms.
            std::string type;
            formal(k)->generate_h(type, VR_ARG_TYPE_GEN, indent + 1, no_list());
            auto* name = vir_cast<VIR_IdExpression>(call.get_name());
            out += name && name->get_next() && formal(k)->symbolic_width ? gen::text_through_instances(*name, type) : type;
            out += copy_name(arg(k), formal(k), p);
            if (formal(k)->get_port_type() == VR_INOUT_PORT) {
                out += " = ";
                if (int r = arg(k)->generate_cpp(out, VR_RVALUE_GEN, indent + 1, no_list())) return r;
            }
            out += ";\n";
        }
    }
    tabs(out, indent);
    if (call.get_name())
        if (int r = call.get_name()->generate_cpp(out, mode, indent + 1, no_list())) return r;
    out += "(";
    for (std::size_t k = 0; k < n; ++k) {
        if (k > 0) out += ", ";
        const Passing p = passing(k);
        if (p != Passing::value) {
            out += copy_name(arg(k), formal(k), p);
            continue;
        }
        // An input takes the value as an assignment to it would (sized, rounded from a real):
        // C++ converts no SystemC integer of one width into another of another.
        gen::AssignTarget target;
        if (formal(k)) target = gen::target_of_declaration(formal(k));
        if (int r = gen::write_assigned_value(out, arg(k), target, VR_RVALUE_GEN, indent + 1, no_list())) return r;
    }
    out += ");\n";
    if (!copies) return 0;
    for (std::size_t k = 0; k < n; ++k) {
        const Passing p = passing(k);
        if (p == Passing::name_copy) {
            tabs(out, indent);
            out += gen::reference_path(static_cast<VIR_IdExpression*>(arg(k))) + " = " + copy_name(arg(k), formal(k), p) + ";\n";
        } else if (p == Passing::target_copy) {
            if (int r = arg(k)->generate_cpp(out, VR_LVALUE_BEGIN_GEN, indent, list)) return r;
            out += copy_name(arg(k), formal(k), p);
            if (int r = arg(k)->generate_cpp(out, VR_LVALUE_END_GEN, indent, list)) return r;
        }
        if (p != Passing::value) proc_gen::commit_lines(arg(k), out, indent);
    }
    tabs(out, indent);
    out += "}\n";
    return 0;
}

}  // namespace gen
