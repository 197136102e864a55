// Function calls: user functions as calls of the module's member functions, system functions as
// the SystemC calls and runtime helpers that compute what Verilog computes.
#include <cstdio>

#include "driver/messages.h"
#include "gen/expr_texts.h"
#include "gen/expr_types.h"
#include "gen/gen.h"
#include "gen/port_temps.h"
#include "gen/proc_gen.h"
#include "ir/cast.h"

namespace {

using gen::no_list;
using gen_text::SystemCall;
namespace expr = gen::expr;

std::string called_name(const VIR_FunctionCall& call, int indent) {
    std::string name;
    if (call.get_func()) call.get_func()->generate_cpp(name, VR_DEFAULT_GEN, indent, no_list());
    return name;
}

// The formal arguments of a function: its direction declarations, in order.
std::vector<VIR*> formals_of(const VIR_FunctionDeclaration* f) {
    std::vector<VIR*> formals;
    if (f && f->get_decl())
        for (VIR_Declaration* d : *f->get_decl())
            if (d && d->get_kind() == VR_SIGNAL_DECLARATION_KIND) formals.push_back(d);
    return formals;
}

// Each argument is assigned to its formal, and sized as that assignment.
int write_user_arguments(const VIR_FunctionCall& call, std::string& out, int indent) {
    out += "(";
    const std::vector<VIR*> formals = formals_of(call.get_func_decl());
    if (VIR_List<VIR_Expression>* actuals = call.get_actuals()) {
        for (std::size_t i = 0; i < actuals->size(); ++i) {
            if (i > 0) out += ", ";
            VIR_Expression* arg = (*actuals)[i];
            if (!arg) continue;
            gen::AssignTarget target;
            if (i < formals.size()) target = gen::target_of_declaration(formals[i]);
            if (int r = gen::write_assigned_value(out, arg, target, VR_RVALUE_GEN, indent, no_list())) return r;
        }
    }
    out += ")";
    return 0;
}

VIR_Expression* argument(const VIR_FunctionCall& call, std::size_t i) {
    VIR_List<VIR_Expression>* actuals = call.get_actuals();
    return actuals && i < actuals->size() ? (*actuals)[i] : nullptr;
}

// A value at its own width, as the argument of a conversion.
int write_own(std::string& out, VIR_Expression* e, bool need_clean, int indent) {
    return expr::write_operand(out, e, expr::region_of(e), need_clean, VR_RVALUE_GEN, indent);
}

// "<scale>, <unit>": the time unit of the module that the call stands in.
std::string time_unit_arguments(const VIR_FunctionCall& call) {
    VIR_ModuleDeclaration* module = gen::module_of(call.get_module_ptr());
    const VIR_ModuleDeclaration::TimeStep unit = module ? module->get_time_unit() : VIR_ModuleDeclaration::TimeStep{};
    return std::to_string(unit.magnitude) + ", " + gen_text::time_unit(unit.base);
}

int write_system_call(const VIR_FunctionCall& call, std::string& out, int indent) {
    const std::string name = called_name(call, indent);
    VIR_Expression* first = argument(call, 0);
    switch (gen_text::system_call(name.c_str())) {
    case SystemCall::random:
        gen::note_runtime_helpers();
        out += "lumo_random(";
        // The seed is a variable that the call updates: its bare name.
        if (first)
            if (int r = first->generate_cpp(out, VR_DEFAULT_GEN, indent, no_list())) return r;
        out += ")";
        return 0;
    case SystemCall::time:
    case SystemCall::stime:
    case SystemCall::realtime: {
        gen::note_runtime_helpers();
        const SystemCall which = gen_text::system_call(name.c_str());
        out += which == SystemCall::time ? "lumo_time(" : which == SystemCall::stime ? "lumo_stime(" : "lumo_realtime(";
        out += time_unit_arguments(call);
        out += ")";
        return 0;
    }
    case SystemCall::passthrough: {
        const char* open = name == "itor" ? "double(" : name == "rtoi" ? "int(" : name == "bitstoreal" ? "lumo_bitstoreal(" : "lumo_realtobits(";
        if (name == "bitstoreal" || name == "realtobits") gen::note_runtime_helpers();
        out += open;
        if (int r = write_own(out, first, true, indent)) return r;
        out += ")";
        return 0;
    }
    case SystemCall::to_signed:
    case SystemCall::to_unsigned: {
        // The bits of the argument, read as signed or unsigned at its own width.
        const expr::Region own = expr::region_of(first);
        const bool to_signed = name == "signed";
        const bool cast = !own.is_real && expr::open_cast(out, own.width, to_signed, own.constant);
        if (!cast) out += "(";
        if (cast && expr::is_template_name(first)) out += "+";
        gen::CppType t;
        if (int r = expr::write_operand(out, first, own, !cast, VR_RVALUE_GEN, indent, &t)) return r;
        if (cast) {
            expr::close_cast(out, own.width, to_signed, own.constant);
            t = expr::cast_type(own.width, to_signed, own.constant);
        } else {
            out += ")";
        }
        expr::record_type(&call, t);
        return 0;
    }
    default:
        if (out.empty()) out += '\n';  // the value may be placed inside a line
        gen::refuse(out, format_msg(gen_text::system_function_refused, name).c_str());
        return 0;
    }
}

}  // namespace

int VIR2SystemC_FunctionCall::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) {
    auto& self = *static_cast<VIR_FunctionCall*>(this);
    switch (mode) {
    case VR_LOCAL_DECL_GEN:
        return 0;
    case VR_EVENT_GEN: {
        // Waiting on a call waits on what its arguments read.
        if (!actuals) return 0;
        return proc_gen::join_events(out, actuals->get_elements(), indent);
    }
    default:
        break;
    }
    expr::Pass pass;
    if (IsSystem) return write_system_call(self, out, indent);
    if (gen::ConstantValue::held()) {
        // A constant function would have to be evaluated by the translator. The refusal starts
        // a line of its own also in a value written apart (a template argument).
        if (out.empty()) out += '\n';
        gen::refuse(out, format_msg(gen_text::constant_call_refused, called_name(self, indent)).c_str());
        return 0;
    }
    // In its own body the function's name is the local that holds its result.
    if (func_decl && proc_gen::enclosing_subprogram(parent_block) == func_decl) out += "this->";
    out += called_name(self, indent);
    return write_user_arguments(self, out, indent);
}

int VIR2SystemC_FunctionCall::generate_h(std::string& out, int mode, int indent, VR_StringList& list) {
    switch (mode) {
    case VR_ANALYSIS_GEN: {
        // The seed of $random is written by the call; it stays a plain variable if nothing else
        // reads it.
        const bool seed = IsSystem && gen_text::system_call(called_name(*static_cast<VIR_FunctionCall*>(this), indent).c_str()) ==
                                          SystemCall::random;
        if (actuals && !seed)
            for (VIR_Expression* e : *actuals)
                if (e) e->generate_h(out, mode, indent, no_list());
        if (!IsSystem && func_decl) gen::analyse_once(func_decl, module_ptr, out, indent);
        return 0;
    }
    case VR_WIDTH_GEN:
        if (!IsSystem && func_decl) out = func_decl->width_text;
        return 0;
    case VR_SENSITIVITY_GEN:
        // $random writes its seed rather than waiting on it.
        if (actuals && !(IsSystem && gen_text::system_call(called_name(*static_cast<VIR_FunctionCall*>(this), indent).c_str()) ==
                                       SystemCall::random))
            for (VIR_Expression* e : *actuals)
                if (e)
                    if (int r = e->generate_h(out, mode, indent, list)) return r;
        return 0;
    case VR_INPUT_BIND_GEN:
        return gen::bind_value(out, this, gen::temporary_name(this, indent), indent);
    case VR_OUTPUT_BIND_GEN:
        out += gen_text::output_bound_call;
        return 0;
    default:
        return 0;
    }
}
