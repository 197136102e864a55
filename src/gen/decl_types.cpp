#include "gen/decl_types.h"

#include <cstdlib>

#include "gen/gen.h"

namespace gen {

namespace {

bool is_literal(const VIR_Expression* e) { return e && e->get_kind() == VR_NUMBER_KIND; }

std::string value_text(VIR_Expression* e, int indent, int* result = nullptr) {
    std::string text;
    int r = e ? e->generate_cpp(text, VR_RVALUE_GEN, indent, no_list()) : 0;
    if (result) *result = r;
    return text;
}

// "-7" rebases an index of [x:7] to 0; a negative low bound adds its magnitude.
std::string literal_offset(VIR_Expression* lsb) {
    auto* n = static_cast<VIR_Number*>(lsb);
    std::string offset = n->get_sign() == VR_MINUS_UB ? "+" : "-";
    if (n->get_digits()) offset += n->get_digits();
    return offset;
}

void erase_first(std::string& text, const char* what) {
    std::size_t at = text.find(what);
    if (at != std::string::npos) text.erase(at, std::char_traits<char>::length(what));
}

// "first - second + 1" with the " - 0" and " - 1 + 1" that bounds like [N-1:0] leave removed.
std::string symbolic_width(const std::string& first, const std::string& second) {
    std::string text = first + " - " + second + " + 1";
    erase_first(text, " - 0");
    erase_first(text, " - 1 + 1");
    return text;
}

std::string literal_width(const std::string& msb, const std::string& lsb) {
    return std::to_string(std::labs(read_decimal(msb) - read_decimal(lsb)) + 1);
}

}  // namespace

void compute_width(VIR2SystemC_Declaration& decl, VIR_Expression* msb, VIR_Expression* lsb, bool tri,
                   int indent) {
    if (!decl.width_text.empty()) return;
    if (!msb || !lsb) {
        decl.width_text = "1";
    } else if (is_literal(msb) && is_literal(lsb)) {
        std::string m = value_text(msb, indent), l = value_text(lsb, indent);
        long width = std::labs(read_decimal(m) - read_decimal(l)) + 1;
        decl.wide = width > 64;
        decl.width_text = std::to_string(width);
        decl.lsb_offset = literal_offset(lsb);
    } else {
        decl.symbolic_width = true;
        std::string m = value_text(msb, indent), l = value_text(lsb, indent);
        decl.width_text = is_literal(msb) ? symbolic_width(l, m) : symbolic_width(m, l);
        decl.lsb_offset = is_literal(lsb) ? literal_offset(lsb) : " - " + l;
    }
    if (tri) decl.four_valued = true;
}

std::string value_type(const VIR2SystemC_Declaration& decl, bool is_signed, TypeForm form) {
    const std::string& w = decl.width_text;
    const char* signal_class = written_at_once(decl) ? "lumo_signal<" : "sc_signal<";
    if (form == TypeForm::signal && written_at_once(decl))
        use_runtime(module_of(decl.get_module_ptr()), runtime_signal);
    if (decl.is_string) {
        if (form == TypeForm::signal) return signal_class + std::string("sc_string>");
        return form == TypeForm::argument ? "sc_string " : "sc_string";
    }
    if (decl.four_valued) {
        if (w == "1") {
            if (form == TypeForm::signal) return "sc_signal_resolved";
            return form == TypeForm::argument ? "sc_logic " : "sc_logic";
        }
        if (form == TypeForm::signal) return "sc_signal_rv<" + w + ">";
        return form == TypeForm::argument ? "sc_lv<" + w + "> " : "sc_lv<" + w + ">";
    }
    if (w == "1") {
        if (form == TypeForm::signal) return signal_class + std::string("bool>");
        return form == TypeForm::argument ? "bool " : "bool";
    }
    static const char* const integer_types[2][2] = {{"sc_uint<", "sc_int<"}, {"sc_biguint<", "sc_bigint<"}};
    std::string plain = std::string(integer_types[decl.wide][is_signed]) + w + "> ";
    return form == TypeForm::signal ? signal_class + plain + ">" : plain;
}

std::string port_type(const VIR2SystemC_Declaration& decl, VR_PortType dir, VR_VariableType var,
                      bool is_signed) {
    static const char* const classes[] = {"", "sc_in", "sc_out", "sc_inout"};
    if (dir < VR_INPUT_PORT || dir > VR_INOUT_PORT) return "";
    std::string cls = classes[dir];
    if (var == VR_INTEGER_VARIABLE) return cls + "<int>";
    if (var != VR_REG_VARIABLE && var != VR_NONE_VARIABLE) return "";
    if (decl.four_valued) return decl.width_text == "1" ? cls + "_resolved" : cls + "_rv<" + decl.width_text + ">";
    return cls + "<" + value_type(decl, is_signed, TypeForm::plain) + ">";
}

std::string port_channel_type(const VIR2SystemC_Declaration& decl, VR_VariableType var, bool is_signed) {
    if (var == VR_INTEGER_VARIABLE) return "sc_signal<int>";
    if (decl.four_valued) return decl.width_text == "1" ? "sc_signal_resolved" : "sc_signal_rv<" + decl.width_text + ">";
    return "sc_signal<" + value_type(decl, is_signed, TypeForm::plain) + ">";
}

int dimension_width(std::string& out, VIR_Expression* msb, VIR_Expression* lsb, int indent) {
    if (!msb || !lsb) return 0;
    int r = 0;
    std::string m = value_text(msb, indent, &r);
    if (r) return r;
    std::string l = value_text(lsb, indent, &r);
    if (r) return r;
    if (is_literal(msb) && is_literal(lsb))
        out += literal_width(m, l);
    else
        out += is_literal(lsb) ? symbolic_width(m, l) : symbolic_width(l, m);
    return 0;
}

}  // namespace gen
