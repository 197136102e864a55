// Continuous assignments and nets declared with a driver: each becomes a process of the module
// that writes its value whenever what it reads changes. With a delay honoured, the process hands
// each new value to an inertial timer (lumo_inertial of runtime/lumo_nets.h) and writes the
// target when the timer says the value is due.
#include "driver/settings.h"
#include "gen/decl_types.h"
#include "gen/expr_types.h"
#include "gen/gen.h"
#include "gen/names.h"
#include "gen/proc_gen.h"
#include "ir/cast.h"

namespace {

using gen::no_list;

bool honour_delays() { return !general_settings || general_settings->honour_delays; }

bool is_kind(const VIR* e, VR_Kind k) { return e && e->get_kind() == k; }

// The timer of a delayed process, a member of the module.
std::string timer_name(const std::string& process) { return process + "_due"; }

// The texts of a process that every assignment process shares. A delayed one wakes on its
// timer too.
void registration(std::string& out, bool delayed, const std::string& name, std::string sensitivity) {
    if (delayed) sensitivity += " << " + timer_name(name) + ".event()";
    out += "\n";
    out += "\t\tSC_METHOD(";
    out += name;
    out += ");\n";
    if (!sensitivity.empty()) {
        out += "\t\tsensitive";
        out += sensitivity;
        out += ";\n";
    }
}

// The timer's declaration among the members, of the target's width.
void declare_timer(std::string& out, VIRCodeGen_Block* module_ptr, const std::string& process,
                   const gen::AssignTarget& target, int indent) {
    gen::use_runtime(gen::module_of(module_ptr), gen::runtime_nets);
    gen::tabs(out, indent);
    out += "lumo_inertial<" + (target.width.known() ? target.width.text : std::string("1")) + "> " +
           timer_name(process) + ";\n";
}

// The delays of the assignment and of the net it drives, as the times that lumo_inertial takes:
// rise[, fall[, turn-off]]. Both present add up, value by value.
int delay_arguments(VIR_DelayControl* own, VIR_DelayControl* net, std::string& out, int indent) {
    std::vector<std::string> a, b;
    if (own)
        if (int r = proc_gen::delay_times(*own, a, indent)) return r;
    if (net)
        if (int r = proc_gen::delay_times(*net, b, indent)) return r;
    if (a.empty()) a.swap(b);
    if (!b.empty()) {
        // Each as all three values, a missing fall repeating the rise, a missing turn-off the
        // smaller of the two.
        auto three = [](std::vector<std::string>& t) {
            if (t.size() == 1) t.push_back(t[0]);
            if (t.size() == 2) t.push_back(t[0] == t[1] ? t[0] : "std::min(" + t[0] + ", " + t[1] + ")");
        };
        three(a);
        three(b);
        for (std::size_t k = 0; k < 3; ++k) a[k] += " + " + b[k];
    }
    for (const std::string& t : a) out += ", " + t;
    return 0;
}

void definition_head(std::string& out, VIRCodeGen_Block* module_ptr, const std::string& name) {
    if (VIR_ModuleDeclaration* module = gen::module_of(module_ptr)) {
        gen::process_definition_head(out, module, name);
    } else {
        out += "\nvoid " + name + "() \n{\n";
    }
}

// A constant whose digits hold z makes what it drives four-valued.
bool drives_z(VIR_Expression* value, int indent) { return gen::holds_z(value, indent); }

// ---- Continuous assignment ------------------------------------------------------------------

VIR_Declaration* target_declaration(const VIR_ContinuousAssignment& a) {
    auto* ref = vir_cast<VIR_IdExpression>(a.get_lval());
    return ref ? vir_cast<VIR_Declaration>(ref->get_declaration()) : nullptr;
}

// The delay of the net that a whole name, bit or part select drives; null for a concatenation.
VIR_Delay3* net_delay(const VIR_ContinuousAssignment& a) {
    if (is_kind(a.get_lval(), VR_CONCATENATION_KIND)) return nullptr;
    VIR_Declaration* d = target_declaration(a);
    if (!is_kind(d, VR_NET_DECLARATION_KIND) && !is_kind(d, VR_DRIVING_NET_DECLARATION_KIND)) return nullptr;
    return static_cast<VIR_NetDeclaration*>(d)->get_delay();
}

bool target_four_valued(const VIR_ContinuousAssignment& a) {
    if (is_kind(a.get_lval(), VR_CONCATENATION_KIND)) return false;
    VIR_Declaration* d = target_declaration(a);
    return d && d->four_valued;
}

bool merged(const VIR_ContinuousAssignment& a) { return a.merged_part_selects || a.wired_and || a.wired_or; }

std::string process_name(VIR_ContinuousAssignment& a, int indent) {
    std::string name = "assign_process_";
    if (a.merged_part_selects) name += "complex_";
    if (a.get_lval()) a.get_lval()->generate_h(name, VR_NAME_PART_GEN, indent, no_list());
    name += "_" + std::to_string(a.get_line_number());
    return name;
}

template <class F>
void each_merged(VIR_ContinuousAssignment& a, F f) {
    for (VIR* m : *a.merged_assignments)
        if (auto* other = vir_cast<VIR_ContinuousAssignment>(m)) f(*other);
}

int analyse(VIR_ContinuousAssignment& a, std::string& out, int indent) {
    if (a.get_exp()) a.get_exp()->generate_h(out, VR_ANALYSIS_GEN, indent, no_list());
    if (honour_delays() && (a.get_delay() || net_delay(a))) a.needs_thread = true;
    if (drives_z(a.get_exp(), indent) && !is_kind(a.get_lval(), VR_CONCATENATION_KIND))
        if (VIR_Declaration* d = target_declaration(a)) d->four_valued = true;
    if (merged(a)) each_merged(a, [&](VIR_ContinuousAssignment& m) { analyse(m, out, indent); });
    return 0;
}

// One assignment of the process: the target's start, the value sized by the target, its end.
void assignment(VIR_ContinuousAssignment& a, bool four_valued, bool declare, std::string& out, int indent,
                VR_StringList& copies) {
    VIR_LValue* target = a.get_lval();
    VIR_Expression* value = a.get_exp();
    if (!target) return;
    if (declare) target->generate_cpp(out, VR_LOCAL_DECL_GEN, indent, copies);
    const gen::AssignTarget sized = gen::target_of(target);
    if (is_kind(value, VR_TRINARY_EXPRESSION_KIND)) {
        std::string start;
        target->generate_cpp(start, VR_LVALUE_BEGIN_GEN, indent, copies);
        copies.push_back(start);
        gen::write_assigned_value(out, value, sized, four_valued ? VR_TRINARY_ASSIGN_4V_GEN : VR_TRINARY_ASSIGN_GEN,
                                  indent, copies);
    } else {
        target->generate_cpp(out, VR_LVALUE_BEGIN_GEN, indent, copies);
        gen::write_assigned_value(out, value, sized, four_valued ? VR_RVALUE_4V_GEN : VR_RVALUE_GEN, indent, no_list());
    }
    target->generate_cpp(out, VR_LVALUE_END_GEN, indent, copies);
}

// ---- Drivers of a wired net with several delays ----

bool wired_and_net(const VIR_ContinuousAssignment& a) {
    VIR_Declaration* d = target_declaration(a);
    VR_NetType t = VR_WIRE_NET;
    if (auto* net = vir_cast<VIR_NetDeclaration>(d)) t = net->get_net_type();
    if (auto* port = vir_cast<VIR_SignalDeclaration>(d)) t = port->get_net_type();
    return t == VR_WAND_NET || t == VR_TRIAND_NET;
}

// The values of a wired net's group, each in parentheses so that their own operators keep
// their grouping, joined with & or |.
void joined_values(VIR_ContinuousAssignment& a, bool four_valued, std::string& out, int indent) {
    const int mode = four_valued ? VR_RVALUE_4V_GEN : VR_RVALUE_GEN;
    const gen::AssignTarget sized = gen::target_of(a.get_lval());
    const char* join = (a.wired_driver >= 0 ? wired_and_net(a) : a.wired_and) ? " & " : " | ";
    auto value = [&](VIR_ContinuousAssignment& driver) {
        out += "(";
        gen::write_assigned_value(out, driver.get_exp(), sized, mode, indent, no_list());
        out += ")";
    };
    value(a);
    each_merged(a, [&](VIR_ContinuousAssignment& m) {
        out += join;
        value(m);
    });
}

// The drivers of a wired net joined into one value.
void wired_assignment(VIR_ContinuousAssignment& a, bool four_valued, std::string& out, int indent,
                      VR_StringList& copies) {
    VIR_LValue* target = a.get_lval();
    if (!target) return;
    target->generate_cpp(out, VR_LOCAL_DECL_GEN, indent, copies);
    target->generate_cpp(out, VR_LVALUE_BEGIN_GEN, indent, copies);
    joined_values(a, four_valued, out, indent);
    target->generate_cpp(out, VR_LVALUE_END_GEN, indent, copies);
}

std::string declared_name(const VIR_Declaration* d) { return d ? gen::cpp_name(d->get_name()) : ""; }

std::string driver_signal(const VIR_ContinuousAssignment& a, int k) {
    return declared_name(target_declaration(a)) + "_driver_" + std::to_string(k);
}

bool declared_signed(const VIR_Declaration* d) {
    if (auto* net = vir_cast<VIR_NetDeclaration>(d)) return net->get_is_signed();
    if (auto* port = vir_cast<VIR_SignalDeclaration>(d)) return port->get_is_signed();
    return false;
}

// The driver signal of this group, and with the first group the net's combination of them
// all in the signal handler.
void declare_wired_driver(const VIR_ContinuousAssignment& a) {
    VIR_ModuleDeclaration* m = gen::module_of(a.get_module_ptr());
    VIR_Declaration* net = target_declaration(a);
    if (!m || !net) return;
    const std::string name = driver_signal(a, a.wired_driver);
    // The net's attributes, should its own declaration not have been written yet.
    if (auto* n = vir_cast<VIR_NetDeclaration>(net)) gen::compute_width(*n, n->get_msb(), n->get_lsb(), n->get_net_type() == VR_TRI_NET, 0);
    if (auto* p = vir_cast<VIR_SignalDeclaration>(net)) gen::compute_width(*p, p->get_msb(), p->get_lsb(), p->get_net_type() == VR_TRI_NET, 0);
    m->temp_signal_decls += "\n\t" + gen::value_type(*net, declared_signed(net), gen::TypeForm::signal) + " " + name + ";";
    if (a.wired_driver != 0) return;
    m->signal_handler_body += "\t\t" + declared_name(net) + " = ";
    for (int k = 0; k < a.wired_drivers; ++k) {
        const std::string driver = driver_signal(a, k);
        if (k > 0) m->signal_handler_body += wired_and_net(a) ? " & " : " | ";
        m->signal_handler_body += driver + ".read()";
        if (!m->signal_handler_inputs.find(driver)) {
            m->signal_handler_inputs.push_back(driver);
            m->signal_handler_sensitivity += " << " + driver;
        }
    }
    m->signal_handler_body += ";\n";
}

// A group's values, joined, into its driver signal.
void wired_driver_assignment(VIR_ContinuousAssignment& a, bool four_valued, std::string& out, int indent) {
    gen::tabs(out, indent);
    out += driver_signal(a, a.wired_driver) + " = ";
    joined_values(a, four_valued, out, indent);
    out += ";\n";
}

// The value a delayed process hands its timer: what its assignment writes.
void timed_value(VIR_ContinuousAssignment& a, bool four_valued, std::string& out, int indent) {
    if (a.wired_driver >= 0 || a.wired_and || a.wired_or) return joined_values(a, four_valued, out, indent);
    gen::write_assigned_value(out, a.get_exp(), gen::target_of(a.get_lval()), four_valued ? VR_RVALUE_4V_GEN : VR_RVALUE_GEN,
                              indent, no_list());
}

int definition(VIR_ContinuousAssignment& a, std::string& out, int mode, int indent) {
    VR_StringList copies;
    const std::string name = process_name(a, indent);
    definition_head(out, a.get_module_ptr(), name);
    const int body = indent + 1;
    const bool four_valued = target_four_valued(a);
    if (honour_delays() && a.needs_thread && a.get_exp()) {
        gen::tabs(out, body);
        out += "if (!" + timer_name(name) + ".due(";
        timed_value(a, four_valued, out, body);
        if (int r = delay_arguments(a.get_delay(), net_delay(a), out, body)) return r;
        out += ")) return;\n";
    }
    if (a.wired_driver >= 0) {
        wired_driver_assignment(a, four_valued, out, body);
    } else if (a.wired_and || a.wired_or) {
        wired_assignment(a, four_valued, out, body, copies);
    } else {
        assignment(a, four_valued, true, out, body, copies);
        if (a.merged_part_selects)
            each_merged(a, [&](VIR_ContinuousAssignment& m) { assignment(m, four_valued, false, out, body, copies); });
    }
    out += "}\n";
    return 0;
}

bool delayed(VIR_ContinuousAssignment& a) { return honour_delays() && a.needs_thread && a.get_exp(); }

}  // namespace

int VIR2SystemC_ContinuousAssignment::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    auto& self = *static_cast<VIR_ContinuousAssignment*>(this);
    switch (mode) {
    case VR_ANALYSIS_GEN:
        return analyse(self, out, indent);
    case VR_DEFAULT_GEN:
        gen::tabs(out, indent);
        out += "void " + process_name(self, indent) + "();\n";
        if (delayed(self)) declare_timer(out, module_ptr, process_name(self, indent), gen::target_of(lval), indent);
        if (wired_driver >= 0) declare_wired_driver(self);
        return 0;
    case VR_CTOR_GEN: {
        // One sensitivity list for all the values the process writes, each signal once.
        std::string sensitivity;
        VR_StringList listed;
        if (exp) exp->generate_h(sensitivity, VR_SENSITIVITY_GEN, indent, listed);
        if (merged(self))
            each_merged(self, [&](VIR_ContinuousAssignment& m) {
                if (m.get_exp()) m.get_exp()->generate_h(sensitivity, VR_SENSITIVITY_GEN, indent, listed);
            });
        registration(out, delayed(self), process_name(self, indent), sensitivity);
        return 0;
    }
    default:
        return 0;
    }
}

int VIR2SystemC_ContinuousAssignment::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) {
    return definition(*static_cast<VIR_ContinuousAssignment*>(this), out, mode, indent);
}

// ---- Net declared with a driver -----------------------------------------------------------

namespace {

std::string net_name(const VIR_DrivingNetDeclaration& n) { return gen::cpp_name(n.get_name()); }

bool net_delayed(const VIR_DrivingNetDeclaration& n) { return honour_delays() && n.get_delay() && n.get_exp(); }

std::string driver_process_name(const VIR_DrivingNetDeclaration& n) {
    return "assign_process_" + net_name(n) + "_" + std::to_string(n.get_line_number());
}

int driver_body(VIR_DrivingNetDeclaration& n, std::string& out, int mode, int indent) {
    definition_head(out, n.get_module_ptr(), driver_process_name(n));
    const int body = indent + 1;
    const gen::AssignTarget target = gen::target_of_declaration(&n);
    VIR_Expression* value = n.get_exp();
    if (net_delayed(n)) {
        gen::tabs(out, body);
        out += "if (!" + timer_name(driver_process_name(n)) + ".due(";
        gen::write_assigned_value(out, value, target, n.four_valued ? VR_RVALUE_4V_GEN : VR_RVALUE_GEN, body, no_list());
        if (int r = delay_arguments(n.get_delay(), nullptr, out, body)) return r;
        out += ")) return;\n";
    }
    // A wired net that assignments drive too: its driver signal, which the handler joins.
    const std::string written = n.wired_driver >= 0 ? net_name(n) + "_driver_" + std::to_string(n.wired_driver) : net_name(n);
    const std::string head = "\t" + written + " = ";
    if (is_kind(value, VR_TRINARY_EXPRESSION_KIND)) {
        VR_StringList start;
        start.push_back(head);
        gen::write_assigned_value(out, value, target, n.four_valued ? VR_TRINARY_ASSIGN_4V_GEN : VR_TRINARY_ASSIGN_GEN,
                                  body, start);
    } else {
        out += head;
        gen::write_assigned_value(out, value, target, n.four_valued ? VR_RVALUE_4V_GEN : VR_RVALUE_GEN, body, no_list());
    }
    out += ";\n";
    out += "}\n";
    return 0;
}

}  // namespace

int VIR2SystemC_DrivingNetDeclaration::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    auto& self = *static_cast<VIR_DrivingNetDeclaration*>(this);
    if (mode == VR_ANALYSIS_GEN) {
        if (exp) exp->generate_h(out, mode, indent, no_list());
        if (honour_delays() && delay) needs_thread = true;
        return 0;
    }
    // Set once: other modules may read it meanwhile (dotted names).
    if (!four_valued && drives_z(exp, indent)) four_valued = true;
    gen::compute_width(*this, msb, lsb, net_type == VR_TRI_NET, indent);
    switch (mode) {
    case VR_DEFAULT_GEN: {
        gen::tabs(out, indent);
        const std::string pulled = gen::pulled_net_type(*this, net_type, get_module_ptr());
        out += pulled.empty() ? gen::value_type(*this, is_signed, gen::TypeForm::signal) : pulled;
        out += "\t";
        if (name)
            if (int r = name->generate_h(out, mode, indent, no_list())) return r;
        out += ";\n";
        if (name) name->read_suffix = ".read()";
        if (wired_driver >= 0)
            if (VIR_ModuleDeclaration* m = gen::module_of(get_module_ptr()))
                m->temp_signal_decls += "\n\t" + gen::value_type(*this, is_signed, gen::TypeForm::signal) + " " +
                                        net_name(self) + "_driver_" + std::to_string(wired_driver) + ";";
        return 0;
    }
    case VR_PROCESS_DECL_GEN:
        gen::tabs(out, indent);
        out += "void " + driver_process_name(self) + "();\n";
        if (net_delayed(self))
            declare_timer(out, get_module_ptr(), driver_process_name(self), gen::target_of_declaration(this), indent);
        return 0;
    case VR_CTOR_GEN: {
        std::string sensitivity;
        VR_StringList listed;
        if (exp && !is_kind(exp, VR_NUMBER_KIND)) exp->generate_h(sensitivity, VR_SENSITIVITY_GEN, indent, listed);
        registration(out, net_delayed(self), driver_process_name(self), sensitivity);
        return 0;
    }
    default:
        return 0;
    }
}

int VIR2SystemC_DrivingNetDeclaration::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) {
    return driver_body(*static_cast<VIR_DrivingNetDeclaration*>(this), out, mode, indent);
}
