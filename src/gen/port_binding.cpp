// Port bindings of module and primitive instances, the member names of instances and the
// include keys of instantiated units.
#include "gen/port_binding.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "driver/ErrorLogger.h"
#include "gen/decl_types.h"
#include "gen/gen.h"
#include "gen/header_ports.h"
#include "gen/port_temps.h"
#include "gen/names.h"
#include "ir/cast.h"

namespace gen {

namespace {

const char* const not_connected = "LUMO_NOT_CONNECTED";
const char* const bind_suffix = "_bind";  // a connection of another type than its port
const char* const open_suffix = "_open";  // a port without connection
const char* const unknown_channel = "sc_signal<bool>";  // for a port without declaration
// Warning of a net bound to a port of another width (code port_width_code).
const char* const port_width_mismatch =
    "Port %s of instance %s is %s bits wide and its connection %s bits: the common low bits are connected.\n";
constexpr int port_width_code = 102;

// Type words by ValueType::Class and signedness.
struct TypeWords {
    const char* unsigned_word;
    const char* signed_word;
};
constexpr TypeWords type_words[] = {
    {"", ""},                          // none
    {"bool", "bool"},                  // boolean
    {"sc_logic", "sc_logic"},          // logic
    {"sc_uint<", "sc_int<"},           // narrow
    {"sc_biguint<", "sc_bigint<"},     // wide
    {"sc_lv<", "sc_lv<"},              // vector4
    {"int", "int"},                    // integer
    {"sc_dt::uint64", "sc_dt::uint64"},  // time
};

bool has_width(ValueType::Class c) {
    return c == ValueType::narrow || c == ValueType::wide || c == ValueType::vector4;
}

bool signed_source(const ValueType& t) { return t.is_signed || t.cls == ValueType::integer; }

const char* name_of(const VIR_Declaration* d) {
    return d && d->get_name() && d->get_name()->get_name() ? d->get_name()->get_name() : "";
}

VIR_ModuleDeclaration* module_at(VIRCodeGen_Block* module_ptr) { return module_of(module_ptr); }

// A plain name among the connections, and the declaration it names.
const VIR_IdExpression* plain_name(const VIR_Expression* e) {
    return e && e->get_kind() == VR_ID_EXPRESSION_KIND ? static_cast<const VIR_IdExpression*>(e) : nullptr;
}


// Declares a temporary signal among the module's temporaries.
void declare_temporary(VIR_ModuleDeclaration& m, const std::string& type, const std::string& name) {
    m.temp_signal_decls += "\n\t" + type + " " + name + ";";
    m.temp_signal_names.push_back(name);
}

// The signal handler reads source into the temporary target whenever source changes.
void copy_in_handler(VIR_ModuleDeclaration& m, const std::string& target, const std::string& value,
                     const std::string& source) {
    m.signal_handler_body += "\t\t" + target + " = " + value + ";\n";
    if (!m.signal_handler_inputs.find(source)) {
        m.signal_handler_inputs.push_back(source);
        m.signal_handler_sensitivity += " << " + source;
    }
}

// The nets of the selects and the parts of concatenations that a connection names.
void mark_four_valued_bits(VIR_Expression* connection) {
    if (auto* c = vir_cast<VIR_Concatenation>(connection)) {
        if (c->get_exps())
            for (VIR_Expression* part : *c->get_exps()) mark_four_valued_bits(part);
        return;
    }
    auto* ref = vir_cast<VIR_IdExpression>(connection);
    if (!ref || ref->get_next()) return;
    if (auto* decl = vir_cast<VIR_Declaration>(ref->get_declaration())) decl->four_valued = true;
}

// A net bound to a port of another width: Verilog connects the common low bits.
void warn_width(const BoundPort& port, const std::string& member, const std::string& width, const VIR_Expression* at) {
    if (!errStream || port.type.width.empty() || width.empty()) return;
    std::string text = port_width_mismatch;
    for (const std::string& part : {port.name, member, port.type.width, width}) {
        const std::size_t k = text.find("%s");
        if (k != std::string::npos) text.replace(k, 2, part);
    }
    errStream->Logg(Warning, port_width_code, at->get_line_number(), at->get_file_name(), text);
}

}  // namespace

bool is_not_connected(const VIR_Expression* e) {
    const VIR_IdExpression* id = plain_name(e);
    return id && id->get_id() && id->get_id()->get_name() && std::strcmp(id->get_id()->get_name(), not_connected) == 0;
}

bool is_not_connected_net(const VIR* decl) {
    auto* net = vir_cast<VIR_NetDeclaration>(decl);
    return net && net->get_name() && net->get_name()->get_name() &&
           std::strcmp(net->get_name()->get_name(), not_connected) == 0;
}

ValueType value_type_of(const VIR_Declaration* decl) {
    ValueType t;
    if (!decl) return t;
    VR_VariableType var = VR_NONE_VARIABLE;
    if (auto* s = vir_cast<VIR_SignalDeclaration>(decl)) {
        var = s->get_var_type();
        t.is_signed = s->get_is_signed();
    } else if (auto* n = vir_cast<VIR_NetDeclaration>(decl)) {
        t.is_signed = n->get_is_signed();
    } else if (auto* v = vir_cast<VIR_VariableDeclaration>(decl)) {
        var = v->get_var_type();
        t.is_signed = v->get_is_signed();
        if (decl->get_kind() == VR_REGISTER_DECLARATION_KIND && static_cast<const VIR_RegisterDeclaration*>(decl)->get_is_memory())
            return t;
    } else {
        return t;
    }
    if (var == VR_INTEGER_VARIABLE) {
        t.cls = ValueType::integer;
        t.width = "32";
        t.is_signed = true;
        return t;
    }
    if (var == VR_TIME_VARIABLE) {
        t.cls = ValueType::time;
        t.width = "64";
        t.is_signed = false;
        return t;
    }
    if ((var != VR_NONE_VARIABLE && var != VR_REG_VARIABLE) || decl->width_text.empty()) return t;
    t.width = decl->width_text;
    t.symbolic = decl->symbolic_width;
    if (decl->four_valued)
        t.cls = t.width == "1" ? ValueType::logic : ValueType::vector4;
    else if (t.width == "1")
        t.cls = ValueType::boolean;
    else
        t.cls = decl->wide ? ValueType::wide : ValueType::narrow;
    return t;
}

std::string type_text(const ValueType& t) {
    const TypeWords& w = type_words[t.cls];
    std::string text = t.is_signed ? w.signed_word : w.unsigned_word;
    if (has_width(t.cls)) text += t.width + ">";
    return text;
}

std::string convert(const std::string& value, const ValueType& from, const ValueType& to) {
    const std::string v = "(" + value + ")";
    switch (to.cls) {
    case ValueType::boolean:
        switch (from.cls) {
        case ValueType::boolean: return value;
        case ValueType::logic: return v + " == SC_LOGIC_1";
        case ValueType::wide: return v + "[0] == 1";
        case ValueType::vector4: return v + ".get_bit(0) == sc_dt::Log_1";
        default: return "(" + v + " & 1) != 0";
        }
    case ValueType::logic:
        if (from.cls == ValueType::logic) return value;
        if (from.cls == ValueType::vector4) return "sc_logic(" + v + ".get_bit(0))";
        return "sc_logic(" + convert(value, from, ValueType{ValueType::boolean, "1"}) + ")";
    case ValueType::none: return value;
    default: break;
    }
    const std::string type = type_text(to);
    const bool to_big = to.cls == ValueType::wide || to.cls == ValueType::vector4;
    switch (from.cls) {
    case ValueType::wide:
    case ValueType::vector4:
        if (to_big) return type + v;
        return type + "(" + v + (signed_source(from) ? ".to_int64())" : ".to_uint64())");
    case ValueType::logic: return type + "((sc_dt::uint64)(" + v + " == SC_LOGIC_1))";
    default: return type + (signed_source(from) ? "((sc_dt::int64)" : "((sc_dt::uint64)") + v + ")";
    }
}

int bind_port(std::string& out, VIR_Expression* connection, const BoundPort& port, const std::string& member,
              VIRCodeGen_Block* module_ptr, int indent, const std::string& label) {
    const int mode = port.output ? VR_OUTPUT_BIND_GEN : VR_INPUT_BIND_GEN;
    VIR_ModuleDeclaration* m = module_at(module_ptr);
    if (!connection) return 0;
    if (!m || !port.decl || port.type.cls == ValueType::none)
        return connection->generate_h(out, mode, indent, no_list());

    // An empty connection gets a signal of its own: a shared one would have to fit every
    // port's type, and two outputs on it would be two drivers.
    if (is_not_connected(connection)) {
        bind_open_port(out, port, member, module_ptr);
        return 0;
    }

    const VIR_IdExpression* name = plain_name(connection);
    // A part that covers its whole vector binds as the vector.
    auto* whole = vir_cast<VIR_IdVectored>(connection);
    if (whole && whole->get_is_full_range() && !whole->get_next() && !(whole->get_indexes() && whole->get_indexes()->size()))
        name = whole;
    const auto* decl = name ? vir_cast<VIR_Declaration>(name->get_declaration()) : nullptr;
    ValueType own = value_type_of(decl);
    // Widths that depend on parameters compare only in the C++ compiler: bound directly.
    const bool adapt = decl && own.cls != ValueType::none && !own.symbolic && !port.type.symbolic &&
                       type_text(own) != type_text(port.type);
    if (!own.symbolic && !port.type.symbolic && own.cls != ValueType::none && own.width != port.type.width)
        warn_width(port, label.empty() ? member : label, own.width, connection);
    if (!adapt) {
        BindingPort bound(port, member);  // temporaries of expressions take the port's type
        return connection->generate_h(out, mode, indent, no_list());
    }

    // A resolved inout port on a net of another width: a view of their common low bits, through
    // which the port drives them beside the net's other drivers and reads what those put there.
    // (An output narrower than its net drives the net's extra bits 0, as Icarus pads it.)
    const bool resolved_inout = (port.type.cls == ValueType::logic || port.type.cls == ValueType::vector4) &&
                                port.decl->get_port_type() == VR_INOUT_PORT;
    if (resolved_inout && decl->four_valued && own.width != port.type.width) {
        const long common = std::min(read_decimal(own.width), read_decimal(port.type.width));
        BindingPort bound(port, member);
        return bind_view(out, connection, member + "_" + cpp_name(port.name),
                         "lumo_drive_bits(" + cpp_name(decl->get_name()) + ", " + std::to_string(common - 1) + ", 0, value);",
                         indent);
    }

    // Another type than the port's: a temporary of the port's type, copied in the direction
    // the port drives.
    const std::string own_name = cpp_name(decl->get_name());
    const std::string temp = member + "_" + cpp_name(port.name) + bind_suffix;
    declare_temporary(*m, port.channel, temp);
    if (port.output) {
        m->signal_handler_body += "\t\t" + own_name + " = " + convert(temp + ".read()", port.type, own) + ";\n";
        // The copy is a continuous one: shown at once, not left to the end of the time step.
        if (ordered_channel(*decl)) m->signal_handler_body += "\t\tlumo_commit(" + own_name + ");\n";
        m->signal_handler_sensitivity += " << " + temp;
        m->signal_handler_inputs.push_back(temp);
    } else {
        copy_in_handler(*m, temp, convert(own_name + ".read()", own, port.type), own_name);
    }
    out += temp;
    return 0;
}

void bind_open_port(std::string& out, const BoundPort& port, const std::string& member, VIRCodeGen_Block* module_ptr) {
    const std::string name = member + "_" + cpp_name(port.name) + open_suffix;
    if (VIR_ModuleDeclaration* m = module_at(module_ptr))
        declare_temporary(*m, port.channel.empty() ? unknown_channel : port.channel, name);
    out += name;
}

void analyse_connection(VIR_Expression* connection, const VIR_SignalDeclaration* port, bool output, int indent) {
    if (!connection) return;
    std::string scratch;
    connection->generate_h(scratch, VR_ANALYSIS_GEN, indent, no_list());
    if (!output || !port || is_not_connected(connection)) return;
    const VR_VariableType var = port->get_var_type();
    const bool several = port->several_writers || var == VR_REG_VARIABLE || var == VR_INTEGER_VARIABLE ||
                         var == VR_TIME_VARIABLE;
    const bool commits = ordered_channel(*port);
    // Several processes write the port (or one further down): the signal keeps each one's bits.
    const bool shared = written_by_many(*port);
    if (!port->four_valued && !several && !commits && !shared) return;
    // Bits of nets that a resolved port drives are bits of resolved nets.
    if (port->four_valued) mark_four_valued_bits(connection);
    if (const VIR_IdExpression* name = plain_name(connection))
        if (auto* decl = vir_cast<VIR_Declaration>(name->get_declaration())) {
            if (port->four_valued) decl->four_valued = true;
            if (several || shared) decl->several_writers = true;
            if (commits) decl->port_commits = true;
            if (shared) decl->many_writers = true;
        }
}

VIR_SignalDeclaration* port_declaration(VIR_Declaration* entry) {
    if (auto* decl = vir_cast<VIR_SignalDeclaration>(entry)) return decl;
    if (const VIR_ModuleDeclaration::HeaderPort* port = header_port(entry)) return port->decl;
    // A primitive's port names its direction declaration.
    auto* port = vir_cast<VIR_PortDeclaration>(entry);
    auto* ref = port ? vir_cast<VIR_IdExpression>(port->get_port_exp()) : nullptr;
    return ref ? vir_cast<VIR_SignalDeclaration>(ref->get_declaration()) : nullptr;
}

std::string port_name(VIR_Declaration* entry) {
    if (const VIR_ModuleDeclaration::HeaderPort* port = header_port(entry)) return port->name;
    if (VIR_SignalDeclaration* decl = port_declaration(entry)) return name_of(decl);
    return name_of(entry);
}

void reserve_member_name(VIRCodeGen_Block* module_ptr, const std::string& name) {
    if (VIR_ModuleDeclaration* m = module_at(module_ptr)) m->member_names.insert(name);
}

std::string unique_member_name(VIRCodeGen_Block* module_ptr, const std::string& wanted) {
    VIR_ModuleDeclaration* m = module_at(module_ptr);
    if (!m) return wanted;
    std::string name = wanted;
    for (int k = 2; !m->member_names.insert(name).second; ++k) name = wanted + "_" + std::to_string(k);
    return name;
}

std::string upper_case(const std::string& name) {
    std::string upper = name;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return upper;
}

namespace {

std::string folder_of(const VIR* unit) {
    if (auto* m = vir_cast<VIR_ModuleDeclaration>(unit)) return m->get_file_path();
    if (auto* u = vir_cast<VIR_UDPDeclaration>(unit)) return u->get_file_path();
    return "";
}

// The folder to of a unit, seen from the folder from: "" when they are the same, else a path
// ending in '/'. Characters that cannot stand in an include line are replaced.
std::string relative_folder(const std::string& from, const std::string& to) {
    namespace fs = std::filesystem;
    if (from == to) return "";
    std::error_code ec;
    auto absolute = [&](const std::string& folder) {
        return fs::absolute(fs::path(folder.empty() ? "." : folder) / ".", ec).lexically_normal();
    };
    fs::path a = absolute(from), b = absolute(to);
    if (ec) return "";
    std::string rel = b.lexically_relative(a).generic_string();
    if (rel.empty() || rel == "." || rel == "./") return "";
    for (char& c : rel)
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < ' ') c = '_';
    if (rel.back() != '/') rel += '/';
    return rel;
}

}  // namespace

void request_include(VIRCodeGen_Block* module_ptr, const VIR* unit) {
    VIR_ModuleDeclaration* m = module_at(module_ptr);
    if (!m || !unit) return;
    std::string key = relative_folder(m->get_file_path(), folder_of(unit)) + unit_file_stem(unit);
    if (m->include_keys.insert(key).second) m->include_list.push_back(key);
}

}  // namespace gen
