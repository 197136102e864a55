// Task calls: system tasks here (printing, $monitor, $strobe, $finish, $readmemh, ...); calls of
// user tasks go to user_task_call_h / user_task_call_cpp.
#include <cstring>
#include <vector>

#include "driver/ErrorLogger.h"
#include "driver/messages.h"
#include "gen/expr_texts.h"
#include "gen/expr_types.h"
#include "gen/gen.h"
#include "gen/selects.h"
#include "gen/names.h"
#include "gen/proc_gen.h"
#include "gen/port_binding.h"
#include "gen/proc_texts.h"
#include "gen/subprograms_gen.h"
#include "ir/cast.h"

namespace {

enum class Task { stop, print, readmem, time, dump, refused };

// The print family: whether a line end follows, and when the text is printed.
enum class When { now, step_end, monitor };
struct PrintTask {
    const char* name;
    bool line_end;
    When when;
};
constexpr PrintTask print_tasks[] = {
    {"display", true, When::now},       {"displayb", true, When::now},      {"displayh", true, When::now},
    {"displayo", true, When::now},      {"write", false, When::now},        {"writeb", false, When::now},
    {"writeh", false, When::now},       {"writeo", false, When::now},       {"strobe", true, When::step_end},
    {"strobeb", true, When::step_end},  {"strobeh", true, When::step_end},  {"strobeo", true, When::step_end},
    {"monitor", true, When::monitor},   {"monitorb", true, When::monitor},  {"monitorh", true, When::monitor},
    {"monitoro", true, When::monitor},
};

// The value conversion of the b, h and o forms for arguments that no format takes.
char radix_of(const std::string& name) {
    char last = name.empty() ? 0 : name.back();
    return last == 'b' || last == 'h' || last == 'o' ? last : 0;
}

const PrintTask* print_task(const std::string& name) {
    for (const auto& t : print_tasks)
        if (name == t.name) return &t;
    return nullptr;
}

Task task_of(const std::string& name) {
    static const struct {
        const char* name;
        Task task;
    } tasks[] = {{"stop", Task::stop},         {"finish", Task::stop},       {"readmemh", Task::readmem},
                 {"readmemb", Task::readmem},  {"time", Task::time},         {"stime", Task::time},
                 {"realtime", Task::time},     {"dumpfile", Task::dump},     {"dumpvars", Task::dump},
                 {"dumpon", Task::dump},       {"dumpoff", Task::dump},      {"dumpall", Task::dump}};
    if (print_task(name)) return Task::print;
    for (const auto& t : tasks)
        if (name == t.name) return t.task;
    return Task::refused;
}

std::string call_name(VIR_TaskEnable& call, int mode, int indent, int* r) {
    std::string text;
    *r = call.get_name() ? call.get_name()->generate_cpp(text, mode, indent + 1, gen::no_list()) : 0;
    return text;
}

bool is_monitor_name(const std::string& name) {
    const PrintTask* t = print_task(name);
    return t && t->when == When::monitor;
}

// An empty position; where an empty connection of an instance made the net of that name, the
// position names it too.
bool empty_position(const VIR_Expression* e) { return gen::is_not_connected(e); }

// `$display()` has no argument; an empty position among others prints a blank.
std::vector<VIR_Expression*> arguments(VIR_TaskEnable& call) {
    std::vector<VIR_Expression*> args;
    if (call.get_params())
        for (VIR_Expression* a : *call.get_params()) args.push_back(a);
    if (args.size() == 1 && empty_position(args[0])) args.clear();
    return args;
}

std::string unit_text(const VIR_ModuleDeclaration* module) {
    VIR_ModuleDeclaration::TimeStep unit = module ? module->get_time_unit() : VIR_ModuleDeclaration::TimeStep{};
    return "sc_time(" + std::to_string(unit.magnitude) + ", " + gen_text::time_unit(unit.base) + ")";
}

// A string literal as a C++ literal, with %m standing for the module's name.
std::string literal_text(const VIR_StringExpression& s, const char* module_name) {
    std::string name;
    for (const char* c = module_name; *c; ++c) {
        if (*c == '%') name += '%';
        if (*c == '"' || *c == '\\') name += '\\';
        name += *c;
    }
    std::string text = "\"";
    const char* str = s.get_str() ? s.get_str() : "";
    for (const char* c = str; *c; ++c) {
        if (c[0] == '%' && (c[1] == 'm' || c[1] == 'M')) {
            text += name;
            ++c;
            continue;
        }
        if (c[0] == '%' && c[1] == '%') {
            text += "%%";
            ++c;
            continue;
        }
        if (c[0] == '\\' && c[1]) {
            // Escapes that C reads as Verilog does stay; any other escaped character stands
            // for itself (C would read \x or \a otherwise).
            ++c;
            if (std::strchr("nt\\\"01234567", *c)) text += '\\';
        }
        text += *c;
    }
    return text + "\"";
}

// The letters of the conversions of a format that take a value, in order.
std::string conversion_letters(const char* f) {
    std::string letters;
    for (const char* p = f; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        while (*p == '-' || *p == '.' || (*p >= '0' && *p <= '9')) ++p;
        if (!*p) break;
        if (std::strchr("dDhHxXoObBcCsStTvVeEfFgG", *p)) letters += *p;
    }
    return letters;
}

int conversions(const char* f) { return int(conversion_letters(f).size()); }

// The conversion letter that takes each argument ('\0' for a format or a value none takes).
std::vector<char> taking_conversions(const std::vector<VIR_Expression*>& args) {
    std::vector<char> taken(args.size(), '\0');
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto* s = vir_cast<VIR_StringExpression>(args[i]);
        if (!s) continue;
        const std::string letters = conversion_letters(s->get_str() ? s->get_str() : "");
        for (std::size_t k = 0; k < letters.size() && i + 1 + k < args.size(); ++k) taken[i + 1 + k] = letters[k];
        i += letters.size();
    }
    return taken;
}

// Every format has a value for each of its conversions, as the runtime reads them in turn.
bool formats_complete(const std::vector<VIR_Expression*>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto* s = vir_cast<VIR_StringExpression>(args[i]);
        if (!s) continue;
        std::size_t take = std::size_t(conversions(s->get_str() ? s->get_str() : ""));
        if (args.size() - 1 - i < take) return false;
        i += take;
    }
    return true;
}

bool has_time_conversion(const std::vector<VIR_Expression*>& args) {
    for (VIR_Expression* a : args)
        if (auto* s = vir_cast<VIR_StringExpression>(a))
            for (const char* p = s->get_str() ? s->get_str() : ""; *p; ++p)
                if (p[0] == '%') {
                    const char* q = p + 1;
                    while (*q == '-' || *q == '.' || (*q >= '0' && *q <= '9')) ++q;
                    if (*q == 't' || *q == 'T') return true;
                    if (*q == '%') p = q;
                }
    return false;
}

// $realtime: printed on its own, it shows the digits that its module's precision resolves.
bool realtime_call(const VIR_Expression* e) {
    auto* call = vir_cast<VIR_FunctionCall>(e);
    if (!call || call->get_func_decl() || !call->get_func()) return false;
    std::string name;
    call->get_func()->generate_cpp(name, VR_DEFAULT_GEN, 0, gen::no_list());
    return gen_text::system_call(name.c_str()) == gen_text::SystemCall::realtime;
}

// The decimal digits of a time in the module's unit that its precision resolves: 3 for
// 1ns/1ps, 1 for 10ns/1ns.
int precision_digits(const VIR_ModuleDeclaration& module) {
    auto decades = [](VIR_ModuleDeclaration::TimeStep t) {
        int d = 3 * (int(VR_FS_TB) - int(t.base));
        for (int m = t.magnitude; m >= 10; m /= 10) ++d;
        return d;
    };
    const int digits = decades(module.get_time_unit()) - decades(module.get_time_precision());
    return digits > 0 ? digits : 0;
}

// One argument as the runtime takes it; %v (strength) takes a four-valued name with its x and z.
int argument_text(VIR_Expression* e, const VIR_ModuleDeclaration* module, int indent, std::string& out,
                  char conversion = '\0') {
    if (auto* s = vir_cast<VIR_StringExpression>(e)) {
        out += literal_text(*s, module && module->get_name() && module->get_name()->get_name() ? module->get_name()->get_name() : "");
        return 0;
    }
    if (empty_position(e)) {
        out += "\" \"";
        return 0;
    }
    const VIR_Declaration* d = proc_gen::declaration_of(e);
    const bool strength = (conversion == 'v' || conversion == 'V') && d && d->four_valued && proc_gen::is_plain_name(e);
    int r = 0;
    std::string value = proc_gen::text_of(e, strength ? VR_RVALUE_4V_GEN : VR_RVALUE_GEN, indent + 1, &r);
    if (r) return r;
    // The value at its Verilog width and signedness (an unsized literal: 32 bits, signed).
    const gen::ExprType type = gen::type_of(e);
    if (realtime_call(e) && module) {
        out += "lumo_time_val(" + value + ", " + std::to_string(precision_digits(*module)) + ")";
        return 0;
    }
    if (type.is_real) {
        out += "lumo_val(" + value + ")";
        return 0;
    }
    out += "lumo_val(" + value + ", " + (type.width.known() ? type.width.text : std::string("0")) +
           (type.is_signed ? ", true)" : ")");
    return 0;
}

// The print statements of one call: a statement per value before the first format, then the
// format with everything after it; the display forms end the line.
int print_statements(VIR_TaskEnable& call, const PrintTask& task, const std::string& name, std::string& out, int indent) {
    const std::vector<VIR_Expression*> args = arguments(call);
    if (!formats_complete(args)) {
        gen::refuse(out, format_msg(proc_text::too_few_arguments, name).c_str());
        return 0;
    }
    const VIR_ModuleDeclaration* module = gen::module_of(call.get_module_ptr());
    const char radix = radix_of(name);
    // The b, h and o forms print the values that no format takes in their radix.
    const std::string bare = radix ? std::string("lumo_radix('") + radix + "'), " : std::string();
    std::size_t i = 0;
    for (; i < args.size() && args[i]->get_kind() != VR_STRING_EXPRESSION_KIND; ++i) {
        gen::tabs(out, indent);
        out += "lumo_print(" + bare;
        if (int r = argument_text(args[i], module, indent, out)) return r;
        out += ");\n";
    }
    if (i == args.size()) {
        if (task.line_end) {
            gen::tabs(out, indent);
            out += "lumo_println();\n";
        }
        return 0;
    }
    gen::tabs(out, indent);
    out += task.line_end ? "lumo_println(" : "lumo_print(";
    out += bare;
    if (has_time_conversion(args)) out += "lumo_unit(" + unit_text(module) + "), ";
    const std::vector<char> taken = taking_conversions(args);
    for (std::size_t k = i; k < args.size(); ++k) {
        if (k > i) out += ", ";
        if (int r = argument_text(args[k], module, indent, out, taken[k])) return r;
    }
    out += ");\n";
    return 0;
}

const std::string& monitor_process_of(VIR_TaskEnable& call) {
    return proc_gen::process_name(call.monitor_name, proc_text::monitor_process, &call, call.get_module_ptr());
}

int monitor_header(VIR_TaskEnable& call, int mode, int indent) {
    VIR_ModuleDeclaration* module = gen::module_of(call.get_module_ptr());
    if (!module) return 0;
    const std::string name = monitor_process_of(call);
    if (mode == VR_DEFAULT_GEN) {
        module->monitor_process_text += "\tvoid " + name + "();\n";
        return 0;
    }
    // VR_CTOR_GEN
    module->monitor_process_text += "\n\t\tSC_METHOD(" + name + ");\n";
    std::string items;
    VR_StringList seen;
    for (VIR_Expression* a : arguments(call))
        if (a && a->get_kind() != VR_STRING_EXPRESSION_KIND)
            if (int r = a->generate_h(items, VR_SENSITIVITY_GEN, indent, seen)) return r;
    if (!items.empty()) module->monitor_process_text += "\t\tsensitive" + items + ";\n";
    // A monitor watches from the time its call runs; the whole body of an initial runs at 0.
    if (call.monitor_from_start)
        module->monitor_process_text += "\t\tlumo_monitor_on(this, \"" + name + "\");\n";
    else
        module->monitor_process_text += "\t\tdont_initialize();\n";
    return 0;
}

int monitor_body(VIR_TaskEnable& call, const PrintTask& task, const std::string& name, std::string& out, int indent) {
    VIR_ModuleDeclaration* module = gen::module_of(call.get_module_ptr());
    if (!module) return 0;
    const std::string key = "this, \"" + monitor_process_of(call) + "\"";
    std::string body;
    gen::process_definition_head(body, module, monitor_process_of(call));
    body += "\tlumo_monitor(" + key + ", [this]() {\n";
    if (int r = print_statements(call, task, name, body, 2)) return r;
    body += "\t});\n}\n";
    module->monitor_process_bodies += body;
    if (!call.monitor_from_start) {
        gen::tabs(out, indent);
        out += "lumo_monitor_on(" + key + ");\n";
        gen::tabs(out, indent);
        out += monitor_process_of(call) + "();\n";
    }
    return 0;
}

int readmem(VIR_TaskEnable& call, const std::string& name, std::string& out, int indent) {
    const std::vector<VIR_Expression*> args = arguments(call);
    VIR_Expression* file = args.size() >= 2 ? args[0] : nullptr;
    auto* memory = args.size() >= 2 ? vir_cast<VIR_IdExpression>(args[1]) : nullptr;
    if (!file || empty_position(file) || !proc_gen::is_plain_name(memory)) {
        gen::refuse(out, format_msg(proc_text::readmem_arguments, name).c_str());
        return 0;
    }
    // Any text names the file: a literal as it stands, another value through its text.
    std::string file_text;
    if (auto* literal = vir_cast<VIR_StringExpression>(file)) {
        file_text = literal_text(*literal, "");
    } else {
        int r = 0;
        file_text = "lumo_text(" + proc_gen::text_of(file, VR_RVALUE_GEN, indent + 1, &r) + ")";
        if (r) return r;
    }
    gen::tabs(out, indent);
    // The runtime counts the file's addresses from the memory's lowest index.
    out += "lumo_" + name + "(" + file_text + ", " + gen::written_name(memory) + ", " +
           gen::memory_low_bound(*memory, indent + 1);
    for (std::size_t k = 2; k < args.size() && k < 4; ++k) {
        out += ", ";
        int r = 0;
        out += proc_gen::text_of(args[k], VR_RVALUE_GEN, indent + 1, &r);
        if (r) return r;
    }
    out += ");\n";
    return 0;
}

int system_call_cpp(VIR_TaskEnable& call, const std::string& name, std::string& out, int indent) {
    switch (task_of(name)) {
    case Task::stop:
        // Nothing after $finish or $stop runs. In a task or function a return would go on in the
        // caller: the calling process is killed instead, which unwinds it from here.
        gen::tabs(out, indent);
        out += "sc_stop();\n";
        gen::tabs(out, indent);
        out += proc_gen::in_subprogram(call.get_parent_block()) ? "sc_get_current_process_handle().kill();\n" : "return;\n";
        return 0;
    case Task::print: {
        const PrintTask& task = *print_task(name);
        if (task.when == When::monitor) return monitor_body(call, task, name, out, indent);
        if (task.when == When::now) return print_statements(call, task, name, out, indent);
        // $strobe: the values as the time step ends.
        gen::tabs(out, indent);
        out += "lumo_at_step_end([=]() {\n";
        if (int r = print_statements(call, task, name, out, indent + 1)) return r;
        gen::tabs(out, indent);
        out += "});\n";
        return 0;
    }
    case Task::readmem:
        return readmem(call, name, out, indent);
    case Task::time:
        gen::tabs(out, indent);
        out += name == "realtime" ? "sc_time_stamp().to_double();\n" : "sc_time_stamp();\n";
        return 0;
    case Task::dump:
        if (errStream)
            errStream->Logg(Warning, 0, call.get_line_number(), call.get_file_name(),
                            format_msg(proc_text::dump_dropped, name));
        return 0;
    default:
        gen::refuse(out, format_msg(proc_text::system_task_refused, name).c_str());
        return 0;
    }
}

}  // namespace

int VIR2SystemC_TaskEnable::generate_h(std::string& out, int mode, int indent, VR_StringList& strs) {
    auto& self = *static_cast<VIR_TaskEnable*>(this);
    if (!get_is_system()) return gen::user_task_call_h(self, out, mode, indent, strs);
    int r = 0;
    const std::string name = call_name(self, mode, indent, &r);
    if (r) return r;
    if (is_monitor_name(name)) {
        is_monitor = true;
        monitor_process_of(self);
    }
    VIR_ModuleDeclaration* module = gen::module_of(get_module_ptr());
    switch (mode) {
    case VR_ANALYSIS_GEN: {
        std::string scratch;
        if (is_monitor)
            for (VIR_Expression* a : arguments(self))
                if (a)
                    if (int r2 = a->generate_h(scratch, mode, indent, gen::no_list())) return r2;
        switch (task_of(name)) {
        case Task::print:
            gen::use_runtime(module, gen::runtime_print);
            if (print_task(name)->when != When::now) gen::use_runtime(module, gen::runtime_sched);
            break;
        case Task::readmem: {
            gen::use_runtime(module, gen::runtime_readmem);
            // The memory is written as blocking assignments write it: the process reads the
            // words it loaded at once.
            const std::vector<VIR_Expression*> args = arguments(self);
            if (args.size() >= 2 && proc_gen::is_plain_name(args[1])) {
                proc_gen::mark_blocking_target(args[1]);
                proc_gen::note_write(args[1]);
            }
            break;
        }
        default:
            break;
        }
        return 0;
    }
    case VR_DEFAULT_GEN:
    case VR_CTOR_GEN:
        return is_monitor ? monitor_header(self, mode, indent) : 0;
    default:
        return 0;
    }
}

int VIR2SystemC_TaskEnable::generate_cpp(std::string& out, int mode, int indent, VR_StringList& strs) {
    auto& self = *static_cast<VIR_TaskEnable*>(this);
    if (!get_is_system()) return gen::user_task_call_cpp(self, out, mode, indent, strs);
    if (mode == VR_LOCAL_DECL_GEN) return 0;
    int r = 0;
    const std::string name = call_name(self, mode, indent, &r);
    if (r) return r;
    return system_call_cpp(self, name, out, indent);
}
