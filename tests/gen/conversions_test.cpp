// The one conversion of a value into its target (gen::converted), as a table: a value of each C++
// type that generation writes goes into each kind of target that takes values, in one C++
// program that is compiled against SystemC once and run; it reports every pair whose target
// does not hold the bits Verilog gives it. A pair whose text does not compile stops the program
// from building, which the test reports with the compiler's messages.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gen/expr_types.h"

namespace {

using gen::BitWidth;
using gen::CppKind;
using gen::CppType;
using u128 = unsigned __int128;

CppType type(CppKind k, long width = 0, bool part = false) {
    CppType t = CppType::of(k, part);
    if (width) t.width = BitWidth::of(width);
    return t;
}

CppType lumo_width(CppKind k, const char* width) {
    CppType t = CppType::of(k);
    t.width = BitWidth::symbolic(width);
    t.width.bits = 0;  // a width the C++ compiler knows: lumo_uint<W> of a template parameter
    return t;
}

u128 mask(int width) { return width >= 128 ? ~u128(0) : (u128(1) << width) - 1; }

// A value as C++ holds it: its mathematical value (negative for signed types), or its bits.
struct Source {
    const char* name;
    const char* text;
    CppType type;
    __int128 value;
    bool real = false;
};

enum class Into { object, truth, bit, part, count };

struct Target {
    const char* name;
    const char* type;  // of the target object (bit and part: of the vector)
    CppType cpp;
    int width;         // of the target's bits
    Into into = Into::object;
    const char* access = "";  // a bit or part of vector v: "v[3]", "v.range(11,4)"
    int low = 0;              // the first bit a bit or part target writes
    bool real = false;
};

const __int128 big_value = (__int128(0xF123456789ABCDEFULL) << 36) | 0x123456789ULL;  // 100 bits, odd

// The value of 100 bits read signed.
__int128 signed100(u128 bits) {
    bits &= mask(100);
    return (bits >> 99) & 1 ? __int128(bits) - (__int128(1) << 100) : __int128(bits);
}

// Every value is odd, so that a one-bit target, which takes a value sized to one bit, reads 1.
std::vector<Source> sources() {
    const __int128 u40 = 0xF123456789LL, s40 = -0x123456789LL, big_signed = signed100(u128(-big_value));
    return {
        {"bool", "true", type(CppKind::boolean), 1},
        {"int", "int(-75)", type(CppKind::int32), -75},
        {"unsigned", "181u", type(CppKind::uint32), 181},
        {"int64", "sc_dt::int64(-0x123456789LL)", type(CppKind::int64), -0x123456789LL},
        {"uint64", "sc_dt::uint64(0xF23456789ABCDEF1ULL)", type(CppKind::uint64), __int128(0xF23456789ABCDEF1ULL)},
        {"double", "2.5", type(CppKind::real), 2, true},
        {"sc_uint<8>", "cu8", type(CppKind::sc_uint, 8), 0xB5},
        {"sc_uint<40>", "cu40", type(CppKind::sc_uint, 40), u40},
        {"sc_int<8>", "ci8", type(CppKind::sc_int, 8), -75},
        {"sc_int<40>", "ci40", type(CppKind::sc_int, 40), s40},
        {"sc_biguint<100>", "cbu", type(CppKind::big_unsigned, 100), big_value},
        {"sc_bigint<100>", "cbi", type(CppKind::big_signed, 100), big_signed},
        {"sc_unsigned", "(cbu | cbu)", type(CppKind::big_unsigned), big_value},
        {"sc_signed", "(cbi | cbi)", type(CppKind::big_signed), big_signed},
        {"lumo_uint<8>", "cl8", lumo_width(CppKind::width_unsigned, "W8"), 0xB5},
        {"lumo_uint<100>", "cl100", lumo_width(CppKind::width_unsigned, "W100"), big_value},
        {"lumo_int<40>", "cli40", lumo_width(CppKind::width_signed, "W40"), s40},
        {"sc_logic", "sc_logic('1')", type(CppKind::logic), 1},
        {"sc_lv<8>", "clv8", type(CppKind::lv, 8), 0xB5},
        {"sc_lv<100>", "clv100", type(CppKind::lv, 100), big_value},
        {"sc_uint bit", "cu8[0]", type(CppKind::boolean, 0, true), 1},
        {"sc_int bit", "ci8[0]", type(CppKind::boolean, 0, true), 1},
        {"sc_biguint bit", "cbu[0]", type(CppKind::boolean, 0, true), 1},
        {"sc_uint part", "cu40.range(35,3)", type(CppKind::sc_uint, 33, true), (u40 >> 3) & 0x1FFFFFFFFLL},
        {"sc_int part", "ci40.range(36,4)", type(CppKind::sc_int, 33, true), __int128((u128(s40) >> 4) & 0x1FFFFFFFFULL)},
        {"sc_biguint part", "cbu.range(71,8)", type(CppKind::big_unsigned, 64, true), (big_value >> 8) & __int128(mask(64))},
        {"sc_biguint wide part", "cbu.range(97,3)", type(CppKind::big_unsigned, 95, true), (big_value >> 3) & __int128(mask(95))},
        {"sc_bigint part", "cbi.range(95,1)", type(CppKind::big_unsigned, 95, true),
         __int128((u128(-big_value) >> 1) & mask(95))},
        {"sc_lv part", "clv8.range(7,2)", type(CppKind::lv, 6, true), 0xB5 >> 2},
        {"lumo_bits", "lumo_bits(cu40, 35, 3, 40)", type(CppKind::uint64), (u40 >> 3) & 0x1FFFFFFFFLL},
        {"lumo_cat wide", "lumo_cat<64, 36>(cbu.range(99,36), cbu.range(35,0))", type(CppKind::big_unsigned, 100), big_value},
    };
}

std::vector<Target> targets() {
    auto object = [](const char* name, const char* t, CppType cpp, int width) { return Target{name, t, cpp, width}; };
    std::vector<Target> out = {
        object("bool", "bool", type(CppKind::boolean), 1),
        object("int", "int", type(CppKind::int32), 32),
        object("time", "sc_dt::uint64", type(CppKind::uint64), 64),
        object("sc_uint<8>", "sc_uint<8>", type(CppKind::sc_uint, 8), 8),
        object("sc_uint<64>", "sc_uint<64>", type(CppKind::sc_uint, 64), 64),
        object("sc_int<8>", "sc_int<8>", type(CppKind::sc_int, 8), 8),
        object("sc_int<40>", "sc_int<40>", type(CppKind::sc_int, 40), 40),
        object("sc_biguint<100>", "sc_biguint<100>", type(CppKind::big_unsigned, 100), 100),
        object("sc_bigint<100>", "sc_bigint<100>", type(CppKind::big_signed, 100), 100),
        object("lumo_uint<8>", "lumo_uint<W8>", lumo_width(CppKind::width_unsigned, "W8"), 8),
        object("lumo_uint<100>", "lumo_uint<W100>", lumo_width(CppKind::width_unsigned, "W100"), 100),
        object("lumo_int<40>", "lumo_int<W40>", lumo_width(CppKind::width_signed, "W40"), 40),
        object("sc_logic", "sc_logic", type(CppKind::logic), 1),
        object("sc_lv<8>", "sc_lv<8>", type(CppKind::lv, 8), 8),
        object("sc_lv<100>", "sc_lv<100>", type(CppKind::lv, 100), 100),
    };
    Target real{"real", "double", type(CppKind::real), 0};
    real.real = true;
    out.push_back(real);
    Target truth{"truth", "bool", type(CppKind::boolean), 1, Into::truth};
    out.push_back(truth);
    out.push_back(Target{"shift count", "", type(CppKind::unknown), 64, Into::count});
    out.push_back(Target{"sc_uint bit", "sc_uint<16>", type(CppKind::boolean, 0, true), 1, Into::bit, "v[3]", 3});
    out.push_back(Target{"sc_biguint bit", "sc_biguint<100>", type(CppKind::boolean, 0, true), 1, Into::bit, "v[70]", 70});
    out.push_back(Target{"lumo_bit_ref", "sc_uint<16>", type(CppKind::unknown), 1, Into::bit, "lumo_bit_ref(v, 3, 16)", 3});
    out.push_back(Target{"sc_uint part", "sc_uint<16>", type(CppKind::sc_uint, 8, true), 8, Into::part, "v.range(11,4)", 4});
    out.push_back(Target{"sc_int part", "sc_int<16>", type(CppKind::sc_int, 8, true), 8, Into::part, "v.range(11,4)", 4});
    out.push_back(Target{"sc_biguint part", "sc_biguint<100>", type(CppKind::sc_uint, 64, true), 64, Into::part,
                         "v.range(71,8)", 8});
    out.push_back(Target{"sc_biguint wide part", "sc_biguint<100>", type(CppKind::big_unsigned, 95, true), 95,
                         Into::part, "v.range(95,1)", 1});
    out.push_back(Target{"lumo_bits_ref", "sc_uint<16>", type(CppKind::unknown), 8, Into::part,
                         "lumo_bits_ref(v, 11, 4, 16)", 4});
    return out;
}

std::string hex128(u128 v) {
    char text[48];
    std::snprintf(text, sizeof text, "0x%016llxULL, 0x%016llxULL", static_cast<unsigned long long>(v >> 64),
                  static_cast<unsigned long long>(v));
    return text;
}

// The program's fixed part: the source objects, and the bits of any target.
const char* const program_head = R"(#include "lumo_expr.h"
#include <cstdio>
constexpr int W8 = 8, W40 = 40, W100 = 100;
using u128 = unsigned __int128;
const sc_uint<8> cu8 = 0xB5;
const sc_uint<40> cu40 = 0xF123456789ULL;
const sc_int<8> ci8 = -75;
const sc_int<40> ci40 = -0x123456789LL;
const sc_biguint<100> cbu("0xF123456789ABCDEF123456789");
const sc_bigint<100> cbi = -cbu;
const lumo_uint<W8> cl8 = 0xB5;
const lumo_uint<W100> cl100 = cbu;
const lumo_int<W40> cli40 = -0x123456789LL;
const sc_lv<8> clv8 = sc_lv<8>("10110101");
const sc_lv<100> clv100 = sc_lv<100>(cbu);
int failures = 0;
template <class T>
u128 bits(const T& t) {
    if constexpr (std::is_same<T, sc_dt::sc_logic>::value) {
        return t.to_bool();
    } else if constexpr (std::is_arithmetic<T>::value) {
        return u128(__int128(t));
    } else {
        const sc_biguint<128> b = sc_biguint<128>(t);
        return (u128(b.range(127, 64).to_uint64()) << 64) | b.range(63, 0).to_uint64();
    }
}
void check(const char* pair, u128 got, unsigned long long hi, unsigned long long lo, int width) {
    const u128 m = width >= 128 ? ~u128(0) : (u128(1) << width) - 1;
    const u128 want = (u128(hi) << 64) | lo;
    if ((got & m) != (want & m)) {
        ++failures;
        std::printf("FAIL %s: %016llx%016llx, not %016llx%016llx\n", pair, (unsigned long long)((got & m) >> 64),
                    (unsigned long long)(got & m), hi, lo);
    }
}
void check_real(const char* pair, double got, double want) {
    const double d = got > want ? got - want : want - got;
    if (d > 1e-9 * (want < 0 ? -want : want) + 1e-9) {
        ++failures;
        std::printf("FAIL %s: %g, not %g\n", pair, got, want);
    }
}
int sc_main(int, char**) {
)";

// The statements of one pair: the target set from the converted value in each form C++ gives
// a value to a target (assignment, and initialisation as of an argument or a signal's write).
void write_pair(std::ostringstream& out, const Source& s, const Target& t) {
    gen::AssignTarget target;
    target.cpp = t.cpp;
    target.is_real = t.real;
    target.truth = t.into == Into::truth;
    const std::string value = gen::converted(s.text, s.type, target);
    const std::string pair = std::string(s.name) + " into " + t.name;
    if (t.real) {
        char want[40];
        std::snprintf(want, sizeof want, "%.17g", double(s.value) + (s.real ? 0.5 : 0));
        out << "    { double t = " << value << "; check_real(\"" << pair << "\", t, " << want << "); }\n";
        return;
    }
    if (t.into == Into::truth) {
        out << "    { bool t = false; if (" << value << ") t = true; check(\"" << pair << "\", t, 0, 1, 1); }\n";
        return;
    }
    const u128 v = u128(s.value);
    if (t.into == Into::count) {
        // lumo_shl takes any count; one of 64 or more (a negative one is 2^64 less its
        // magnitude) shifts every bit out.
        const u128 want = s.value >= 0 && s.value < 64 ? u128(1) << int(s.value) : 0;
        out << "    { auto t = lumo_shl(sc_dt::uint64(1), " << value << "); check(\"" << pair << "\", bits(t), "
            << hex128(want) << ", 64); }\n";
        return;
    }
    if (t.into == Into::bit || t.into == Into::part) {
        const u128 want = (v & mask(t.width)) << t.low;
        out << "    { " << t.type << " v = 0; " << t.access << " = " << value << "; check(\"" << pair << "\", bits(v), "
            << hex128(want) << ", 128); }\n";
        return;
    }
    const std::string want = hex128(v & mask(t.width));
    out << "    { " << t.type << " t; t = " << value << "; check(\"" << pair << " (assigned)\", bits(t), " << want << ", "
        << t.width << "); }\n";
    out << "    { " << t.type << " t = " << value << "; check(\"" << pair << " (initialised)\", bits(t), " << want
        << ", " << t.width << "); }\n";
}

TEST(Conversion, EveryValueTypeIntoEveryTargetKeepsItsBits) {
#if !LUMO_BUILD_MODELS
    GTEST_SKIP() << "models are built by the plain build";
#endif
    std::ostringstream program;
    program << program_head;
    int pairs = 0;
    for (const Source& s : sources())
        for (const Target& t : targets()) {
            // A real goes into an integer by rounding, which sizing writes (lumo_round); and a
            // one-bit target takes a value sized to one bit, which these odd values read as.
            if (s.real && !t.real && t.into != Into::truth) continue;
            // Four-valued values are read as numbers (.to_uint()) before they count.
            const bool four = s.type.kind == CppKind::logic || s.type.kind == CppKind::lv;
            if (t.into == Into::count && (s.real || four)) continue;
            write_pair(program, s, t);
            ++pairs;
        }
    program << "    std::printf(\"%d failures\\n\", failures);\n    return failures != 0;\n}\n";

    const std::filesystem::path dir = std::filesystem::path(LUMO_BUILD_DIR) / "conversions_table";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "table.cpp") << program.str();
    const std::string compile = "cd " + dir.string() + " && g++ -std=c++17 -O0 -w -I" LUMO_RUNTIME_DIR
                                " table.cpp -lsystemc -o table > compile.txt 2>&1";
    std::string messages;
    if (std::system(compile.c_str()) != 0) {
        std::ifstream log(dir / "compile.txt");
        std::string line;
        int shown = 0;
        while (std::getline(log, line) && shown < 40)
            if (line.find("error") != std::string::npos) {
                messages += line + "\n";
                ++shown;
            }
        FAIL() << "the table of " << pairs << " pairs does not compile (" << (dir / "table.cpp").string() << "):\n"
               << messages;
    }
    const std::string run = "cd " + dir.string() + " && ./table > run.txt 2>&1";
    const int status = std::system(run.c_str());
    std::ifstream log(dir / "run.txt");
    std::string line, failures;
    while (std::getline(log, line))
        if (line.rfind("FAIL", 0) == 0) failures += line + "\n";
    EXPECT_EQ(status, 0) << failures;
    EXPECT_EQ(failures, "");
}

}  // namespace
