// Module instances and instances of user-defined primitives: member objects of the module
// class, with their template arguments, constructor initialisers, include requests and port
// bindings.
#include <cctype>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "driver/ErrorLogger.h"
#include "driver/messages.h"
#include "driver/settings.h"
#include "gen/decl_types.h"
#include "gen/names.h"
#include "gen/expr_types.h"
#include "gen/params.h"
#include "gen/gen.h"
#include "gen/header_ports.h"
#include "gen/locals.h"
#include "gen/port_binding.h"
#include "ir/cast.h"

namespace {

namespace texts {
const char* const instance_array = "instance array %s is not translated: instantiate its elements one by one";
const char* const unknown_module = "instance %s names no module of the design";
const char* const unknown_primitive = "instance %s names no primitive of the design";
const char* const fixed_parameters =
    "instance %s overrides parameters of a module that -p generates without template parameters";
// Real, string and time parameters are members of their module, not template parameters.
const char* const member_parameter = "instance %s overrides parameter %s, which is not a template parameter";
// Warning of the primitive instance whose delay the model drops (code udp_delay_code).
const char* const udp_delay = "The delay of primitive instance %s is not modelled.\n";
}  // namespace texts
constexpr int udp_delay_code = 101;

std::string with_name(const char* pattern, const std::string& name) {
    std::string text = pattern;
    std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, name);
    return text;
}

const char* text_of(const VIR_Identifier* id) { return id && id->get_name() ? id->get_name() : ""; }
const char* name_of(const VIR_Declaration* d) { return d ? text_of(d->get_name()) : ""; }

template <class T>
std::size_t size_of(VIR_List<T>* list) {
    return list ? list->size() : 0;
}

// The parameters of an instantiated module as this instance sets them: the text of each
// value, and up to where they must be written as template arguments.
class ParameterValues {
public:
    ParameterValues(VIR_ModuleInstantiation& inst, VIR_ModuleDeclaration* module, int indent)
        : inst_(inst), module_(module), params_(module ? module->get_list_of_parameters() : nullptr), indent_(indent) {}

    // Reads the values the instance gives; a value generator's failure is returned.
    int read() {
        const std::size_t n = size_of(params_);
        given_.assign(n, false);
        texts_.assign(n, std::string());
        given_values_.assign(n, nullptr);
        state_.assign(n, 0);
        for (std::size_t k = 0; k < n; ++k) {
            position_.emplace(name_of((*params_)[k]), k);
            cpp_position_.emplace(gen::cpp_name((*params_)[k]->get_name()), k);
        }
        if (VIR_List<VIR_Expression>* values = inst_.get_parameter_values()) {
            // Values beyond the module's parameters have nothing to set.
            for (std::size_t k = 0; k < values->size() && k < n; ++k) give(k, (*values)[k]);
        }
        // Named values, then the defparams appended after them: a later one overrides.
        if (VIR_List<VIR_PortDeclaration>* names = inst_.get_parameter_names()) {
            for (VIR_PortDeclaration* p : *names) {
                auto found = position_.find(name_of(p));
                if (found != position_.end()) give(found->second, p->get_port_exp());
            }
        }
        // Written once all are known: a value is cut to a width that may name the others.
        for (std::size_t k = 0; k < n && !failure_; ++k)
            if (given_[k]) value(k);
        return failure_;
    }

    bool overrides() const {
        for (bool g : given_)
            if (g) return true;
        return false;
    }

    // The first parameter given a value that cannot be a template argument, or null.
    const VIR_Declaration* member_override() const {
        for (std::size_t k = 0; k < given_.size(); ++k)
            if (given_[k] && !gen::is_template_parameter((*params_)[k])) return (*params_)[k];
        return nullptr;
    }

    // "<(8),(4)>": every value up to the last one given, each in parentheses so that no
    // operator in it ends the list, and after a parameter whose instances give values of
    // several widths the width of its value. The rest take the class template's own defaults.
    std::string template_arguments() {
        const std::size_t n = given_.size();
        bool is_template = false;  // a module whose parameters are all members is no template
        for (std::size_t k = 0; k < n; ++k) is_template = is_template || gen::is_template_parameter((*params_)[k]);
        if (!is_template) return "";
        std::size_t end = 0;
        for (std::size_t k = 0; k < n; ++k)
            if (given_[k] && gen::is_template_parameter((*params_)[k])) end = k + 1;
        std::string text = "<";
        for (std::size_t k = 0; k < end; ++k) {
            if (!gen::is_template_parameter((*params_)[k])) continue;
            if (text.size() > 1) text += ",";
            text += value(k);
            auto* p = vir_cast<VIR_ParameterDeclaration>((*params_)[k]);
            if (p && gen::has_width_parameter(*p)) text += "," + width(k);
        }
        return text + ">";
    }

    // The value of parameter k here: given, or the default in the instantiating module's terms.
    const std::string& text_of(std::size_t k) { return value(k); }
    // The position of a parameter among the module's, or npos.
    std::size_t position_of(const VIR_Declaration* p) const {
        for (std::size_t k = 0; k < size_of(params_); ++k)
            if ((*params_)[k] == p) return k;
        return std::string::npos;
    }

    // text, a parameter expression of the module, in the terms of the instantiating module.
    std::string substitute(const std::string& text) {
        const std::string expanded = module_ ? gen::expand_local_parameters(*module_, text, indent_) : text;
        return gen::substitute_names(expanded, [this](const std::string& word) -> const std::string* {
            auto found = cpp_position_.find(word);
            if (found == cpp_position_.end()) return nullptr;
            const std::size_t k = found->second;
            return state_[k] == 1 ? nullptr : &value(k);  // a value naming itself stays
        });
    }

private:
    // An empty value (.b()) gives none.
    void give(std::size_t k, VIR_Expression* e) {
        if (!e || gen::is_not_connected(e)) return;
        given_values_[k] = e;
        given_[k] = true;
    }

    // The value of parameter k here, as its type holds it: given (its width in these terms),
    // or the module's default, whose names of other parameters of the module are replaced by
    // the values those take here (not left to name something of the instantiating module).
    const std::string& value(std::size_t k) {
        if (state_[k] != 0) return texts_[k];  // made, or naming itself
        state_[k] = 1;
        auto* p = vir_cast<VIR_ParameterDeclaration>((*params_)[k]);
        std::string text;
        if (given_[k]) {
            const std::function<std::string(const std::string&)> terms = [this](const std::string& t) {
                return substitute(t);
            };
            if (p)
                if (int r = gen::write_parameter_value(text, *p, given_values_[k], indent_, &terms)) failure_ = r;
            texts_[k] = "(" + text + ")";
        } else {
            if (p) gen::write_parameter_value(text, *p, p->get_exp(), indent_);
            texts_[k] = "(" + substitute(text) + ")";
        }
        state_[k] = 2;
        return texts_[k];
    }

    // The width of parameter k's value here.
    std::string width(std::size_t k) {
        if (given_[k]) return "(" + gen::given_width(given_values_[k]) + ")";
        auto* p = vir_cast<VIR_ParameterDeclaration>((*params_)[k]);
        return "(" + substitute(p ? gen::given_width(p->get_exp()) : std::string()) + ")";
    }

    VIR_ModuleInstantiation& inst_;
    VIR_ModuleDeclaration* module_;
    VIR_List<VIR_Declaration>* params_;
    int indent_;
    std::vector<bool> given_;
    std::vector<std::string> texts_;
    std::vector<VIR_Expression*> given_values_;
    int failure_ = 0;  // of a value's generator
    std::vector<int> state_;  // of a default's text: 0 not made, 1 being made, 2 made
    std::unordered_map<std::string, std::size_t> position_;      // by Verilog name (named values)
    std::unordered_map<std::string, std::size_t> cpp_position_;  // by C++ name (texts)
};

}  // namespace

namespace gen {

namespace {

// The instances on a dotted name's path, outermost first (none when it stays in its module);
// false when a part is neither an
// instance of a module of the design nor a task, function or named block (which change no
// parameter).
bool instance_path(const VIR_IdExpression& dotted, std::vector<VIR_ModuleInstantiation*>& path) {
    for (const VIR_IdExpression* part = &dotted; part && part->get_next();
         part = vir_cast<VIR_IdExpression>(part->get_next())) {
        if (scope_part(part->get_declaration())) continue;
        auto* inst = vir_cast<VIR_ModuleInstantiation>(part->get_declaration());
        if (!inst || !inst->get_instantiated_module()) return false;
        path.push_back(inst);
    }
    return true;
}

// text, in the terms of the instance path[end - 1]'s module, in those of the module where the
// dotted name is written: each instance's values for the names, from the innermost out (a
// value in parentheses).
std::string outwards(const std::vector<VIR_ModuleInstantiation*>& path, std::size_t end, std::string text,
                     bool value) {
    for (std::size_t i = end; i-- > 0;) {
        ParameterValues values(*path[i], path[i]->get_instantiated_module(), 0);
        if (values.read() != 0) break;
        text = values.substitute(text);
        if (value) text = "(" + text + ")";
    }
    return text;
}

}  // namespace

std::string parameter_through_instances(const VIR_IdExpression& dotted) {
    std::vector<VIR_ModuleInstantiation*> path;
    const VIR_Declaration* param = named_declaration(&dotted);
    if (!instance_path(dotted, path) || path.empty() || !param) return written_name(last_part(&dotted));
    // The innermost instance's value, then each outer instance's values for the names in it.
    ParameterValues inner(*path.back(), path.back()->get_instantiated_module(), 0);
    const std::size_t k = inner.position_of(param);
    if (k == std::string::npos || inner.read() != 0) return written_name(last_part(&dotted));
    return outwards(path, path.size() - 1, inner.text_of(k), true);
}

std::string text_through_instances(const VIR_IdExpression& dotted, const std::string& text) {
    std::vector<VIR_ModuleInstantiation*> path;
    return instance_path(dotted, path) ? outwards(path, path.size(), text, false) : text;
}

bool path_of_instances(const VIR_IdExpression& dotted) {
    std::vector<VIR_ModuleInstantiation*> path;
    return instance_path(dotted, path);
}

}  // namespace gen

namespace {

// The port of the module at a position or with a name, with its type for this instance.
class ModulePorts {
public:
    ModulePorts(VIR_ModuleDeclaration* module, ParameterValues& values, int indent) {
        if (!module || !module->get_list_of_ports()) return;
        by_name_only_ = gen::binds_by_name(*module);
        for (VIR_Declaration* entry : *module->get_list_of_ports()) {
            // A port left empty in the header (module m(a, , c), .e()) takes a position and no
            // signal.
            auto* written = vir_cast<VIR_PortDeclaration>(entry);
            empty_.push_back(written && !written->get_port_exp());
            gen::BoundPort port;
            port.name = gen::port_name(entry);
            port.decl = gen::port_declaration(entry);
            if (port.decl) {
                auto* decl = const_cast<VIR_SignalDeclaration*>(port.decl);
                std::string scratch;  // computes the width attributes of a module not yet written
                decl->generate_h(scratch, VR_ARG_TYPE_GEN, indent, gen::no_list());
                port.type = gen::value_type_of(decl);
                port.channel = gen::port_channel_type(*decl, decl->get_var_type(), decl->get_is_signed());
                if (decl->symbolic_width) {
                    port.channel = values.substitute(port.channel);
                    // The width this instance's values give the port, when they are numbers.
                    long long width = 0;
                    if (port.type.symbolic && gen::constant_value(values.substitute(port.type.width), width) && width > 0) {
                        port.type.width = std::to_string(width);
                        port.type.symbolic = false;
                        if (port.type.cls == gen::ValueType::narrow && width > 64) port.type.cls = gen::ValueType::wide;
                    }
                }
                port.output = decl->get_port_type() == VR_OUTPUT_PORT || decl->get_port_type() == VR_INOUT_PORT;
            }
            // Connections name a header port by its Verilog name, which its member may not keep.
            by_name_.emplace(written && written->get_name() ? name_of(written) : port.name, ports_.size());
            ports_.push_back(port);
        }
    }
    std::size_t size() const { return ports_.size(); }
    const gen::BoundPort* at(std::size_t k) const { return k < ports_.size() ? &ports_[k] : nullptr; }
    bool empty_at(std::size_t k) const { return k < empty_.size() && empty_[k]; }
    // The class has no port at some header positions (empty ports, ports written as
    // expressions): connections bind by name.
    bool by_name_only() const { return by_name_only_; }
    const gen::BoundPort* named(const std::string& name) const {
        auto found = by_name_.find(name);
        return found == by_name_.end() ? nullptr : &ports_[found->second];
    }

private:
    std::vector<gen::BoundPort> ports_;
    std::vector<bool> empty_;
    bool by_name_only_ = false;
    std::unordered_map<std::string, std::size_t> by_name_;
};

gen::BoundPort unknown_port(const std::string& name) {
    gen::BoundPort port;
    port.name = name;
    return port;
}

}  // namespace

// ---- ModuleInstantiation ------------------------------------------------------------------

int VIR2SystemC_ModuleInstantiation::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    VIR_ModuleDeclaration* module = get_instantiated_module();
    const std::string label = text_of(get_label());
    std::string member = label;
    if (!get_label() || member == text_of(get_name()))
        member = std::string(text_of(get_name())) + "_" + std::to_string(get_line_number());
    else
        member = gen::cpp_name(member, gen::enclosing_module_name(get_module_ptr()));

    // Neither an array of instances nor an instance of a missing module can stand for the
    // Verilog: a refusal, and nothing else.
    const char* refusal = get_msb() || get_lsb() ? texts::instance_array : !module ? texts::unknown_module : nullptr;
    if (refusal) {
        if (mode == VR_DEFAULT_GEN) gen::refuse(out, with_name(refusal, member).c_str());
        return 0;
    }

    ParameterValues values(*static_cast<VIR_ModuleInstantiation*>(this), module, indent);
    if (int r = values.read()) return r;
    // A class without template parameters cannot take this instance's values.
    if (!gen::templates_in_use() && values.overrides()) {
        if (mode == VR_DEFAULT_GEN) gen::refuse(out, with_name(texts::fixed_parameters, member).c_str());
        return 0;
    }
    // Nor can it take values of parameters that are members (real, string, time).
    if (const VIR_Declaration* p = values.member_override()) {
        if (mode == VR_DEFAULT_GEN)
            gen::refuse(out, with_name(with_name(texts::member_parameter, member).c_str(), name_of(p)).c_str());
        return 0;
    }

    switch (mode) {
    case VR_ANALYSIS_GEN: {
        gen::reserve_member_name(get_module_ptr(), member);
        // The module's own analysis first: it decides which of its ports are four-valued.
        if (int r = module->prepare_generation(indent)) return r;
        ModulePorts ports(module, values, indent);
        if (VIR_List<VIR_Expression>* ordered = get_ordered_port_connections()) {
            for (std::size_t k = 0; k < ordered->size(); ++k) {
                const gen::BoundPort* p = ports.at(k);
                gen::analyse_connection((*ordered)[k], p ? p->decl : nullptr, p && p->output, indent);
            }
        } else if (VIR_List<VIR_PortDeclaration>* named = get_named_port_connections()) {
            for (VIR_PortDeclaration* c : *named) {
                const gen::BoundPort* p = ports.named(name_of(c));
                gen::analyse_connection(c->get_port_exp(), p ? p->decl : nullptr, p && p->output, indent);
            }
        }
        // Signals of ports that commit or that several processes write (bound here, or
        // temporaries of connections) are lumo_signals or lumo_shared_signals.
        for (std::size_t k = 0; k < ports.size(); ++k)
            if (ports.at(k)->decl && ports.at(k)->output &&
                (gen::ordered_channel(*ports.at(k)->decl) || gen::written_by_many(*ports.at(k)->decl)))
                gen::use_runtime(gen::module_of(get_module_ptr()), gen::runtime_signal);
        return 0;
    }
    case VR_DEFAULT_GEN:
        gen::tabs(out, indent);
        out += gen::unit_cpp_name(module);
        if (gen::templates_in_use()) out += values.template_arguments();
        out += "\t";
        out += member;
        out += ";\n";
        return 0;
    case VR_OBJECT_DECL_GEN:
        out += member + "(\"" + gen::upper_case(member) + "\")";
        return 0;
    case VR_CTOR_GEN:
        break;
    default:
        return 0;
    }

    gen::request_include(get_module_ptr(), module);
    out += "\n";
    ModulePorts ports(module, values, indent);
    std::vector<bool> bound(ports.size(), false);
    VIR_List<VIR_Expression>* ordered = get_ordered_port_connections();
    if (ordered && !ports.by_name_only()) {
        out += "\t\t" + member + "(";
        for (std::size_t k = 0; k < ordered->size(); ++k) {
            if (k > 0) out += ",";
            const gen::BoundPort* p = ports.at(k);
            if (p) bound[k] = true;
            const gen::BoundPort none = p ? gen::BoundPort() : unknown_port("");
            if (int r = gen::bind_port(out, (*ordered)[k], p ? *p : none, member, get_module_ptr(), indent, label))
                return r;
        }
        out += ");\n";
    } else if (ordered) {
        // By name, leaving out the connections at empty ports.
        for (std::size_t k = 0; k < ordered->size() && k < ports.size(); ++k) {
            bound[k] = true;
            if (ports.empty_at(k)) continue;
            const gen::BoundPort& p = *ports.at(k);
            out += "\t\t" + member + "." + gen::cpp_name(p.name, text_of(module->get_name())) + "(";
            if (int r = gen::bind_port(out, (*ordered)[k], p, member, get_module_ptr(), indent, label)) return r;
            out += ");\n";
        }
    }
    if (VIR_List<VIR_PortDeclaration>* named = get_named_port_connections()) {
        for (VIR_PortDeclaration* c : *named) {
            const std::string port = name_of(c);
            const gen::BoundPort* p = ports.named(port);
            const std::size_t at = p ? static_cast<std::size_t>(p - ports.at(0)) : 0;
            if (p && ports.empty_at(at)) continue;  // a port that goes nowhere inside (.e())
            out += "\t\t" + member + "." + gen::cpp_name(p ? p->name : port, text_of(module->get_name())) + "(";
            if (p) bound[at] = true;
            const gen::BoundPort none = p ? gen::BoundPort() : unknown_port(port);
            if (int r = gen::bind_port(out, c->get_port_exp(), p ? *p : none, member, get_module_ptr(), indent, label))
                return r;
            out += ");\n";
        }
    }
    // A port that no connection mentions is open in Verilog; SystemC wants every port bound.
    for (std::size_t k = 0; k < ports.size(); ++k) {
        if (bound[k] || ports.empty_at(k)) continue;
        const gen::BoundPort& p = *ports.at(k);
        out += "\t\t" + member + "." + gen::cpp_name(p.name, text_of(module->get_name())) + "(";
        gen::bind_open_port(out, p, member, get_module_ptr());
        out += ");\n";
    }
    return 0;
}

int VIR2SystemC_ModuleInstantiation::generate_cpp(std::string&, int, int, VR_StringList&) { return 0; }

// ---- UDPInstantiation ---------------------------------------------------------------------

namespace {

gen::BoundPort primitive_port(VIR_Declaration* entry, bool output, int indent) {
    gen::BoundPort port;
    port.name = gen::port_name(entry);
    port.decl = gen::port_declaration(entry);
    port.output = output;
    if (port.decl) {
        std::string scratch;
        const_cast<VIR_SignalDeclaration*>(port.decl)->generate_h(scratch, VR_ARG_TYPE_GEN, indent, gen::no_list());
        port.type = gen::value_type_of(port.decl);
        port.channel = gen::port_channel_type(*port.decl, port.decl->get_var_type(), port.decl->get_is_signed());
    }
    return port;
}

}  // namespace

int VIR2SystemC_UDPInstantiation::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    VIR_UDPDeclaration* udp = get_instantiated_udp();
    if (member_name.empty()) {
        // Unnamed instances, and instances named like their primitive, on one line differ.
        const std::string label = text_of(get_label());
        if (get_label() && label != text_of(get_name()))
            member_name = gen::cpp_name(label, gen::enclosing_module_name(get_module_ptr()));
        else
            member_name = gen::unique_member_name(get_module_ptr(), std::string(text_of(get_name())) + "_" +
                                                                       std::to_string(get_line_number()));
    }
    const char* refusal = get_msb() || get_lsb() ? texts::instance_array : !udp ? texts::unknown_primitive : nullptr;
    if (refusal) {
        if (mode == VR_DEFAULT_GEN) gen::refuse(out, with_name(refusal, member_name).c_str());
        return 0;
    }

    switch (mode) {
    case VR_ANALYSIS_GEN: {
        if (get_label() && member_name == gen::cpp_name(text_of(get_label()), gen::enclosing_module_name(get_module_ptr())))
            gen::reserve_member_name(get_module_ptr(), member_name);
        const bool delays = !general_settings || general_settings->honour_delays;
        if (get_delay() && delays && errStream)
            errStream->Logg(Warning, udp_delay_code, get_line_number(), get_file_name(),
                            format_msg(texts::udp_delay, member_name));
        gen::analyse_connection(get_output_port_connection(), gen::port_declaration(udp->get_output_port()), true, indent);
        for (std::size_t k = 0; k < size_of(get_input_port_connections()); ++k)
            gen::analyse_connection((*get_input_port_connections())[k], nullptr, false, indent);
        return 0;
    }
    case VR_DEFAULT_GEN:
        gen::tabs(out, indent);
        out += gen::unit_cpp_name(udp);
        out += "\t" + member_name + ";\n";
        return 0;
    case VR_OBJECT_DECL_GEN:
        out += member_name + "(\"" + gen::upper_case(member_name) + "\")";
        return 0;
    case VR_CTOR_GEN:
        break;
    default:
        return 0;
    }

    gen::request_include(get_module_ptr(), udp);
    out += "\n\t\t" + member_name + "(";
    const gen::BoundPort output = primitive_port(udp->get_output_port(), true, indent);
    if (int r = gen::bind_port(out, get_output_port_connection(), output, member_name, get_module_ptr(), indent)) return r;
    VIR_List<VIR_Declaration>* inputs = udp->get_input_ports();
    for (std::size_t k = 0; k < size_of(get_input_port_connections()); ++k) {
        out += ",";
        const gen::BoundPort input =
            k < size_of(inputs) ? primitive_port((*inputs)[k], false, indent) : unknown_port("");
        if (int r = gen::bind_port(out, (*get_input_port_connections())[k], input, member_name, get_module_ptr(), indent))
            return r;
    }
    out += ");\n";
    return 0;
}

int VIR2SystemC_UDPInstantiation::generate_cpp(std::string&, int, int, VR_StringList&) { return 0; }
