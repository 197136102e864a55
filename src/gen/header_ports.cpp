// Module header ports written as expressions (.q(y), b[3:0], .a({b, c})): the port the outside
// binds, the channels of the names inside, and the copies between them.
#include "gen/header_ports.h"

#include <unordered_set>
#include <vector>

#include "gen/decl_types.h"
#include "gen/expr_types.h"
#include "gen/gen.h"
#include "gen/names.h"
#include "gen/port_binding.h"
#include "gen/port_temps.h"
#include "ir/cast.h"

namespace gen {

namespace {

using HeaderPort = VIR_ModuleDeclaration::HeaderPort;

namespace port_text {
const char* const refused_expression = "Port %s is a concatenation or a select of declared ports and is not converted!";
const char* const refused_twice = "Port %s names a port that another port of the header names and is not converted!";
// The channel of a name inside that the class binds itself; generated names end so.
const char* const channel_suffix = "_port_exp";
// An outside name that a name inside the module already has takes this suffix.
const char* const outside_suffix = "_port";
const char* const unnamed = "port";
}  // namespace port_text

std::string text_of(const VIR_Identifier* id) { return id && id->get_name() ? id->get_name() : std::string(); }

std::string with_name(const char* format, const std::string& name) {
    std::string text = format;
    text.replace(text.find("%s"), 2, name);
    return text;
}

// The leaves of a port expression: its concatenations flattened. A replication by a count of
// parameters is a leaf of its own, which no copy reaches.
void leaves_of(VIR_Expression* e, std::vector<VIR_Expression*>& leaves) {
    auto* cat = vir_cast<VIR_Concatenation>(e);
    if (cat && !cat->get_replicator()) {
        if (cat->get_exps())
            for (VIR_Expression* part : *cat->get_exps()) leaves_of(part, leaves);
        return;
    }
    leaves.push_back(e);
}

bool constant(const VIR_Expression* e) { return e && e->get_is_const(); }

// The direction declaration of a leaf that the copies can reach: a name of bits, a bit of it at
// a constant index or a part of it between constant bounds (no memory word, no dotted name).
VIR_SignalDeclaration* leaf_declaration(VIR_Expression* e) {
    auto* ref = vir_cast<VIR_IdExpression>(e);
    if (!ref || ref->get_next()) return nullptr;
    auto* decl = vir_cast<VIR_SignalDeclaration>(ref->get_declaration());
    if (!decl) return nullptr;
    if (auto* bit = vir_cast<VIR_IdIndexed>(e)) {
        if (bit->get_is_memory_select() || !bit->get_indexes() || bit->get_indexes()->size() != 1 ||
            !constant(bit->get_indx()))
            return nullptr;
    } else if (auto* part = vir_cast<VIR_IdVectored>(e)) {
        if ((part->get_indexes() && part->get_indexes()->size() > 0) || !constant(part->get_msb()) ||
            !constant(part->get_lsb()))
            return nullptr;
    } else if (e->get_kind() != VR_ID_EXPRESSION_KIND) {
        return nullptr;
    }
    const VR_VariableType var = decl->get_var_type();
    return var == VR_NONE_VARIABLE || var == VR_REG_VARIABLE ? decl : nullptr;
}

// The Verilog names that members of the class take: ports, parameters, declarations and
// instances. An outside name must differ from them.
std::unordered_set<std::string> names_inside(VIR_ModuleDeclaration& m) {
    std::unordered_set<std::string> names;
    auto add = [&names](const VIR_Identifier* id) {
        if (id && id->get_name()) names.insert(id->get_name());
    };
    if (m.get_list_of_ports())
        for (VIR_Declaration* d : *m.get_list_of_ports())
            if (d && d->get_kind() != VR_PORT_DECLARATION_KIND) add(d->get_name());
    if (m.get_list_of_parameters())
        for (VIR_Declaration* d : *m.get_list_of_parameters())
            if (d) add(d->get_name());
    if (m.get_other_items())
        for (VIR* item : *m.get_other_items()) {
            if (auto* d = vir_cast<VIR_Declaration>(item)) add(d->get_name());
            if (auto* inst = vir_cast<VIR_Instantiation>(item)) add(inst->get_label());
        }
    return names;
}

// The outside name of an entry written without a name (b[3:0]): made of its names.
std::string derived_name(VIR_Expression* e, std::size_t position) {
    std::vector<VIR_Expression*> leaves;
    leaves_of(e, leaves);
    std::string name;
    for (VIR_Expression* leaf : leaves) {
        auto* ref = vir_cast<VIR_IdExpression>(leaf);
        if (!ref || !ref->get_id() || !ref->get_id()->get_name()) continue;
        if (!name.empty()) name += "_";
        name += file_safe(text_of(ref->get_id()));
    }
    if (name.empty() || (name[0] >= '0' && name[0] <= '9') || name[0] == '_')
        name = std::string(port_text::unnamed) + "_" + std::to_string(position + 1);
    return name;
}

// A port of the expression's width, in the direction of its names, for the outside to bind.
VIR_SignalDeclaration* made_port(VIR_ModuleDeclaration& m, VIR_PortDeclaration& entry, const std::string& name,
                                 VR_PortType direction, const BitWidth& width) {
    auto* id = VIR_Identifier::get();
    id->set_name(name.c_str());
    Set_LineFileName(id, entry.get_line_number(), entry.get_file_name());
    id->set_module_ptr(&m);
    auto* d = VIR_SignalDeclaration::get();
    Set_LineFileName(d, entry.get_line_number(), entry.get_file_name());
    d->set_name(id);
    d->set_port_type(direction);
    d->set_var_type(VR_NONE_VARIABLE);
    d->set_module_ptr(&m);
    d->set_parent_block(&m);
    d->width_text = width.text;
    d->symbolic_width = width.bits == 0;
    d->wide = width.bits > 64;
    return d;
}

void release_made(HeaderPort& port) {
    if (port.made && port.decl) VIRBase::release(port.decl);
    port.decl = nullptr;
    port.made = false;
}

}  // namespace

void prepare_header_ports(VIR_ModuleDeclaration& m, int indent) {
    if (m.header_ports_ready) return;
    m.header_ports_ready = true;
    VIR_List<VIR_Declaration>* ports = m.get_list_of_ports();
    if (!ports) return;

    // The direction declarations among the items: what a port written as an expression reaches.
    std::unordered_set<const VIR*> items;
    if (m.get_other_items())
        for (VIR* item : *m.get_other_items())
            if (item && item->get_kind() == VR_SIGNAL_DECLARATION_KIND) items.insert(item);

    std::unordered_set<std::string> taken;
    bool names_known = false;
    auto outside_name = [&](const std::string& wanted) {
        if (!names_known) taken = names_inside(m);
        names_known = true;
        std::string name = wanted;
        if (taken.count(name)) {
            name = wanted + port_text::outside_suffix;
            for (int k = 2; taken.count(name); ++k) name = wanted + port_text::outside_suffix + "_" + std::to_string(k);
        }
        taken.insert(name);
        return name;
    };

    // A port named otherwise outside (.q(y)) is the port inside under a second name.
    std::unordered_set<const VIR*> renamed;
    struct Copy {
        VIR_PortDeclaration* entry;
        std::vector<VIR_SignalDeclaration*> names;
        bool input;
    };
    std::vector<Copy> copies;
    for (std::size_t k = 0; k < ports->size(); ++k) {
        auto* entry = vir_cast<VIR_PortDeclaration>((*ports)[k]);
        VIR_Expression* e = entry ? entry->get_port_exp() : nullptr;
        if (!e) continue;
        HeaderPort port;
        port.name = outside_name(entry->get_name() ? text_of(entry->get_name()) : derived_name(e, k));
        if (e->get_kind() == VR_ID_EXPRESSION_KIND) {
            auto* ref = static_cast<VIR_IdExpression*>(e);
            VIR_SignalDeclaration* decl = ref->get_next() ? nullptr : vir_cast<VIR_SignalDeclaration>(ref->get_declaration());
            if (decl && (renamed.count(decl) || !items.count(decl)))
                port.refused_twice = true;
            else if (decl)
                renamed.insert(decl);
            port.decl = port.refused_twice ? nullptr : decl;
            m.header_ports[entry] = port;
            continue;
        }
        // A select or a concatenation: names of one direction, input or output.
        std::vector<VIR_Expression*> leaves;
        leaves_of(e, leaves);
        Copy copy{entry, {}, false};
        bool fits = !leaves.empty();
        VR_PortType direction = VR_INPUT_PORT;
        for (std::size_t i = 0; fits && i < leaves.size(); ++i) {
            VIR_SignalDeclaration* decl = leaf_declaration(leaves[i]);
            fits = decl && (decl->get_port_type() == VR_INPUT_PORT || decl->get_port_type() == VR_OUTPUT_PORT) &&
                   (i == 0 || decl->get_port_type() == direction);
            if (!fits) break;
            direction = decl->get_port_type();
            copy.names.push_back(decl);
            std::string scratch;  // the width attributes of the name
            decl->generate_h(scratch, VR_ARG_TYPE_GEN, indent, no_list());
        }
        const BitWidth width = fits ? type_of(e).width : BitWidth();
        if (fits && width.known()) {
            copy.input = direction == VR_INPUT_PORT;
            port.decl = made_port(m, *entry, port.name, direction, width);
            port.made = true;
            copies.push_back(copy);
        }
        m.header_ports[entry] = port;
    }

    // The copies of an input write its names: each must be a declaration among the items that
    // nothing else binds.
    for (const Copy& copy : copies) {
        HeaderPort& port = m.header_ports[copy.entry];
        bool fits = true;
        for (VIR_SignalDeclaration* decl : copy.names) fits = fits && (!copy.input || (items.count(decl) && !renamed.count(decl)));
        if (!fits) {
            release_made(port);
            continue;
        }
        // The names that no port binds get channels of the class.
        for (VIR_SignalDeclaration* decl : copy.names)
            if (items.count(decl) && !renamed.count(decl)) m.inner_ports.insert(decl);
    }
}

const VIR_ModuleDeclaration::HeaderPort* header_port(const VIR_Declaration* entry) {
    if (!entry || entry->get_kind() != VR_PORT_DECLARATION_KIND) return nullptr;
    VIR_ModuleDeclaration* m = module_of(entry->get_module_ptr());
    if (!m) return nullptr;
    auto found = m->header_ports.find(entry);
    return found == m->header_ports.end() ? nullptr : &found->second;
}

bool binds_by_name(const VIR_ModuleDeclaration& m) {
    if (!m.get_list_of_ports()) return false;
    for (VIR_Declaration* entry : *m.get_list_of_ports())
        if (entry && entry->get_kind() == VR_PORT_DECLARATION_KIND) return true;
    return false;
}

bool bound_inside(const VIR_SignalDeclaration& decl) {
    VIR_ModuleDeclaration* m = module_of(decl.get_module_ptr());
    return m && m->inner_ports.count(&decl) != 0;
}

VR_PortType member_direction(const VIR_SignalDeclaration& decl) {
    return decl.get_port_type() == VR_INPUT_PORT && bound_inside(decl) ? VR_INOUT_PORT : decl.get_port_type();
}

void bind_inside(VIR_SignalDeclaration& decl) {
    VIR_ModuleDeclaration* m = module_of(decl.get_module_ptr());
    if (!m) return;
    const std::string name = cpp_name(decl.get_name());
    const std::string channel = unique_temporary(*m, name + port_text::channel_suffix, decl.get_line_number());
    add_temporary(*m, port_channel_type(decl, decl.get_var_type(), decl.get_is_signed()), channel);
    m->constructor_assignments += "\t\t" + name + "(" + channel + ");\n";
}

int write_header_port(std::string& out, VIR_PortDeclaration& entry, int indent) {
    const HeaderPort* port = header_port(&entry);
    if (!port) return 0;
    if (!port->decl) {
        // The message names the port as Verilog does, not by the C++ name kept apart from names inside.
        const std::string name = entry.get_name() ? text_of(entry.get_name()) : port->name;
        refuse(out, with_name(port->refused_twice ? port_text::refused_twice : port_text::refused_expression, name)
                        .c_str());
        return 0;
    }
    if (port->made) return port->decl->generate_h(out, VR_DEFAULT_GEN, indent, no_list());
    // The port inside, declared among the internal signals, under its outside name too.
    VIR_SignalDeclaration& inside = *port->decl;
    std::string scratch;
    inside.generate_h(scratch, VR_ARG_TYPE_GEN, indent, no_list());
    const std::string type = port_type(inside, inside.get_port_type(), inside.get_var_type(), inside.get_is_signed());
    if (type.empty()) return 0;  // refused where it is declared
    tabs(out, indent);
    out += type + "&\t" + cpp_name(port->name, text_of(module_of(entry.get_module_ptr())->get_name())) + " = " +
           cpp_name(inside.get_name()) + ";\n";
    return 0;
}

int write_header_port_copies(VIR_ModuleDeclaration& m) {
    if (!m.get_list_of_ports()) return 0;
    for (VIR_Declaration* d : *m.get_list_of_ports()) {
        const HeaderPort* port = header_port(d);
        if (!port || !port->made) continue;
        VIR_Expression* e = static_cast<VIR_PortDeclaration*>(d)->get_port_exp();
        const VIR_SignalDeclaration& outside = *port->decl;
        const std::string name = cpp_name(outside.get_name());
        if (outside.get_port_type() == VR_INPUT_PORT) {
            // The port's bits into the names: through a value with bit access.
            const std::string type =
                integer_type_name(outside.width_text, outside.wide, outside.symbolic_width, false);
            std::string text;
            write_parts(e, type + "(" + name + ".read())", text, 2, m.temp_signal_names);
            m.signal_handler_body += text;
            handler_reads(m, name);
            continue;
        }
        // The names' bits into the port.
        VR_StringList read;
        std::string items;
        if (int r = e->generate_h(items, VR_SENSITIVITY_GEN, 2, read)) return r;
        for (const std::string& item : read) handler_reads(m, item);
        std::string value;
        if (int r = write_assigned_value(value, e, target_of_declaration(&outside), VR_RVALUE_GEN, 2, no_list()))
            return r;
        m.signal_handler_body += "\t\t" + name + " = " + value + ";\n";
    }
    return 0;
}

}  // namespace gen
