// Gate primitives (and ... xnor, buf, not, bufif0/1, notif0/1): each gate is a pair of macro
// calls of the runtime header lumo_gate.h, one among the members of the module class and one in
// its constructor.
#include <cctype>
#include <string>

#include "driver/settings.h"
#include "gen/gen.h"
#include "gen/port_temps.h"
#include "gen/names.h"
#include "gen/proc_gen.h"
#include "gen/port_binding.h"
#include "ir/cast.h"

namespace {

enum class GateShape { n_input, n_output, enable };

struct GateText {
    GateShape shape;
    const char* word;      // in the macro stem
    const char* fallback;  // the name of a gate written without one
};

// By VR_GateSwType; the switches and pull gates that follow are refused elsewhere.
constexpr GateText gate_texts[] = {
    {GateShape::n_input, "AND", "AND"},       {GateShape::n_input, "NAND", "NAND"},
    {GateShape::n_input, "OR", "OR"},         {GateShape::n_input, "NOR", "NOR"},
    {GateShape::n_input, "XOR", "XOR"},       {GateShape::n_input, "XNOR", "XNOR"},
    {GateShape::n_output, "BUF", "buf"},      {GateShape::n_output, "NOT", "not"},
    {GateShape::enable, "BUFIF0", "BUFIF0"},  {GateShape::enable, "BUFIF1", "BUFIF1"},
    {GateShape::enable, "NOTIF0", "NOTIF0"},  {GateShape::enable, "NOTIF1", "NOTIF1"},
};

// By VR_TimeBaseType.
constexpr const char* unit_words[] = {"SC_SEC", "SC_MS", "SC_US", "SC_NS", "SC_PS", "SC_FS"};

// The largest number of inputs (and ... xnor) or outputs (buf, not) that lumo_gate.h has
// macros for; scripts/gen-lumo-gate.sh writes them.
constexpr std::size_t max_terminals = 64;

namespace texts {
const char* const stem = "SC_";
const char* const delay_suffix = "_DELAY";
const char* const imp_open = "_IMP(";
const char* const dec_open = "_DEC(";
const char* const not_single_bit = "Output port can not be bound to more than one single bit!";
const char* const too_many_terminals = "gate %s has more terminals than lumo_gate.h provides for";
}  // namespace texts

const GateText* text_of(VR_GateSwType type) {
    return type >= VR_AND_GS && type <= VR_NOTIF1_GS ? &gate_texts[type] : nullptr;
}

bool honour_delays() { return !general_settings || general_settings->honour_delays; }

void use_gate_models(VIRCodeGen_Block* module_ptr) {
    if (VIR_ModuleDeclaration* m = gen::module_of(module_ptr)) m->gate_models_used = true;
}

// A gate output drives one bit: a one-bit name, a bit of a vector, or a word of a memory of
// one-bit words.
bool single_bit(VIR_Expression* e) {
    auto width_of = [](VIR* decl) {
        auto* d = vir_cast<VIR_Declaration>(decl);
        return d ? d->width_text : std::string();
    };
    if (!e) return false;
    if (e->get_kind() == VR_ID_EXPRESSION_KIND)
        return width_of(static_cast<VIR_IdExpression*>(e)->get_declaration()) == "1";
    if (auto* sel = vir_cast<VIR_IdIndexed>(e)) {
        if (!sel->get_indx()) return false;
        return !sel->get_is_memory_select() || width_of(sel->get_declaration()) == "1";
    }
    return false;
}

bool simple_token(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.') return false;
    return true;
}

// The C++ name of a gate's label: it names the members the gate's macros declare.
std::string label_name(VIRCodeGen_Block* module_ptr, const VIR_Identifier* label) {
    return gen::cpp_name(label->get_name(), gen::enclosing_module_name(module_ptr));
}

// What a gate needs of itself to write its macros, whatever its shape.
struct GateParts {
    VR_GateSwType type;
    VIR_Identifier* label;
    int line;                     // for the fallback name
    VIR_Delay2* delay;            // a VIR_Delay3 for enable gates
    std::size_t count;            // inputs or outputs in the stem; 0 for enable gates
    VIRCodeGen_Block* module_ptr;
};

class GateWriter {
public:
    GateWriter(const GateParts& parts, std::string& imp, std::string& dec, int indent)
        : p_(parts), imp_(imp), dec_(dec), indent_(indent), text_(text_of(parts.type)) {}

    // The member macro call into out; imp and dec keep their calls for the constructor.
    // bind(args) appends the terminals and returns false when an output is refused.
    template <class Bind>
    int write(std::string& out, Bind bind) {
        use_gate_models(p_.module_ptr);
        if (!text_) return 0;
        const bool delayed = honour_delays() && p_.delay;
        std::string stem = texts::stem;
        stem += text_->word;
        if (text_->shape != GateShape::enable) stem += std::to_string(p_.count);
        if (delayed) stem += texts::delay_suffix;
        imp_ = stem + texts::imp_open;
        dec_ = stem + texts::dec_open;

        const std::string name = gate_name();
        if (p_.count > max_terminals) {
            dec_.clear();
            gen::refuse(out, format(texts::too_many_terminals, name).c_str());
            return 0;
        }
        std::string args = name + ",";
        if (delayed)
            if (int r = delay_arguments(args)) return r;
        bool accepted = true;
        if (int r = bind(args, accepted)) return r;
        if (!accepted) {
            // The constructor gets nothing: a dangling macro call would only add errors.
            dec_.clear();
            gen::refuse(out, texts::not_single_bit);
            return 0;
        }
        args += ");";
        imp_ += args;
        dec_ += args;
        gen::tabs(out, indent_);
        out += imp_;
        out += '\n';
        return 0;
    }

private:
    static std::string format(const char* pattern, const std::string& arg) {
        std::string text = pattern;
        std::size_t at = text.find("%s");
        if (at != std::string::npos) text.replace(at, 2, arg);
        return text;
    }

    std::string gate_name() const {
        if (p_.label && p_.label->get_name()) return label_name(p_.module_ptr, p_.label);
        // Unnamed gates on one line (or a name already taken) get distinct names.
        return gen::unique_member_name(p_.module_ptr, std::string(text_->fallback) + "_" + std::to_string(p_.line));
    }

    // A delay value as read, in a form that SystemC's time takes (a vector or a net is a count).
    int value_text(VIR_Expression* e, std::string& text) const {
        if (!e) return 0;
        const bool count = !proc_gen::native_count(e);
        if (count) text += "double(";
        if (int r = e->generate_cpp(text, VR_RVALUE_GEN, indent_, gen::no_list())) return r;
        if (count) text += ")";
        return 0;
    }

    // rise, fall[, turn-off], unit: each counted in the time unit of the gate's file.
    int delay_arguments(std::string& args) const {
        VIR_Delay2* d = p_.delay;
        std::string first, second, third;
        if (int r = value_text(d->get_delayval1(), first)) return r;
        if (int r = value_text(d->get_delayval2(), second)) return r;
        if (!d->get_delayval2()) second = first;
        if (text_->shape == GateShape::enable) {
            auto* d3 = static_cast<VIR_Delay3*>(d);
            if (int r = value_text(d3->get_delayval3(), third)) return r;
            if (!d3->get_delayval3()) third = d->get_delayval2() ? smaller(first, second) : first;
        }
        const int scale = d->get_time_scale1();
        auto scaled = [&](const std::string& v) {
            if (scale == 1) return v;
            std::string text = simple_token(v) ? v : "(" + v + ")";
            return text + "*" + std::to_string(scale);
        };
        args += scaled(first) + "," + scaled(second) + ",";
        if (text_->shape == GateShape::enable) args += scaled(third) + ",";
        const int base = d->get_time_scale_base1();
        args += base >= VR_S_TB && base <= VR_FS_TB ? unit_words[base] : unit_words[VR_NS_TB];
        args += ",";
        return 0;
    }

    // The turn-off delay of an enable gate given two delays: the smaller of them.
    static std::string smaller(const std::string& a, const std::string& b) {
        auto is_number = [](const std::string& t) {
            return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
        };
        if (is_number(a) && is_number(b)) return gen::read_decimal(a) <= gen::read_decimal(b) ? a : b;
        return "((" + a + ")<(" + b + ")?(" + a + "):(" + b + "))";
    }

    const GateParts& p_;
    std::string& imp_;
    std::string& dec_;
    int indent_;
    const GateText* text_;
};

// An output terminal: checked, then bound; false in accepted when refused. An enable gate's
// output is a resolved one-bit port: a bit of a net that it drives is driven beside the net's
// other drivers.
int bind_output(VIR_Expression* e, std::string& args, int indent, bool& accepted, bool resolved = false) {
    if (!single_bit(e)) {
        accepted = false;
        return 0;
    }
    if (!resolved) return e->generate_h(args, VR_OUTPUT_BIND_GEN, indent, gen::no_list());
    gen::BoundPort port;
    port.type.cls = gen::ValueType::logic;
    port.type.width = "1";
    port.channel = "sc_signal_resolved";
    port.output = true;
    gen::BindingPort bound(port, "");
    return e->generate_h(args, VR_OUTPUT_BIND_GEN, indent, gen::no_list());
}

int bind_input(VIR_Expression* e, std::string& args, int indent) {
    return e ? e->generate_h(args, VR_INPUT_BIND_GEN, indent, gen::no_list()) : 0;
}

int analyse(VIR_Expression* e, int indent) {
    std::string scratch;
    if (e) e->generate_h(scratch, VR_ANALYSIS_GEN, indent, gen::no_list());
    return 0;
}

int constructor_call(std::string& out, const std::string& dec) {
    if (dec.empty()) return 0;
    out += "\n\t\t";
    out += dec;
    out += '\n';
    return 0;
}

void reserve_label(VIRCodeGen_Block* module_ptr, VIR_Identifier* label) {
    if (label && label->get_name()) gen::reserve_member_name(module_ptr, label_name(module_ptr, label));
}

template <class T>
std::size_t size_of(VIR_List<T>* list) {
    return list ? list->size() : 0;
}

}  // namespace

// ---- and, nand, or, nor, xor, xnor: one output, n inputs ----------------------------------

int VIR2SystemC_NInputGateInstantiation::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    switch (mode) {
    case VR_ANALYSIS_GEN:
        reserve_label(get_module_ptr(), get_label());
        analyse(get_output(), indent);
        for (std::size_t i = 0; i < size_of(get_inputs()); ++i) analyse((*get_inputs())[i], indent);
        return 0;
    case VR_DEFAULT_GEN: {
        GateParts parts{get_gstype(), get_label(), get_line_number(), get_delay(), size_of(get_inputs()), get_module_ptr()};
        return GateWriter(parts, imp_text, dec_text, indent).write(out, [&](std::string& args, bool& accepted) {
            if (int r = bind_output(get_output(), args, indent + 1, accepted); r || !accepted) return r;
            for (std::size_t i = 0; i < size_of(get_inputs()); ++i) {
                args += ",";
                if (int r = bind_input((*get_inputs())[i], args, indent)) return r;
            }
            return 0;
        });
    }
    case VR_CTOR_GEN:
        use_gate_models(get_module_ptr());
        return constructor_call(out, dec_text);
    default:
        return 0;
    }
}

int VIR2SystemC_NInputGateInstantiation::generate_cpp(std::string&, int, int, VR_StringList&) { return 0; }

// ---- buf, not: n outputs, one input -----------------------------------------------------

int VIR2SystemC_NOutputGateInstantiation::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    switch (mode) {
    case VR_ANALYSIS_GEN:
        reserve_label(get_module_ptr(), get_label());
        analyse(get_input(), indent);
        for (std::size_t i = 0; i < size_of(get_outputs()); ++i) analyse((*get_outputs())[i], indent);
        return 0;
    case VR_DEFAULT_GEN: {
        GateParts parts{get_gstype(), get_label(), get_line_number(), get_delay(), size_of(get_outputs()), get_module_ptr()};
        return GateWriter(parts, imp_text, dec_text, indent).write(out, [&](std::string& args, bool& accepted) {
            for (std::size_t i = 0; i < size_of(get_outputs()); ++i) {
                if (int r = bind_output((*get_outputs())[i], args, indent + 1, accepted); r || !accepted) return r;
                args += ",";
            }
            return bind_input(get_input(), args, indent);
        });
    }
    case VR_CTOR_GEN:
        use_gate_models(get_module_ptr());
        return constructor_call(out, dec_text);
    default:
        return 0;
    }
}

int VIR2SystemC_NOutputGateInstantiation::generate_cpp(std::string&, int, int, VR_StringList&) { return 0; }

// ---- bufif0, bufif1, notif0, notif1: output, data input, enable ---------------------------

int VIR2SystemC_EnableGateInstantiation::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    switch (mode) {
    case VR_ANALYSIS_GEN:
        reserve_label(get_module_ptr(), get_label());
        analyse(get_output(), indent);
        analyse(get_input(), indent);
        analyse(get_enable(), indent);
        // A disabled gate drives z, which only a four-valued net can carry.
        if (auto* target = vir_cast<VIR_IdExpression>(get_output()))
            if (auto* decl = vir_cast<VIR_Declaration>(target->get_declaration())) decl->four_valued = true;
        return 0;
    case VR_DEFAULT_GEN: {
        const int line = get_output() ? get_output()->get_line_number() : get_line_number();
        GateParts parts{get_gstype(), get_label(), line, get_delay(), 0, get_module_ptr()};
        return GateWriter(parts, imp_text, dec_text, indent).write(out, [&](std::string& args, bool& accepted) {
            if (int r = bind_output(get_output(), args, indent + 1, accepted, true); r || !accepted) return r;
            args += ",";
            if (int r = bind_input(get_input(), args, indent + 1)) return r;
            args += ",";
            return bind_input(get_enable(), args, indent + 1);
        });
    }
    case VR_CTOR_GEN:
        use_gate_models(get_module_ptr());
        return constructor_call(out, dec_text);
    default:
        return 0;
    }
}

int VIR2SystemC_EnableGateInstantiation::generate_cpp(std::string&, int, int, VR_StringList&) { return 0; }
