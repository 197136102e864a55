// Delays and event controls: the waits of process bodies and the sensitivity items of process
// registrations.
#include <cmath>
#include <cstdlib>

#include "driver/messages.h"
#include "gen/expr_texts.h"
#include "gen/decl_types.h"
#include "gen/expr_types.h"
#include "gen/gen.h"
#include "gen/locals.h"
#include "gen/names.h"
#include "gen/params.h"
#include "gen/proc_gen.h"
#include "gen/proc_texts.h"
#include "ir/cast.h"

using proc_gen::Generated;

// ---- Delays: one wait of the first value ---------------------------------------------------

namespace {

bool simple_value(const VIR* v) {
    return v && (v->get_kind() == VR_NUMBER_KIND || v->get_kind() == VR_REAL_NUMBER_KIND || proc_gen::is_plain_name(v));
}

// A real literal delay rounded to the precision of its module, as Verilog rounds it:
// "3,SC_NS" for #0.26 under `timescale 10ns/1ns. Empty when it is not such a literal.
std::string rounded_real_delay(const VIR_DelayControl& d, VIR_Expression* value, const char* separator) {
    auto* real = vir_cast<VIR_RealNumber>(value);
    if (!real || !real->get_rawValue()) return std::string();
    VIR_ModuleDeclaration* module = gen::module_of(real->get_module_ptr());
    if (!module) return std::string();
    const VIR_ModuleDeclaration::TimeStep precision = module->get_time_precision();
    const int unit_base = d.get_time_scale_base1();
    if (precision.magnitude <= 0 || precision.base < unit_base || precision.base > VR_FS_TB) return std::string();
    std::string digits;
    for (const char* c = real->get_rawValue(); *c; ++c)
        if (*c != '_') digits += *c;
    double steps = std::strtod(digits.c_str(), nullptr) * d.get_time_scale1();
    for (int k = unit_base; k < precision.base; ++k) steps *= 1000;
    steps /= precision.magnitude;
    if (!(steps >= 0) || steps > 1e15) return std::string();
    const long long whole = std::llround(steps) * precision.magnitude;
    return std::to_string(whole) + separator + gen_text::time_unit(precision.base);
}

// A value that SystemC's time and wait calls take as it is: a literal, a real, an int or a
// parameter of at most 32 bits. Any other integral value (a vector, a time, a 64-bit
// parameter) is a count of time units too, but C++ cannot choose a call for it.
}  // namespace

bool proc_gen::native_count(VIR_Expression* value) {
    if (!value || value->get_kind() == VR_REAL_NUMBER_KIND || gen::type_of(value).is_real) return true;
    if (value->get_kind() == VR_NUMBER_KIND) {
        const gen::BitWidth w = gen::type_of(value).width;
        return w.known() && gen::read_decimal(w.text) <= 32;
    }
    // C++ computes operators of such values as int.
    if (auto* b = vir_cast<VIR_BinaryExpression>(value)) return native_count(b->get_left()) && native_count(b->get_right());
    if (auto* u = vir_cast<VIR_UnaryExpression>(value)) return native_count(u->get_operand());
    if (auto* t = vir_cast<VIR_TrinaryExpression>(value))
        return native_count(t->get_then_exp()) && native_count(t->get_else_exp());
    if (!proc_gen::is_plain_name(value)) return false;
    const VIR_Declaration* decl = proc_gen::declaration_of(value);
    if (auto* p = vir_cast<VIR_ParameterDeclaration>(decl)) {
        const std::string type = gen::parameter_cpp_type(*p);
        return type == "int " || type == "unsigned ";
    }
    if (decl && decl->four_valued) return false;
    if (auto* v = vir_cast<VIR_VariableDeclaration>(decl)) return v->get_var_type() == VR_INTEGER_VARIABLE;
    if (auto* a = vir_cast<VIR_SignalDeclaration>(decl)) return a->get_var_type() == VR_INTEGER_VARIABLE;
    return false;
}

namespace {

// A value of the delay (the first unless given), its scale, the separator and the unit:
// "5*10,SC_NS". Every value counts in the unit of the first.
int delay_value(const VIR_DelayControl& d, std::string& out, int, int indent, const char* separator,
                VIR_Expression* value = nullptr) {
    if (!value) value = d.get_delayval1();
    const std::string rounded = rounded_real_delay(d, value, separator);
    if (!rounded.empty()) {
        out += rounded;
        return 0;
    }
    const bool scaled = d.get_time_scale1() != 1;
    const bool count = !proc_gen::native_count(value);
    // The scale multiplies the whole value: #(P+1) under 10 ns waits (P+1)*10.
    const bool group = scaled && value && !simple_value(value) && !count;
    if (group) out += '(';
    if (count) out += "double(";
    // The value as read, whatever pass writes the wait.
    if (value)
        if (int r = value->generate_cpp(out, VR_RVALUE_GEN, indent, gen::no_list())) return r;
    if (count) out += ')';
    if (group) out += ')';
    if (scaled) out += "*" + std::to_string(d.get_time_scale1());
    out += separator;
    out += gen_text::time_unit(d.get_time_scale_base1());
    return 0;
}

int wait_line(const VIR_DelayControl& d, std::string& out, int mode, int indent, const char* separator) {
    gen::tabs(out, indent);
    out += "wait(";
    if (int r = delay_value(d, out, mode, indent, separator)) return r;
    out += ");\n";
    return 0;
}

}  // namespace

// #0 waits for the other processes of the moment, not for the next delta cycle: written as a
// literal, it is the usual way to order a process after them.
bool proc_gen::zero_delay(const VIR_DelayControl& d) {
    const VIR_Expression* value = d.get_delayval1();
    if (!value || value->get_kind() != VR_NUMBER_KIND) return false;
    std::string text;
    const_cast<VIR_Expression*>(value)->generate_cpp(text, VR_RVALUE_GEN, 0, gen::no_list());
    return text == "0";
}

int proc_gen::delay_time(const VIR_DelayControl& d, std::string& out, int mode, int indent) {
    out += "sc_time(";
    if (int r = delay_value(d, out, mode, indent, ", ")) return r;
    out += ")";
    return 0;
}

int proc_gen::delay_times(const VIR_DelayControl& d, std::vector<std::string>& times, int indent) {
    VIR_Expression* values[3] = {d.get_delayval1(), nullptr, nullptr};
    if (auto* d2 = vir_cast<VIR_Delay2>(&d)) values[1] = d2->get_delayval2();
    if (auto* d3 = vir_cast<VIR_Delay3>(&d)) values[2] = d3->get_delayval3();
    for (VIR_Expression* value : values) {
        if (!value) break;
        std::string time = "sc_time(";
        if (int r = delay_value(d, time, VR_RVALUE_GEN, indent, ", ", value)) return r;
        times.push_back(time + ")");
    }
    return 0;
}

int VIR2SystemC_DelayControl::generate_h(std::string&, int, int, VR_StringList&) { return 0; }
int VIR2SystemC_DelayControl::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) {
    return wait_line(*static_cast<VIR_DelayControl*>(this), out, mode, indent, ",");
}
int VIR2SystemC_Delay2::generate_h(std::string&, int, int, VR_StringList&) { return 0; }
int VIR2SystemC_Delay2::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) {
    return wait_line(*static_cast<VIR_DelayControl*>(this), out, mode, indent, ", ");
}
int VIR2SystemC_Delay3::generate_h(std::string&, int, int, VR_StringList&) { return 0; }
int VIR2SystemC_Delay3::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) {
    return wait_line(*static_cast<VIR_DelayControl*>(this), out, mode, indent, ", ");
}

// ---- Event controls ------------------------------------------------------------------------

namespace {

enum class Edge { none, pos, neg };

Edge edge_of(const VIR_EventControl& ec) {
    if (ec.get_kind() != VR_EDGE_EVENT_CONTROL_KIND) return Edge::none;
    return static_cast<const VIR_EdgeEventControl&>(ec).get_edge() == VR_POSEDGE_EDGE ? Edge::pos : Edge::neg;
}

const char* event_text(Generated g, Edge edge, bool item) {
    if (g == Generated::other) return "";
    const int k = g == Generated::port ? 1 : 0;
    switch (edge) {
    case Edge::pos: return item ? proc_text::posedge_item[k] : proc_text::posedge_event[k];
    case Edge::neg: return item ? proc_text::negedge_item[k] : proc_text::negedge_event[k];
    default: return proc_text::change_event[k];
    }
}

// The temporary that carries the edges of a multi-bit name: those of its bit 0.
std::string bit0_temporary(VIR_EventControl& ec, VIR_IdExpression* name, int indent) {
    int r = 0;
    std::string value = proc_gen::text_of(name, VR_RVALUE_GEN, indent, &r);
    return proc_gen::edge_temporary(gen::module_of(ec.get_module_ptr()), name, "0", "((" + value + ") & 1) != 0",
                                    indent, true);
}

bool multi_bit_name(VIR* e) {
    return proc_gen::is_plain_name(e) && proc_gen::multi_bit(proc_gen::declaration_of(e));
}

bool waits_for_named_event(const VIR_Declaration* decl) {
    auto* v = vir_cast<VIR_VariableDeclaration>(decl);
    return v && v->get_var_type() == VR_EVENT_VARIABLE;
}

// The event a body waits on (or an or-combination joins): the source and its event text.
// Writes the refusal instead when the expression names no event.
int wait_event(VIR_EventControl& ec, std::string& out, int indent) {
    const Edge edge = edge_of(ec);
    VIR_Expression* e = ec.get_ev_exp();
    if (ec.get_is_wildcard() || !e) {
        gen::refuse(out, proc_text::wildcard_in_body);
        return 0;
    }
    auto* name = vir_cast<VIR_IdExpression>(e);
    VIR_Declaration* decl = proc_gen::declaration_of(e);
    if (proc_gen::is_plain_name(e) && gen::local_variable(decl) && proc_gen::generated_as(decl) == Generated::other &&
        !waits_for_named_event(decl)) {
        gen::refuse(out, format_msg(proc_text::local_without_event, gen::reference_path(name)).c_str());
        return 0;
    }
    if (proc_gen::is_plain_name(e)) {
        if (edge != Edge::none && multi_bit_name(e)) {
            out += bit0_temporary(ec, name, indent);
            out += event_text(Generated::signal, edge, false);
            return 0;
        }
        out += gen::reference_path(name);
        out += event_text(proc_gen::generated_as(decl), edge, false);
        return 0;
    }
    auto* select = vir_cast<VIR_IdIndexed>(e);
    if (select && select->get_is_memory_select()) {
        out += gen::written_name(select);
        out += '[';
        if (select->get_indx())
            if (int r = select->get_indx()->generate_cpp(out, VR_RVALUE_GEN, indent, gen::no_list())) return r;
        out += ']';
        out += event_text(proc_gen::generated_as(decl), edge, false);
        return 0;
    }
    if (name && edge == Edge::none && e->get_kind() != VR_CONCATENATION_KIND) {
        // A change of any bit is a change of the vector.
        out += gen::written_name(name);
        out += event_text(proc_gen::generated_as(decl), edge, false);
        return 0;
    }
    gen::refuse(out, proc_text::not_an_event);
    return 0;
}

// The sensitivity item of an edge control (" << clk.pos()"), once per list.
int edge_item(VIR_EventControl& ec, std::string& out, int indent, VR_StringList& list) {
    const Edge edge = edge_of(ec);
    VIR_Expression* e = ec.get_ev_exp();
    auto* name = vir_cast<VIR_IdExpression>(e);
    VIR_Declaration* decl = proc_gen::declaration_of(e);
    auto* select = vir_cast<VIR_IdIndexed>(e);
    std::string item;
    if (proc_gen::is_plain_name(e)) {
        if (multi_bit_name(e))
            item = bit0_temporary(ec, name, indent) + event_text(Generated::signal, edge, true);
        else
            item = gen::reference_path(name) + std::string(event_text(proc_gen::generated_as(decl), edge, true));
    } else if (select && select->get_is_memory_select()) {
        int r = 0;
        std::string index = proc_gen::text_of(select->get_indx(), VR_RVALUE_GEN, indent, &r);
        if (r) return r;
        item = gen::written_name(select) + ("[" + index + "]") + event_text(proc_gen::generated_as(decl), edge, true);
    } else if (select) {
        int r = 0;
        std::string index = proc_gen::text_of(select->get_indx(), VR_RVALUE_GEN, indent, &r);
        if (r) return r;
        std::string bit = proc_gen::text_of(select, VR_RVALUE_GEN, indent, &r);
        if (r) return r;
        std::string temp =
            proc_gen::edge_temporary(gen::module_of(ec.get_module_ptr()), select, index, bit, indent, false);
        Generated g = proc_gen::generated_as(decl) == Generated::other ? Generated::other : Generated::signal;
        item = temp + event_text(g, edge, true);
    } else {
        gen::refuse(out, proc_text::not_a_single_bit);
        return 0;
    }
    if (list.find(item)) return 0;
    out += " << ";
    out += item;
    list.push_back(item);
    return 0;
}

int event_control_h(VIR_EventControl& ec, std::string& out, int mode, int indent, VR_StringList& list) {
    VIR_Expression* e = ec.get_ev_exp();
    switch (mode) {
    case VR_ANALYSIS_GEN:
        return e ? e->generate_h(out, mode, indent, gen::no_list()) : 0;
    case VR_SENSITIVITY_GEN:
        if (!e) return 0;
        if (edge_of(ec) != Edge::none) return edge_item(ec, out, indent, list);
        return e->generate_h(out, mode, indent, list);
    case VR_CTOR_GEN:
        // A wait on an edge of a multi-bit name needs its temporary before the class is done.
        if (edge_of(ec) != Edge::none && multi_bit_name(e)) bit0_temporary(ec, static_cast<VIR_IdExpression*>(e), indent);
        return 0;
    default:
        return 0;
    }
}

// The value type of a select of a two-valued vector whose width is known when translating, in
// which a wait for it can keep its value; empty for anything else.
std::string kept_select_type(VIR_EventControl& ec) {
    VIR_Expression* e = ec.get_ev_exp();
    if (!e || ec.get_is_wildcard() || edge_of(ec) != Edge::none) return {};
    if (e->get_kind() != VR_ID_INDEXED_KIND && e->get_kind() != VR_ID_VECTORED_KIND) return {};
    if (auto* select = vir_cast<VIR_IdIndexed>(e); select && select->get_is_memory_select()) return {};
    VIR_Declaration* decl = proc_gen::declaration_of(e);
    if (!decl || decl->four_valued) return {};
    const gen::ExprType t = gen::type_of(e);
    if (t.is_real || t.width.bits <= 0) return {};
    if (t.width.bits == 1) return "bool";
    return gen::integer_type_name(t.width.text, t.width.bits > 64, false, false);
}

int event_control_cpp(VIR_EventControl& ec, std::string& out, int mode, int indent) {
    const bool statement = mode == VR_STATEMENT_GEN || mode == VR_QUEUED_WAIT_GEN;
    const std::string kept = statement ? kept_select_type(ec) : std::string();
    if (!kept.empty()) {
        // @(q[1]) waits for a change of the selected bits, not of any bit of the vector.
        int r = 0;
        const std::string value = kept + "(" + proc_gen::text_of(ec.get_ev_exp(), VR_RVALUE_GEN, indent, &r) + ")";
        if (r) return r;
        gen::tabs(out, indent);
        out += "{\n";
        gen::tabs(out, indent + 1);
        out += "const " + kept + " lumo_before = " + value + ";\n";
        gen::tabs(out, indent + 1);
        out += "do wait(";
        if (int w = wait_event(ec, out, indent)) return w;
        out += "); while (" + value + " == lumo_before);\n";
        gen::tabs(out, indent);
        out += "}\n";
        return 0;
    }
    if (statement) {
        gen::tabs(out, indent);
        out += "wait(";
    }
    const std::size_t before = out.size();
    if (int r = wait_event(ec, out, indent)) return r;
    if (out.find("#error", before) != std::string::npos) return 0;
    if (statement) out += ");\n";
    return 0;
}

}  // namespace

int VIR2SystemC_EventControl::generate_h(std::string& out, int mode, int indent, VR_StringList& strs) {
    return event_control_h(*static_cast<VIR_EventControl*>(this), out, mode, indent, strs);
}
int VIR2SystemC_EventControl::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) {
    return event_control_cpp(*static_cast<VIR_EventControl*>(this), out, mode, indent);
}
int VIR2SystemC_EdgeEventControl::generate_h(std::string& out, int mode, int indent, VR_StringList& strs) {
    return event_control_h(*static_cast<VIR_EventControl*>(this), out, mode, indent, strs);
}
int VIR2SystemC_EdgeEventControl::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) {
    return event_control_cpp(*static_cast<VIR_EventControl*>(this), out, mode, indent);
}

// ---- Or-combinations: both operands, joined by " | " in waits ------------------------------

int VIR2SystemC_OREventControl::generate_h(std::string& out, int mode, int indent, VR_StringList& strs) {
    if (mode != VR_ANALYSIS_GEN && mode != VR_SENSITIVITY_GEN && mode != VR_CTOR_GEN) return 0;
    // The sensitivity items of both operands share the caller's list, so each is listed once.
    for (VIR_EventControl* operand : {get_left(), get_right()})
        if (operand)
            if (int r = operand->generate_h(out, mode, indent, mode == VR_SENSITIVITY_GEN ? strs : gen::no_list()))
                return r;
    return 0;
}

int VIR2SystemC_OREventControl::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) {
    const bool statement = mode == VR_STATEMENT_GEN || mode == VR_QUEUED_WAIT_GEN;
    if (statement) {
        gen::tabs(out, indent);
        out += "wait(";
    }
    if (get_left())
        if (int r = get_left()->generate_cpp(out, VR_EVENT_OPERAND_GEN, indent, gen::no_list())) return r;
    out += " | ";
    if (get_right())
        if (int r = get_right()->generate_cpp(out, VR_EVENT_OPERAND_GEN, indent, gen::no_list())) return r;
    if (statement) out += ");\n";
    return 0;
}
