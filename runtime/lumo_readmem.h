// lumo runtime: $readmemh and $readmemb.
//
//     lumo_readmemh(file, memory, first [, start [, end]])
//     lumo_readmemb(file, memory, first [, start [, end]])
// read hexadecimal (binary) words separated by white space into a memory (a C array of values
// or of signals) whose element 0 is the Verilog word of address `first`, the memory's lowest
// index. Words go from address start (the lowest when not given) towards address end (the
// highest when not given; downwards when end is below start), never outside the memory.
// "//" and "/* */" comments are skipped, "@address" moves to that address, '_' separates
// digits, x and z digits read as 0. A file that cannot be opened is reported on standard
// error and leaves the memory as it is. A file name held in a value rather than a literal
// (a parameter, a register holding a text) is given as lumo_text(value): the text of a string,
// or the characters of a number's bytes, the last one lowest, zero bytes left out.
#ifndef LUMO_READMEM_H
#define LUMO_READMEM_H

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>

#include "systemc.h"
#include "lumo_signal.h"

namespace lumo {
namespace readmem {

// Value of the binary digit text (most significant first), low 64 bits.
inline std::uint64_t low_bits(const std::string& bits) {
    std::uint64_t v = 0;
    for (char c : bits) v = (v << 1) | std::uint64_t(c == '1');
    return v;
}

// The digits right-aligned in `width` characters (cut or padded with '0').
inline std::string fit(const std::string& bits, int width) {
    if (int(bits.size()) >= width) return bits.substr(bits.size() - std::size_t(width));
    return std::string(std::size_t(width) - bits.size(), '0') + bits;
}

template <class T>
typename std::enable_if<std::is_arithmetic<T>::value>::type set(T& e, const std::string& bits) {
    e = T(low_bits(bits));
}
inline void set(sc_dt::sc_uint_base& e, const std::string& bits) { e = low_bits(bits); }
inline void set(sc_dt::sc_int_base& e, const std::string& bits) { e = std::int64_t(low_bits(bits)); }
inline void set(sc_dt::sc_unsigned& e, const std::string& bits) { e = ("0b0" + fit(bits, e.length())).c_str(); }
inline void set(sc_dt::sc_signed& e, const std::string& bits) { e = ("0b" + fit(bits, e.length())).c_str(); }
inline void set(sc_dt::sc_lv_base& e, const std::string& bits) { e = fit(bits, e.length()).c_str(); }
inline void set(sc_dt::sc_bv_base& e, const std::string& bits) { e = fit(bits, e.length()).c_str(); }
inline void set(sc_dt::sc_logic& e, const std::string& bits) { e = sc_dt::sc_logic(!bits.empty() && bits.back() == '1'); }
template <class T>
void set(sc_core::sc_signal_inout_if<T>& e, const std::string& bits) {
    T v = e.read();
    set(v, bits);
    e.write(v);
    // Loaded as blocking assignments write: the word shows at once.
    if (auto* c = dynamic_cast<lumo_committable*>(&e)) c->commit();
}

// The bits of one word's digits; base 16 or 2.
inline std::string bits_of(const std::string& digits, int base) {
    std::string bits;
    for (char c : digits) {
        if (c == '_') continue;
        int v = 0;
        if (c >= '0' && c <= '9') v = c - '0';
        else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        if (base == 2) bits += v ? '1' : '0';
        else
            for (int b = 3; b >= 0; --b) bits += ((v >> b) & 1) ? '1' : '0';
    }
    return bits;
}

// The next word or "@address" of the file; false at its end. Skips white space and comments.
inline bool next_token(std::FILE* f, std::string& token) {
    token.clear();
    int c;
    for (;;) {
        c = std::fgetc(f);
        if (c == EOF) return false;
        if (std::isspace(c)) continue;
        if (c == '/') {
            int d = std::fgetc(f);
            if (d == '/') {
                while (c != EOF && c != '\n') c = std::fgetc(f);
                continue;
            }
            if (d == '*') {
                int prev = 0;
                while ((c = std::fgetc(f)) != EOF && !(prev == '*' && c == '/')) prev = c;
                continue;
            }
            if (d != EOF) std::ungetc(d, f);
        }
        break;
    }
    while (c != EOF && !std::isspace(c) && c != '/') {
        token += char(c);
        c = std::fgetc(f);
    }
    if (c == '/') std::ungetc(c, f);
    return true;
}

template <class E, std::size_t N>
void load(const std::string& name, E (&memory)[N], int base, long first, const long* start, const long* end) {
    const char* file = name.c_str();
    std::FILE* f = std::fopen(file, "r");
    if (!f) {
        std::fprintf(stderr, "$readmem%c: cannot open %s\n", base == 16 ? 'h' : 'b', file);
        return;
    }
    const long lowest = first, highest = first + long(N) - 1;
    long at = start ? *start : lowest;
    const long stop = end ? *end : highest;
    const long step = stop < at ? -1 : 1;
    std::string token;
    while (next_token(f, token)) {
        if (token[0] == '@') {
            at = long(low_bits(bits_of(token.substr(1), 16)));
            continue;
        }
        if ((step > 0 && at > stop) || (step < 0 && at < stop)) break;
        if (at >= lowest && at <= highest) set(memory[at - first], bits_of(token, base));
        at += step;
    }
    std::fclose(f);
}

}  // namespace readmem
}  // namespace lumo

inline std::string lumo_text(const std::string& s) { return s; }
inline std::string lumo_text(const char* s) { return s ? s : ""; }
inline std::string lumo_text(const sc_dt::sc_unsigned& v) {
    std::string text;
    for (int top = (v.length() - 1) / 8 * 8; top >= 0; top -= 8) {
        unsigned c = 0;
        for (int b = 7; b >= 0; --b) c = (c << 1) | unsigned(top + b < v.length() && v.test(top + b));
        if (c) text += char(c);
    }
    return text;
}
inline std::string lumo_text(std::uint64_t v) {
    std::string text;
    for (int top = 56; top >= 0; top -= 8)
        if (unsigned c = unsigned(v >> top) & 0xff) text += char(c);
    return text;
}
inline std::string lumo_text(const sc_dt::sc_uint_base& v) { return lumo_text(std::uint64_t(v.to_uint64())); }
inline std::string lumo_text(const sc_dt::sc_int_base& v) { return lumo_text(std::uint64_t(v.to_int64())); }
template <class T, typename std::enable_if<std::is_integral<T>::value, int>::type = 0>
std::string lumo_text(T v) {
    return lumo_text(std::uint64_t(v));
}

template <class E, std::size_t N>
void lumo_readmemh(const std::string& file, E (&memory)[N], long first) {
    lumo::readmem::load(file, memory, 16, first, nullptr, nullptr);
}
template <class E, std::size_t N>
void lumo_readmemh(const std::string& file, E (&memory)[N], long first, long start) {
    lumo::readmem::load(file, memory, 16, first, &start, nullptr);
}
template <class E, std::size_t N>
void lumo_readmemh(const std::string& file, E (&memory)[N], long first, long start, long end) {
    lumo::readmem::load(file, memory, 16, first, &start, &end);
}

template <class E, std::size_t N>
void lumo_readmemb(const std::string& file, E (&memory)[N], long first) {
    lumo::readmem::load(file, memory, 2, first, nullptr, nullptr);
}
template <class E, std::size_t N>
void lumo_readmemb(const std::string& file, E (&memory)[N], long first, long start) {
    lumo::readmem::load(file, memory, 2, first, &start, nullptr);
}
template <class E, std::size_t N>
void lumo_readmemb(const std::string& file, E (&memory)[N], long first, long start, long end) {
    lumo::readmem::load(file, memory, 2, first, &start, &end);
}

#endif
