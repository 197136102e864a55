/*
 * Turns an expression on an instance port into a member signal of the enclosing module.
 * BindingPort publishes the port for the current thread, and the type helpers read it to choose
 * the temporary's channel and the width its value is written in. bind_value, bind_view and
 * bind_constant then pick a name, add a declaration and append a statement to the module's signal
 * handler text. Because these steps meet in shared state on the module declaration, a name has to
 * be taken before its declaration is written, and a BindingPort has to be alive during the bind
 * call if the port's type is to count.
 */
#include "gen/port_temps.h"

#include "gen/constant_signals.h"

#include <cstring>

#include "gen/decl_types.h"
#include "gen/gen.h"
#include "gen/expr_texts.h"
#include "gen/literals.h"
#include "gen/names.h"
#include "ir/cast.h"

namespace gen {

namespace {
// Of the connection this worker is binding.
thread_local const BoundPort* current_port = nullptr;
// Thread-local like the port pointer, so workers binding connections of different modules at once
// do not see each other's port or member.
thread_local std::string current_member;
}  // namespace

// Keeps the address of port, not a copy, so the BoundPort has to outlive this object; member is
// copied.
BindingPort::BindingPort(const BoundPort& port, const std::string& member)
    : saved_port_(current_port), saved_member_(current_member) {
    current_port = &port;
    current_member = member;
}

// Puts back what the constructor found, so a binding nested in another resumes the outer port.
// This relies on scopes ending in reverse order of their creation.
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
        // Names made here go into both the set and the list. Equal sizes therefore mean that the
        // list holds nothing extra, and searching it is skipped.
        return m.temp_signal_set.count(n) || (m.temp_signal_names.size() != m.temp_signal_set.size() && m.temp_signal_names.find(n));
    };
    while (taken(name)) name += suffix;
    // Insert into both containers together: adding to one alone would break the size comparison
    // above.
    m.temp_signal_set.insert(name);
    m.temp_signal_names.push_back(name);
    return name;
}

// name may carry a brace initialiser after the identifier, as bind_view and bind_constant pass it;
// the text is copied unchanged in front of the semicolon.
void add_temporary(VIR_ModuleDeclaration& m, const std::string& type, const std::string& name) {
    m.temp_signal_decls += "\n\t" + type + " " + name + ";";
}

// The set is tried first, so a repeated item ends here. An item already among the inputs is
// recorded in the set but not written to the sensitivity text a second time.
void handler_reads(VIR_ModuleDeclaration& m, const std::string& item) {
    if (!m.signal_handler_items.insert(item).second || m.signal_handler_inputs.find(item)) return;
    m.signal_handler_inputs.push_back(item);
    m.signal_handler_sensitivity += " << " + item;
}

// The channel of the bound port wins whatever four says, since the temporary has to match the
// port's type. Without one, four and the width decide: a four-valued width of 8 gives
// sc_signal_rv<8>.
std::string temporary_channel(const ExprType& t, bool four) {
    if (const BoundPort* p = BindingPort::port())
        if (!p->channel.empty()) return p->channel;
    // An unknown width counts as one bit. The conditional yields a temporary string, which the
    // const reference keeps alive until the function returns.
    const std::string& w = t.width.known() ? t.width.text : std::string("1");
    if (four) return w == "1" ? "sc_signal_resolved" : "sc_signal_rv<" + w + ">";
    if (w == "1") return "sc_signal<bool>";
    return "sc_signal<" + integer_type(w, t.width.bits > 64, t.width.bits == 0, false) + ">";
}

// The C++ type of a port's value type.
CppType cpp_type_of_value(const ValueType& t) {
    // Only the two integer classes use this width; the others are fixed by their kind, and a class
    // not listed gives an empty CppType.
    const BitWidth w = BitWidth::symbolic(t.width);
    switch (t.cls) {
    case ValueType::boolean:
        return CppType::of(CppKind::boolean);
    case ValueType::logic:
        return CppType::of(CppKind::logic);
    case ValueType::vector4:
        return CppType::of(CppKind::lv);
    case ValueType::integer:
        return CppType::of(CppKind::int32);
    case ValueType::narrow:
    case ValueType::wide:
        return integer_cpp_type(w, t.is_signed);
    default:
        return {};
    }
}

// The temporary that a value bound to an input port is written into: of the port's type, else
// an unsigned vector of the value's width (temporary_channel).
AssignTarget bound_target(const ExprType& own) {
    // A port without a value class or width text says nothing about the size, so the value's own
    // width is used further down.
    if (const BoundPort* p = BindingPort::port())
        if (p->type.cls != ValueType::none && !p->type.width.empty()) {
            // Taking the port's width rather than the expression's makes the assigned value fit
            // the port when the two differ.
            AssignTarget t{BitWidth::symbolic(p->type.width), false};
            t.cpp = cpp_type_of_value(p->type);
            if (p->type.symbolic) {
                // The width in the terms of the instantiating module: that of the channel's type
                // (sc_signal<lumo_uint<(6)> >).
                const std::size_t open = p->channel.find("int<"), close = p->channel.rfind("> >");
                // In sc_signal<lumo_uint<(6)> >, "int<" starts at 16 and the last "> >" at 23, so
                // the three characters from 20, "(6)", are the width. A channel without that
                // pattern, such as sc_signal_rv, leaves the width unknown, and the C++ type is
                // then dropped.
                t.cpp.width = open != std::string::npos && close != std::string::npos && close > open + 4
                                  ? BitWidth::symbolic(p->channel.substr(open + 4, close - open - 4))
                                  : BitWidth{};
                if (!t.cpp.width.known()) t.cpp = CppType{};
            }
            t.own_width = true;
            return t;
        }
    // No usable port: a real value, or one of unknown width, keeps the default C++ type, and one
    // bit becomes a bool.
    AssignTarget t{own.width, own.is_real};
    if (!own.is_real && own.width.known())
        t.cpp = own.width.bits == 1 ? CppType::of(CppKind::boolean) : integer_cpp_type(own.width, false);
    return t;
}

// False when no port is being bound, so a gate terminal is treated as two-valued by bind_value.
bool bound_four_valued() {
    const BoundPort* p = BindingPort::port();
    return p && (p->type.cls == ValueType::logic || p->type.cls == ValueType::vector4);
}

// A null expression, or one outside a module, appends nothing and still returns 0. A failing
// sensitivity pass returns its code before a name is taken or a declaration added.
int bind_value(std::string& out, VIR_Expression* e, const std::string& wanted, int indent) {
    VIR_ModuleDeclaration* m = e ? module_of(e->get_module_ptr()) : nullptr;
    if (!m) return 0;
    // What the value reads wakes the handler; each signal once.
    std::string items;
    VR_StringList read;
    // This pass is run for the list of signals it fills in; the text it writes to items is
    // discarded.
    if (int r = e->generate_h(items, VR_SENSITIVITY_GEN, indent, read)) return r;
    for (const std::string& item : read) handler_reads(*m, item);
    const ExprType own = type_of(e);
    const bool four = bound_four_valued();
    const std::string name = unique_temporary(*m, wanted, e->get_line_number());
    add_temporary(*m, temporary_channel(own, four), name);
    const AssignTarget target = bound_target(own);
    std::string value;
    FourValuedTarget hint(four ? target.width.text : std::string());
    // Written against the port's target, so the handler's assignment carries whatever conversion
    // the port's type needs.
    write_assigned_value(value, e, target, four ? VR_RVALUE_4V_GEN : VR_RVALUE_GEN, 2, no_list());
    m->signal_handler_body += "\t\t" + name + " = " + value + ";\n";
    out += name;
    return 0;
}

// Unlike bind_value, this works in both directions: the handler passes the resolved bits in
// through take, and the lambda carries the port's value out to the nets.
int bind_view(std::string& out, VIR_Expression* e, const std::string& wanted, const std::string& drive, int indent) {
    VIR_ModuleDeclaration* m = e ? module_of(e->get_module_ptr()) : nullptr;
    if (!m) return 0;
    std::string items;
    VR_StringList read;
    if (int r = e->generate_h(items, VR_SENSITIVITY_GEN, indent, read)) return r;
    for (const std::string& item : read) handler_reads(*m, item);
    const ExprType own = type_of(e);
    const std::string name = unique_temporary(*m, wanted, e->get_line_number());
    const std::string channel = temporary_channel(own, true);
    // For a view named sel on sc_signal_rv<4>, this declares lumo_net_view<sc_signal_rv<4> >
    // sel{"sel", [this](const auto& value) { ... }}. The statements in drive therefore have to
    // call the driven value "value", and can reach module members through this.
    add_temporary(*m, "lumo_net_view<" + channel + " >",
                  name + "{\"" + name + "\", [this](const auto& value) { " + drive + " }}");
    std::string value;
    {
        // Sized by the expression's own width, not the port's, because the view stands for exactly
        // the selected bits.
        FourValuedTarget hint(own.width.text);
        e->generate_cpp(value, VR_RVALUE_4V_GEN, 2, no_list());
    }
    m->signal_handler_body += "\t\t" + name + ".take(" + value + ");\n";
    use_runtime(m, runtime_nets);
    out += name;
    return 0;
}

namespace {

std::string digits_of(const VIR_Number& n) {
    std::string d = n.get_digits() ? n.get_digits() : "";
    // '?' cannot stand in a C++ name. Turning it into a letter keeps 1?0 readable as 1q0. Missing
    // digits give an empty string.
    for (char& c : d)
        if (c == '?') c = 'q';
    return d;
}

// The piece an operand gives to the name of its operator's temporary.
std::string operand_piece(const VIR_Expression* e, int indent) {
    // A null operand falls through to "exp_". Nested operators give a fixed word instead of being
    // expanded, which keeps names short; different expressions can then share one, and
    // unique_temporary separates them.
    switch (e ? e->get_kind() : VR_NO_KIND) {
    case VR_ID_EXPRESSION_KIND:
    case VR_ID_INDEXED_KIND:
    case VR_ID_VECTORED_KIND:
        return written_name(static_cast<const VIR_IdExpression*>(e));
    case VR_NUMBER_KIND: {
        std::string w;
        // The width comes from the literal's own width pass, which is not const, hence the cast. A
        // four-bit 1010 gives "B_4_1010_".
        const_cast<VIR_Expression*>(e)->generate_h(w, VR_WIDTH_GEN, indent, no_list());
        return "B_" + w + "_" + digits_of(*static_cast<const VIR_Number*>(e)) + "_";
    }
    case VR_BINARY_EXPRESSION_KIND: return "bin_exp_";
    case VR_UNARY_EXPRESSION_KIND: return "un_exp_";
    case VR_TRINARY_EXPRESSION_KIND: return "trinary_exp_";
    case VR_CONCATENATION_KIND: return "concat_";
    case VR_FUNCTION_CALL_KIND: return "call_";
    default: return "exp_";
    }
}

// A channel's type in a name: sc_signal<sc_uint<8> > gives uint8, sc_signal_rv<4> rv4.
std::string channel_tag(const std::string& channel) {
    std::string tag = channel;
    // Longer words come first: removing "sc_signal" before "sc_signal_" would leave "_rv4" instead
    // of "rv4", and removing "sc_" first would leave "signal" behind.
    for (const char* word : {"sc_signal_", "sc_signal", "sc_dt::", "sc_", "lumo_"}) {
        for (std::size_t at = tag.find(word); at != std::string::npos; at = tag.find(word)) tag.erase(at, std::strlen(word));
    }
    std::string kept;
    for (char c : tag)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') kept += c;
    return kept;
}

}  // namespace

std::string temporary_name(const VIR_Expression* e, int indent) {
    switch (e ? e->get_kind() : VR_NO_KIND) {
    case VR_BINARY_EXPRESSION_KIND: {
        auto* b = static_cast<const VIR_BinaryExpression*>(e);
        const gen_text::BinaryOperator& op = gen_text::binary_operator(b->get_binary_operator());
        return operand_piece(b->get_left(), indent) + operand_piece(b->get_right(), indent) + op.bound_name;
    }
    case VR_UNARY_EXPRESSION_KIND: {
        auto* u = static_cast<const VIR_UnaryExpression*>(e);
        const gen_text::UnaryOperator& op = gen_text::unary_operator(u->get_unary_operator());
        return operand_piece(u->get_operand(), indent) + (op.name_part ? op.name_part : "_un_exp");
    }
    case VR_TRINARY_EXPRESSION_KIND: {
        auto* c = static_cast<const VIR_TrinaryExpression*>(e);
        // Adds an underscore only where the piece does not already end in one: s ? a + b : c gives
        // "if_s_then_bin_exp_else_c".
        auto piece = [&](const VIR_Expression* x, bool separated) {
            std::string p = operand_piece(x, indent);
            return separated && p.back() != '_' ? p + "_" : p;
        };
        return "if_" + piece(c->get_if_exp(), true) + "then_" + piece(c->get_then_exp(), true) + "else_" +
               piece(c->get_else_exp(), false);
    }
    case VR_FUNCTION_CALL_KIND: {
        auto* f = static_cast<const VIR_FunctionCall*>(e);
        // A callee that is not a plain named identifier gives just "_call".
        auto* name = vir_cast<VIR_IdExpression>(f->get_func());
        return (name && name->get_id() && name->get_id()->get_name() ? std::string(name->get_id()->get_name()) : "") +
               "_call";
    }
    default:
        return operand_piece(e, indent);
    }
}

// Constants are shared rather than made unique: the same literal on the same channel type gets the
// same name, and later uses bind to the signal declared the first time.
int bind_constant(std::string& out, VIR_Number& n, int mode, int indent) {
    if (mode == VR_OUTPUT_BIND_GEN) {
        // The error goes into the generated text and the call returns 0, so generation carries on
        // and the mistake shows when the output is compiled.
        out += "\n#error Ouput port can not be bound to a digit value...";
        return 0;
    }
    VIR_ModuleDeclaration* m = module_of(n.get_module_ptr());
    if (!m) return 0;
    std::string scratch;
    // Runs before has_x and has_z are read below; its text is discarded.
    n.generate_h(scratch, VR_XZ_SCAN_GEN, indent, no_list());
    const ExprType own = type_of(&n);
    // With a port, the port's type alone decides. Without one, a z digit makes the signal
    // four-valued, but an x digit does not.
    const bool four = bound_four_valued() || (!BindingPort::port() && n.has_z);
    const std::string channel = temporary_channel(own, four);
    // Named by the literal (base, sign, digits, width) and by the port's type.
    static const char* const bases[] = {"DECIMAL_", "BINARY_", "OCTAL_", "HEX_"};
    const std::string digits = digits_of(n);
    std::string name;
    if (channel == "sc_signal<bool>" && (digits == "0" || digits == "1") && !n.has_x && !n.has_z)
        name = digits == "0" ? "ZERO_SUPPLY" : "ONE_SUPPLY";
    else
        name = file_safe(std::string(bases[n.get_base() >= 0 && n.get_base() < 4 ? n.get_base() : 0]) +
                         (n.get_sign() == VR_MINUS_UB ? "m" : "") + digits + "_" + own.width.text +
                         (n.get_is_signed() ? "s" : "") + "_" + channel_tag(channel));
    // Appended before the duplicate check, so a repeated constant still binds although nothing new
    // is declared.
    out += name;
    if (!m->temp_signal_set.insert(name).second) return 0;
    m->temp_signal_names.push_back(name);
    // A two-valued port holds x and z as 0.
    std::string value;
    const AssignTarget target = bound_target(own);
    FourValuedTarget hint(four ? target.width.text : std::string());
    write_assigned_value(value, &n, target, four ? VR_RVALUE_4V_GEN : VR_RVALUE_GEN, 2, no_list());
    // The value from the start: processes that run at time 0 read it before the handler runs.
    add_temporary(*m, channel, name + "{\"" + name + "\", " + value + "}");
    // A literal reads no signal, so unlike bind_value nothing is added to the handler's
    // sensitivity.
    m->signal_handler_body += "\t\t" + name + " = " + value + ";\n";
    return 0;
}

}  // namespace gen
