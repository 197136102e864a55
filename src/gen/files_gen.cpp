// The design root writes every generated file: a header and a body file per module and
// primitive, and with -m the sc_main file of the top module.
#include <cstdio>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "driver/ErrorLogger.h"
#include "driver/messages.h"
#include "driver/settings.h"
#include "gen/decl_types.h"
#include "gen/expr_texts.h"
#include "gen/gen.h"
#include "gen/locals.h"
#include "gen/names.h"
#include "gen/params.h"
#include "gen/port_binding.h"
#include "gen/texts.h"
#include "gen/workers.h"
#include "ir/cast.h"

namespace {

const char* unit_name(const VIR_Declaration* unit) {
    return unit->get_name() && unit->get_name()->get_name() ? unit->get_name()->get_name() : "";
}

std::string base_of(const VIR* unit) {
    std::string file = unit->get_file_name() ? unit->get_file_name() : "";
    return file.substr(0, file.find('.'));
}

std::string folder_of(const VIR* unit) {
    if (auto* m = vir_cast<VIR_ModuleDeclaration>(unit)) return m->get_file_path();
    if (auto* u = vir_cast<VIR_UDPDeclaration>(unit)) return u->get_file_path();
    return "";
}

// Lower-case letters raised, upper-case letters and digits kept, everything else '_'.
std::string guard_text(const std::string& text) {
    std::string guard = text;
    for (char& c : guard) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        else if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            c = '_';
    }
    return guard;
}

void log_line(tag_Error_Severity severity, const char* format, const std::string& arg) {
    if (errStream) errStream->Logg(severity, 0, 0, nullptr, format_msg(format, arg));
}

void banner(std::string& out, const std::string& file_name_line, const std::string& base) {
    out += gen_text::banner_open;
    out += file_name_line;
    out += base;
    out += gen_text::banner_by;
    out += gen_text::banner_notices;
    out += gen_text::banner_close;
}

// Writes one generated file whole. A file that cannot be created, written or closed is a
// counted error; a file that an earlier unit of the same pass wrote is replaced with a warning.
class FileWriter {
public:
    bool write(const std::string& path, const std::string& text) {
        if (!written_.insert(path).second) log_line(Warning, gen_text::file_written_twice, path);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        bool ok = f != nullptr;
        if (f) {
            ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
            ok = std::fclose(f) == 0 && ok;
        }
        if (!ok) {
            log_line(Error, msg::cannot_create, path);
            failed_ = true;
        }
        return ok;
    }
    int result() const { return failed_ ? -1 : 0; }

private:
    std::unordered_set<std::string> written_;
    bool failed_ = false;
};

template <class F>
void each_unit(VIR_List<VIR_Declaration>* list, F f) {
    if (!list) return;
    for (VIR_Declaration* d : *list)
        if (d && (d->get_kind() == VR_MODULE_DECLARATION_KIND || d->get_kind() == VR_UDP_DECLARATION_KIND)) f(d);
}

// The block of parameters declared outside every module, which every module header repeats.
int top_level_parameters(VIR_List<VIR_Declaration>* list, std::string& block) {
    if (!list || list->size() == 0) return 0;
    std::string text;
    for (VIR_Declaration* d : *list)
        if (d && d->get_kind() == VR_PARAMETER_DECLARATION_KIND)
            if (int r = d->generate_h(text, VR_OBJECT_DECL_GEN, 1, gen::no_list())) return r;
    if (text.empty()) return 0;
    VIR_Declaration* last = (*list)[list->size() - 1];
    std::string guard = guard_text("_" + (last ? base_of(last) : std::string()) + "_PARAMETERS");
    block = "\n#ifndef " + guard + "\n#define " + guard + "\n" + text + "#endif\n";
    return 0;
}

// One generated file: its text, made by a worker, and the lines the worker logged meanwhile.
struct UnitFile {
    std::string path;
    std::string text;
    std::size_t include_pos = 0;  // where the includes that the text asks for go
    bool helpers = false;         // the head calls helpers of the runtime
    DeferredLog log;
    int result = 0;
};

std::vector<VIR_Declaration*> units_of(VIR_List<VIR_Declaration>* list) {
    std::vector<VIR_Declaration*> units;
    each_unit(list, [&](VIR_Declaration* unit) { units.push_back(unit); });
    return units;
}

using MakeFile = std::function<void(VIR_Declaration*, UnitFile&)>;

// The widths of a primitive's ports, which the instances in every module read.
void settle_ports(VIR_UDPDeclaration& udp, int indent) {
    std::string scratch;
    auto settle = [&](VIR_Declaration* entry) {
        if (VIR_SignalDeclaration* port = gen::port_declaration(entry))
            port->generate_h(scratch, VR_ARG_TYPE_GEN, indent, gen::no_list());
    };
    settle(udp.get_output_port());
    if (VIR_List<VIR_Declaration>* inputs = udp.get_input_ports())
        for (VIR_Declaration* input : *inputs) settle(input);
}

// Adds to the file of every unit on the generation workers, their lines kept with the file.
void add_to_each(const std::vector<VIR_Declaration*>& units, std::vector<UnitFile>& files, const MakeFile& make) {
    gen::in_order(
        units.size(),
        [&](std::size_t k) {
            DeferredLog::Holding holding(files[k].log);
            gen::WritingUnit writing(units[k]);
            if (files[k].result == 0) make(units[k], files[k]);
        },
        [](std::size_t) {});
}

// Finishes the file of every unit on the generation workers, and in the order of the units
// logs each one's progress line and its worker's lines, then writes it, as soon as its turn
// comes. A unit whose generator fails is logged but neither written nor followed by any other.
int write_in_order(const std::vector<VIR_Declaration*>& units, std::vector<UnitFile>& files, const MakeFile& make) {
    FileWriter writer;
    int result = 0;
    gen::in_order(
        units.size(),
        [&](std::size_t k) {
            DeferredLog::Holding holding(files[k].log);
            gen::WritingUnit writing(units[k]);
            if (files[k].result == 0) make(units[k], files[k]);
        },
        [&](std::size_t k) {
            UnitFile& file = files[k];
            if (result == 0) {
                log_line(None, gen_text::generating, file.path);
                if (errStream) file.log.replay(*errStream);
                result = file.result;
                if (result == 0) writer.write(file.path, file.text);
            }
            std::string().swap(file.text);  // written: its memory goes back at once
        });
    return result ? result : writer.result();
}

}  // namespace

int VIR2SystemC_SourceText::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    std::string parameters;
    gen::take_runtime_helpers();
    if (int r = top_level_parameters(get_description_list(), parameters)) return r;
    const bool parameters_use_helpers = gen::take_runtime_helpers();
    std::vector<std::string> unit_names;
    each_unit(get_description_list(), [&](VIR_Declaration* unit) {
        if (unit->get_name() && unit->get_name()->get_name()) unit_names.push_back(unit->get_name()->get_name());
    });
    gen::set_unit_names(unit_names);
    // The members of variables of tasks and blocks are named before any analysis, which may
    // reach them through dotted names from other modules.
    each_unit(get_description_list(), [](VIR_Declaration* unit) {
        if (auto* module = vir_cast<VIR_ModuleDeclaration>(unit)) {
            gen::index_parameter_names(*module);
            gen::name_scopes(*module);
        }
    });
    gen::resolve_parameter_types(get_description_list());
    // Every module is analysed before any text is written: a dotted name in one module
    // (wait (dut.done)) decides how a declaration of another is written. The modules are then
    // written at the same time, each by one worker.
    int result = 0;
    each_unit(get_description_list(), [&](VIR_Declaration* unit) {
        if (auto* module = vir_cast<VIR_ModuleDeclaration>(unit); module && !result)
            result = module->prepare_generation(indent);
    });
    if (result) return result;
    // Guards raise lower-case letters: units whose file names differ only in case (Leaf and
    // leaf) keep their names as written after the guard, so that each header is read.
    std::unordered_map<std::string, std::unordered_set<std::string>> stems_by_guard;
    each_unit(get_description_list(), [&](VIR_Declaration* unit) {
        stems_by_guard[guard_text("_" + base_of(unit) + "_" + gen::unit_cpp_name(unit))].insert(gen::unit_file_stem(unit));
    });
    const std::vector<VIR_Declaration*> units = units_of(get_description_list());
    std::vector<UnitFile> files(units.size());
    // The head of every header down to the declarations first: how a declaration reads is
    // settled there, and other modules' texts read it. The rest of each header follows.
    add_to_each(units, files, [&](VIR_Declaration* unit, UnitFile& file) {
        const bool is_module = unit->get_kind() == VR_MODULE_DECLARATION_KIND;
        const std::string base = base_of(unit), stem = gen::unit_file_stem(unit);
        file.path = folder_of(unit) + stem + ".h";
        std::string& text = file.text;
        banner(text, stem + gen_text::banner_from_h, base);
        std::string guard = guard_text("_" + base + "_" + gen::unit_cpp_name(unit));
        if (stems_by_guard.find(guard)->second.size() > 1) guard += "_" + stem;
        text += "#ifndef " + guard + "_H\n#define " + guard + "_H\n\n";
        text += gen_text::include_systemc;
        file.include_pos = text.size();
        if (is_module) text += parameters;
        gen::take_runtime_helpers();
        if (auto* module = vir_cast<VIR_ModuleDeclaration>(unit))
            file.result = module->generate_declarations(text, mode, indent);
        else if (auto* udp = vir_cast<VIR_UDPDeclaration>(unit))
            settle_ports(*udp, indent);
        file.helpers = gen::take_runtime_helpers();
    });
    return write_in_order(units, files, [&](VIR_Declaration* unit, UnitFile& file) {
        const bool is_module = unit->get_kind() == VR_MODULE_DECLARATION_KIND;
        std::string& text = file.text;
        gen::take_runtime_helpers();
        if ((file.result = unit->generate_h(text, mode, indent, gen::no_list()))) return;
        const bool helpers = gen::take_runtime_helpers() || file.helpers || (is_module && parameters_use_helpers);
        if (auto* module = vir_cast<VIR_ModuleDeclaration>(unit)) {
            std::string includes;
            for (const std::string& entry : module->include_list) includes += "#include \"" + entry + ".h\"\n";
            if (module->gate_models_used) includes += gen_text::include_gate_models;
            if (helpers) includes += gen_text::include_expression_helpers;
            text.insert(file.include_pos, includes);
            module->include_list.clear();
        }
        text += "\n#endif\n";
    });
}

int VIR2SystemC_SourceText::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) {
    const std::vector<VIR_Declaration*> units = units_of(get_description_list());
    std::vector<UnitFile> files(units.size());
    return write_in_order(units, files, [&](VIR_Declaration* unit, UnitFile& file) {
        const std::string stem = gen::unit_file_stem(unit);
        file.path = folder_of(unit) + stem + ".cpp";
        std::string& text = file.text;
        banner(text, stem + gen_text::banner_from_cpp, base_of(unit));
        text += "#include \"" + stem + ".h\"\n";
        const std::size_t include_end = text.size();
        gen::take_runtime_helpers();
        if ((file.result = unit->generate_cpp(text, mode, indent, gen::no_list()))) return;
        if (gen::take_runtime_helpers()) text.insert(include_end, gen_text::include_expression_helpers);
    });
}

namespace {

VIR_ModuleDeclaration* find_top(VIR_List<VIR_Declaration>* list, const std::string& name) {
    if (!list) return nullptr;
    for (VIR_Declaration* d : *list)
        if (auto* m = vir_cast<VIR_ModuleDeclaration>(d))
            if (name == unit_name(m)) return m;
    return nullptr;
}

// The label a signal is traced under: its Verilog name, with the brackets of an escaped name
// (\array[0]) as parentheses, which SystemC would put there itself with a Warning (W711)
// among the model's printed lines.
std::string trace_label(const std::string& name) {
    std::string label = name;
    for (char& c : label) c = c == '[' ? '(' : c == ']' ? ')' : c;
    return gen::c_string_text(label);
}

std::string trace_label(const VIR_Declaration* decl) { return trace_label(std::string(unit_name(decl))); }

// The top module's ports as sc_main's signals: declared, bound and traced, so that a top
// module with ports elaborates.
void port_signals(std::string& out, std::string& traces, VIR_ModuleDeclaration& top) {
    if (!top.get_list_of_ports()) return;
    for (VIR_Declaration* p : *top.get_list_of_ports()) {
        VIR_SignalDeclaration* decl = gen::port_declaration(p);
        if (!decl) continue;
        // The port by its outside name (a header port written as an expression has one).
        const std::string verilog_name = gen::port_name(p);
        const std::string name = gen::cpp_name(verilog_name, unit_name(&top));
        std::string type = gen::port_channel_type(*decl, decl->get_var_type(), decl->get_is_signed());
        if (decl->symbolic_width) {
            // A width that depends on the module's parameters is only known inside the class:
            // the port's own type names the channel, or the value of a signal of several writers.
            const std::string port = "decltype(dut." + name + ")";
            const std::string value = "lumo_port_value<" + port + ">";
            type = gen::port_channel_type(*decl, decl->get_var_type(), decl->get_is_signed(), value);
            if (decl->four_valued || type == "sc_signal<" + value + " >") type = "lumo_channel_of<" + port + ">";
        }
        out += "\t" + type + " " + name + ";\n\tdut." + name + "(" + name + ");\n";
        traces += "\n\tsc_trace(tf, " + name + ", \"" + trace_label(verilog_name) + "\");";
    }
}

bool needs_channel_helper(VIR_ModuleDeclaration& top) {
    if (!top.get_list_of_ports()) return false;
    for (VIR_Declaration* p : *top.get_list_of_ports()) {
        VIR_SignalDeclaration* decl = gen::port_declaration(p);
        if (decl && decl->symbolic_width) return true;
    }
    return false;
}

// Nets, and registers that are neither memories, strings nor parts of a port; the label is the
// Verilog name.
void item_traces(std::string& traces, VIR_ModuleDeclaration& top) {
    if (!top.get_other_items()) return;
    for (VIR* item : *top.get_other_items()) {
        bool traced = item->get_kind() == VR_NET_DECLARATION_KIND && !gen::is_not_connected_net(item);
        if (item->get_kind() == VR_REGISTER_DECLARATION_KIND) {
            auto* reg = static_cast<VIR_RegisterDeclaration*>(item);
            auto* name = vir_cast<VIR_RegisterIdentifier>(reg->get_name());
            traced = !name || !name->get_ranges() || name->get_ranges()->size() == 0;
        }
        if (!traced) continue;
        auto* decl = static_cast<VIR_Declaration*>(item);
        traces += "\n\tsc_trace(tf, dut." + gen::cpp_name(decl->get_name()) + ", \"" + trace_label(decl) + "\");";
    }
}

// The finest time precision of the design's modules: the kernel must resolve it, so that short
// delays do not round to 0.
std::string time_resolution(VIR_List<VIR_Declaration>* list) {
    VIR_ModuleDeclaration::TimeStep finest;
    double finest_seconds = 0;
    if (list)
        for (VIR_Declaration* d : *list)
            if (auto* m = vir_cast<VIR_ModuleDeclaration>(d)) {
                VIR_ModuleDeclaration::TimeStep p = m->get_time_precision();
                if (p.base < VR_S_TB || p.base > VR_FS_TB || p.magnitude <= 0) continue;
                double seconds = p.magnitude;
                for (int k = VR_S_TB; k < p.base; ++k) seconds /= 1000;
                if (finest_seconds == 0 || seconds < finest_seconds) {
                    finest_seconds = seconds;
                    finest = p;
                }
            }
    return "\tsc_set_time_resolution(" + std::to_string(finest.magnitude) + ", " + gen_text::time_unit(finest.base) + ");\n";
}

}  // namespace

bool VIR2SystemC_SourceText::top_module_found() {
    const std::string top_name = general_settings ? general_settings->top_module : std::string();
    if (find_top(get_description_list(), top_name)) return true;
    log_line(Error, gen_text::module_not_found, top_name);
    return false;
}

int VIR2SystemC_SourceText::generate_main(std::string& out) {
    const std::string top_name = general_settings ? general_settings->top_module : std::string();
    VIR_ModuleDeclaration* top = find_top(get_description_list(), top_name);
    if (!top) {
        log_line(Error, gen_text::module_not_found, top_name);
        return -1;
    }
    const std::string base = base_of(top);
    const std::string path = top->get_file_path() + gen::file_safe(base) + "_main.cpp";
    log_line(None, gen_text::generating, path);
    out.clear();
    banner(out, gen::file_safe(base) + "_main.cpp\n\tThis file is generated from ", base);
    out += gen_text::include_systemc;
    if (needs_channel_helper(*top)) out += "#include \"lumo_ports.h\"\n";
    out += "#include \"" + gen::unit_file_stem(top) + ".h\"\n\nint sc_main(int ac, char *av[])\n{\n";
    out += time_resolution(get_description_list());
    out += "\t//Instantiated Top Module...\n\t";
    out += gen::unit_cpp_name(top);
    out += "\tdut(\"dut\");\n";
    std::string traces;
    std::string ports;
    port_signals(ports, traces, *top);
    if (!ports.empty()) out += "\n\t//Top Module Ports...\n" + ports;
    // A source named .hid.v has an empty base: the VCD file takes the top module's name.
    const std::string vcd = base.empty() ? gen::unit_cpp_name(top) : gen::file_safe(base);
    out += "\n\t//VCD File...\n\tsc_trace_file *tf = sc_create_vcd_trace_file(\"" + vcd + "\");";
    item_traces(traces, *top);
    out += traces;
    // $finish ends the run at once, as in Verilog: no other process runs after it.
    out += "\n\n\t//Start Simulation...\n\tsc_set_stop_mode(SC_STOP_IMMEDIATE);\n\tsc_start();\n\n";
    out += "\tsc_close_vcd_trace_file(tf);\n\n\treturn 0;\n}\n";
    FileWriter files;
    files.write(path, out);
    return files.result();
}
