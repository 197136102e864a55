#include "gen/port_temps.h"

#include "gen/decl_types.h"
#include "gen/gen.h"
#include "gen/literals.h"
#include "ir/cast.h"

namespace gen {

namespace {
const BoundPort* current_port = nullptr;  // generation runs on one thread
std::string current_member;
}  // namespace

BindingPort::BindingPort(const BoundPort& port, const std::string& member)
    : saved_port_(current_port), saved_member_(current_member) {
    current_port = &port;
    current_member = member;
}

BindingPort::~BindingPort() {
    current_port = saved_port_;
    current_member = saved_member_;
}

const BoundPort* BindingPort::port() { return current_port; }
const std::string& BindingPort::member() { return current_member; }

std::string unique_temporary(VIR_ModuleDeclaration& m, const std::string& wanted, int line) {
    std::string name = file_safe(wanted);
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) name = "t_" + name;
    const std::string suffix = "_" + std::to_string(line);
    // The set holds the names declared here; the list also those that others declared.
    auto taken = [&m](const std::string& n) {
        return m.temp_signal_set.count(n) || (m.temp_signal_names.size() != m.temp_signal_set.size() && m.temp_signal_names.find(n));
    };
    while (taken(name)) name += suffix;
    m.temp_signal_set.insert(name);
    m.temp_signal_names.push_back(name);
    return name;
}

void add_temporary(VIR_ModuleDeclaration& m, const std::string& type, const std::string& name) {
    m.temp_signal_decls += "\n\t" + type + " " + name + ";";
}

void handler_reads(VIR_ModuleDeclaration& m, const std::string& item) {
    if (!m.signal_handler_items.insert(item).second || m.signal_handler_inputs.find(item)) return;
    m.signal_handler_inputs.push_back(item);
    m.signal_handler_sensitivity += " << " + item;
}

std::string temporary_channel(const ExprType& t, bool four) {
    if (const BoundPort* p = BindingPort::port())
        if (!p->channel.empty()) return p->channel;
    const std::string& w = t.width.known() ? t.width.text : std::string("1");
    if (four) return w == "1" ? "sc_signal_resolved" : "sc_signal_rv<" + w + ">";
    if (w == "1") return "sc_signal<bool>";
    return "sc_signal<" + integer_type(w, t.width.bits > 64, t.width.bits == 0, false) + ">";
}

AssignTarget bound_target(const ExprType& own) {
    if (const BoundPort* p = BindingPort::port())
        if (p->type.cls != ValueType::none && !p->type.width.empty())
            return AssignTarget{BitWidth::symbolic(p->type.width), false};
    return AssignTarget{own.width, own.is_real};
}

bool bound_four_valued() {
    const BoundPort* p = BindingPort::port();
    return p && (p->type.cls == ValueType::logic || p->type.cls == ValueType::vector4);
}

int bind_value(std::string& out, VIR_Expression* e, const std::string& wanted, int indent) {
    VIR_ModuleDeclaration* m = e ? module_of(e->get_module_ptr()) : nullptr;
    if (!m) return 0;
    // What the value reads wakes the handler; each signal once.
    std::string items;
    VR_StringList read;
    if (int r = e->generate_h(items, VR_SENSITIVITY_GEN, indent, read)) return r;
    for (const std::string& item : read) handler_reads(*m, item);
    const ExprType own = type_of(e);
    const bool four = bound_four_valued();
    const std::string name = unique_temporary(*m, wanted, e->get_line_number());
    add_temporary(*m, temporary_channel(own, four), name);
    const AssignTarget target = bound_target(own);
    std::string value;
    FourValuedTarget hint(four ? target.width.text : std::string());
    write_assigned_value(value, e, target, four ? VR_RVALUE_4V_GEN : VR_RVALUE_GEN, 2, no_list());
    m->signal_handler_body += "\t\t" + name + " = " + value + ";\n";
    out += name;
    return 0;
}

}  // namespace gen
