// The module class: the SC_MODULE in the header, and the definitions in the body file. Children
// write their pieces when asked in successive modes and leave text for elsewhere in the
// module's buffers; the module puts it all in place.
#include "gen/module_gen.h"

#include "driver/settings.h"
#include "gen/decl_types.h"
#include "gen/gen.h"
#include "gen/header_ports.h"
#include "gen/locals.h"
#include "gen/names.h"
#include "gen/params.h"
#include "gen/port_binding.h"
#include "gen/texts.h"

namespace {

// The groups of items that the passes of the module walk, by item kind.
enum ItemGroup : unsigned {
    active = 1u << 0,       // analysed first, registered in the constructor
    local_param = 1u << 1,  // static const members
    signal = 1u << 2,       // internal signals
    process = 1u << 3,      // process prototypes
    subprogram = 1u << 4,   // tasks and functions
    instance = 1u << 5,     // instance members
    in_place = 1u << 6,     // written where they stand, after the instances (refusals)
    initialiser = 1u << 7,  // constructor initialisers
    definition = 1u << 8,   // out-of-class definitions
};

struct KindGroups {
    VR_Kind kind;
    unsigned groups;
};

constexpr KindGroups item_groups[] = {
    {VR_DRIVING_NET_DECLARATION_KIND, active | signal | process | definition},
    {VR_ENABLE_GATE_INSTANTIATION_KIND, active | instance},
    {VR_N_INPUT_GATE_INSTANTIATION_KIND, active | instance},
    {VR_N_OUTPUT_GATE_INSTANTIATION_KIND, active | instance},
    {VR_MODULE_INSTANTIATION_KIND, active | instance | initialiser},
    {VR_UDP_INSTANTIATION_KIND, active | instance | initialiser},
    {VR_ALWAYS_KIND, active | process | definition},
    {VR_INITIAL_KIND, active | process | definition},
    {VR_CONTINUOUS_ASSIGNMENT_KIND, active | process | definition},
    {VR_PARAMETER_DECLARATION_KIND, local_param},
    {VR_NET_DECLARATION_KIND, signal},
    {VR_STORAGE_NET_DECLARATION_KIND, signal},  // refused where it stands
    {VR_VARIABLE_DECLARATION_KIND, signal},
    {VR_REGISTER_DECLARATION_KIND, signal},
    {VR_SIGNAL_DECLARATION_KIND, signal},
    {VR_TASK_DECLARATION_KIND, subprogram | definition},
    {VR_FUNCTION_DECLARATION_KIND, subprogram | definition},
    {VR_GENVAR_DECLARATION_KIND, in_place},
    {VR_CMOS_SWITCH_INSTANTIATION_KIND, in_place},
    {VR_MOS_SWITCH_INSTANTIATION_KIND, in_place},
    {VR_PASS_SWITCH_INSTANTIATION_KIND, in_place},
    {VR_PASS_EN_SWITCH_INSTANTIATION_KIND, in_place},
    {VR_PULL_GATE_INSTANTIATION_KIND, in_place},
    {VR_GENERATE_INSTANTIATION_KIND, in_place},
    {VR_GENERATE_CONDITIONAL_KIND, in_place},
    {VR_GENERATE_LOOP_KIND, in_place},
    {VR_GENERATE_BLOCK_KIND, in_place},
    {VR_GENERATE_CASE_KIND, in_place},
    {VR_SPECIFY_BLOCK_KIND, definition},
    {VR_SPECPARAM_DECLARATION_KIND, definition},  // at module level: refused
    {VR_DEFPARAM_KIND, in_place},  // refused where elaboration could not apply it
};

struct GroupTable {
    unsigned by_kind[VR_KIND_COUNT] = {};
    constexpr GroupTable() {
        for (const auto& row : item_groups) by_kind[row.kind] = row.groups;
    }
};
constexpr GroupTable group_table;

bool in_group(const VIR* item, unsigned group) {
    return item && (group_table.by_kind[item->get_kind()] & group) != 0 && !gen::is_not_connected_net(item);
}

// The items of a module as the passes see them, and the one walk they all make.
struct Items {
    VIR_List<VIR>* list;
    std::size_t count;  // read once, after the merges

    // Asks every item of the group; the first failure ends the walk and is returned. before
    // runs once, in front of the first item of the group.
    template <class Ask, class Before>
    int each(unsigned group, Ask ask, Before before) const {
        bool first = true;
        for (std::size_t i = 0; i < count; ++i) {
            VIR* item = (*list)[i];
            if (!in_group(item, group)) continue;
            if (first) before();
            first = false;
            if (int r = ask(item)) return r;
        }
        return 0;
    }
    template <class Ask>
    int each(unsigned group, Ask ask) const {
        return each(group, ask, [] {});
    }
};

std::string module_name(const VIR_ModuleDeclaration& m) { return gen::unit_cpp_name(&m); }

template <class T>
std::size_t size_of(VIR_List<T>* list) {
    return list ? list->size() : 0;
}

}  // namespace

VIR2SystemC_ModuleDeclaration::~VIR2SystemC_ModuleDeclaration() {
    for (auto& entry : header_ports)
        if (entry.second.made && entry.second.decl) VIRBase::release(entry.second.decl);
}

int VIR2SystemC_ModuleDeclaration::prepare_generation(int indent) {
    if (preparation_state != 0) return 0;  // done, or a module that instantiates itself
    preparation_state = 1;
    auto& self = *static_cast<VIR_ModuleDeclaration*>(this);
    gen::name_scopes(self);
    gen::prepare_header_ports(self, indent);
    gen::merge_continuous_assignments(self, indent);
    const Items items{get_other_items(), size_of(get_other_items())};

    // Processes learn whether they wait, declarations whether they are read as signals, before
    // any text depends on it.
    std::string scratch;
    int r = items.each(active, [&](VIR* it) { return it->generate_h(scratch, VR_ANALYSIS_GEN, indent, gen::no_list()); });
    if (r == 0) gen::mark_multiple_drivers(self);
    preparation_state = 2;
    return r;
}

int VIR2SystemC_ModuleDeclaration::generate_declarations(std::string& out, int mode, int indent) {
    auto& self = *static_cast<VIR_ModuleDeclaration*>(this);
    using gen::no_list;

    if (int r = prepare_generation(indent)) return r;
    declarations_written = true;
    const Items items{get_other_items(), size_of(get_other_items())};

    // Template head: types and names for the out-of-class definitions, defaults in the class.
    // Only integral parameters can be template parameters; the others stay members.
    std::size_t template_parameters = 0;
    for (std::size_t k = 0; k < size_of(get_list_of_parameters()); ++k)
        if (gen::is_template_parameter((*get_list_of_parameters())[k])) ++template_parameters;
    is_template = template_parameters > 0;
    const bool as_template = is_template && gen::templates_in_use();
    if (as_template) {
        out += gen_text::template_head;
        template_header += gen_text::template_head;
        template_args += "<";
        bool first = true;
        for (std::size_t k = 0; k < get_list_of_parameters()->size(); ++k) {
            VIR_Declaration* p = (*get_list_of_parameters())[k];
            if (!gen::is_template_parameter(p)) continue;
            std::string type;
            if (int r = p->generate_h(type, VR_PARAM_TYPE_GEN, indent, no_list())) return r;
            const std::string name = gen::cpp_name(p->get_name());
            const char* sep = first ? "" : ", ";
            first = false;
            template_header += sep + type + name;
            template_args += sep;
            template_args += name;
            out += sep + type + name + " = ";
            // The local parameters are members, not declared yet in the template head.
            std::string value;
            if (int r = p->generate_h(value, mode, indent, no_list())) return r;
            out += gen::template_default(gen::expand_local_parameters(self, value, indent, true));
            // Instances give values of several widths: each gives the width too.
            auto& param = *static_cast<VIR_ParameterDeclaration*>(p);
            if (gen::has_width_parameter(param)) {
                const std::string width = gen::width_parameter_name(param);
                template_header += ", int " + width;
                template_args += ", " + width;
                out += ", int " + width + " = " +
                       gen::template_default(gen::expand_local_parameters(self, gen::given_width(param.get_exp()), indent, true));
            }
        }
        out += ">";
        template_header += ">";
        template_args += ">";
    }

    out += gen_text::class_head;
    out += module_name(self);
    out += gen_text::class_head_end;

    bool params_written = false;
    auto parameters_comment = [&] {
        if (!params_written) out += gen_text::local_parameters;
        params_written = true;
    };
    // Parameters that are not template parameters (all of them with -p) are members, declared
    // before the local parameters that their values may name.
    for (std::size_t k = 0; k < size_of(get_list_of_parameters()); ++k) {
        VIR_Declaration* p = (*get_list_of_parameters())[k];
        if (as_template && gen::is_template_parameter(p)) continue;
        parameters_comment();
        std::string member;
        if (int r = p->generate_h(member, VR_OBJECT_DECL_GEN, indent + 1, no_list())) return r;
        out += gen::expand_local_parameters(self, member, indent);
    }
    if (int r = items.each(local_param, [&](VIR* it) { return it->generate_h(out, VR_OBJECT_DECL_GEN, indent + 1, no_list()); },
                           parameters_comment))
        return r;

    if (size_of(get_list_of_ports()) > 0) {
        out += gen_text::interface_ports;
        for (std::size_t k = 0; k < get_list_of_ports()->size(); ++k)
            if (int r = (*get_list_of_ports())[k]->generate_h(out, mode, indent + 1, no_list())) return r;
    }

    auto section = [&](const char* comment) { return [&out, comment] { out += comment; }; };
    if (int r = items.each(signal, [&](VIR* it) { return it->generate_h(out, VR_DEFAULT_GEN, indent + 1, no_list()); },
                           section(gen_text::internal_signals)))
        return r;
    if (!static_locals.empty()) {
        out += gen_text::static_variables;
        if (int r = gen::static_members(self, out, indent + 1)) return r;
    }
    return 0;
}

int VIR2SystemC_ModuleDeclaration::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    auto& self = *static_cast<VIR_ModuleDeclaration*>(this);
    using gen::no_list;

    if (!declarations_written)
        if (int r = generate_declarations(out, mode, indent)) return r;
    declarations_written = false;
    const Items items{get_other_items(), size_of(get_other_items())};
    const bool as_template = is_template && gen::templates_in_use();
    auto section = [&](const char* comment) { return [&out, comment] { out += comment; }; };
    if (int r = items.each(process,
                           [&](VIR* it) {
                               int m = it->get_kind() == VR_DRIVING_NET_DECLARATION_KIND ? VR_PROCESS_DECL_GEN
                                                                                         : VR_DEFAULT_GEN;
                               return it->generate_h(out, m, indent + 1, no_list());
                           },
                           section(gen_text::processes)))
        return r;
    if (int r = items.each(subprogram, [&](VIR* it) { return it->generate_h(out, VR_DEFAULT_GEN, indent + 1, no_list()); },
                           section(gen_text::tasks_functions)))
        return r;
    if (int r = items.each(instance, [&](VIR* it) { return it->generate_h(out, VR_DEFAULT_GEN, indent + 1, no_list()); },
                           section(gen_text::instances)))
        return r;
    if (int r = items.each(in_place, [&](VIR* it) { return it->generate_h(out, mode, indent + 1, no_list()); })) return r;

    if (!nonblocking_process_text.empty()) out += gen_text::nonblocking_processes + nonblocking_process_text;
    nonblocking_process_text.clear();
    if (!monitor_process_text.empty()) out += gen_text::monitor_processes + monitor_process_text;
    monitor_process_text.clear();

    // The temporaries and the signal handler that the registrations fill go in here later.
    header_insert_pos = static_cast<int>(out.size());

    out += gen_text::constructor;
    out += gen_text::constructor_head;
    out += module_name(self);
    out += ")";
    // A refused instance has no member and so no initialiser.
    bool first_initialiser = true;
    for (const std::string& init : member_initialisers) {
        out += first_initialiser ? gen_text::first_initialiser : gen_text::next_initialiser;
        first_initialiser = false;
        out += init;
    }
    if (int r = items.each(initialiser, [&](VIR* it) {
            std::string entry;
            int result = it->generate_h(entry, VR_OBJECT_DECL_GEN, indent + 1, no_list());
            if (!entry.empty()) {
                out += first_initialiser ? gen_text::first_initialiser : gen_text::next_initialiser;
                out += entry;
                first_initialiser = false;
            }
            return result;
        }))
        return r;
    out += gen_text::constructor_body;
    if (!constructor_assignments.empty()) out += "\n" + constructor_assignments;

    if (int r = items.each(active, [&](VIR* it) { return it->generate_h(out, VR_CTOR_GEN, indent + 2, no_list()); }))
        return r;
    if (int r = gen::write_header_port_copies(self)) return r;

    std::string inserted;
    if (!temp_signal_decls.empty()) {
        temp_signal_decls.insert(0, gen_text::temporary_signals);
        inserted += temp_signal_decls;
    }
    if (!signal_handler_body.empty()) {
        signal_handler_body.insert(0, gen_text::signal_handler_head);
        signal_handler_body += gen_text::signal_handler_end;
        inserted += signal_handler_body;
        out += gen_text::signal_handler_registration;
        if (!signal_handler_sensitivity.empty()) {
            out += gen_text::sensitive;
            out += signal_handler_sensitivity;
            out += ";\n";
        }
    }
    out.insert(static_cast<std::size_t>(header_insert_pos), inserted);

    out += nonblocking_process_text;
    nonblocking_process_text.clear();
    out += monitor_process_text;
    monitor_process_text.clear();
    out += gen_text::class_end;

    // A class template's member definitions must be seen where the class is used.
    if (as_template) {
        if (int r = items.each(definition, [&](VIR* it) { return it->generate_cpp(out, mode, 0, no_list()); })) return r;
        out += nonblocking_process_bodies;
        out += monitor_process_bodies;
    }
    return 0;
}

int VIR2SystemC_ModuleDeclaration::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) {
    if (is_template && gen::templates_in_use()) return 0;
    const Items items{get_other_items(), size_of(get_other_items())};
    if (int r = items.each(definition, [&](VIR* it) { return it->generate_cpp(out, mode, indent, gen::no_list()); }))
        return r;
    out += nonblocking_process_bodies;
    out += monitor_process_bodies;
    return 0;
}
