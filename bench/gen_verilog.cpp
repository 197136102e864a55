// Writes a large, valid Verilog design of about the requested number of lines, for timing the
// translator on inputs the size of real designs.
//
//   lumo_bench_gen netlist|rtl|synth <lines> [output-file]
//
// netlist: one flat gate-level module after a few cell modules: blocks of wire and reg
//          declarations, continuous assignments, gate primitives, cell instances with named
//          ports and always @(posedge clk) blocks of non-blocking assignments.
// rtl:     many small modules (registers, a case statement, a function of their inputs),
//          chained by instances in a top module.
// synth:   one flat module as synthesis tools write it: escaped names (\n12 , \regs[13] ),
//          continuous assignments of bitwise expressions, gate primitives, and one
//          always @(posedge clk) block with an if per register bit.
// The output is deterministic: the same arguments give the same text.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

class Writer {
public:
    explicit Writer(FILE* out) : out_(out) {}
    ~Writer() { flush(); }
    // Appends one line (a line feed is added) and counts it.
    void line(const std::string& text) {
        buf_ += text;
        buf_ += '\n';
        ++lines_;
        if (buf_.size() > (1u << 20)) flush();
    }
    long lines() const { return lines_; }
    bool flush() {
        bool ok = std::fwrite(buf_.data(), 1, buf_.size(), out_) == buf_.size();
        buf_.clear();
        return ok;
    }

private:
    FILE* out_;
    std::string buf_;
    long lines_ = 0;
};

std::string num(long n) { return std::to_string(n); }

// Names of the netlist's signals: w<chunk>_<i> wires, r<chunk>_<i> registers.
std::string w(long chunk, long i) { return "w" + num(chunk) + "_" + num(i); }
std::string r(long chunk, long i) { return "r" + num(chunk) + "_" + num(i); }

const char* const kGates[] = {"and", "or", "nand", "nor", "xor", "xnor"};
const char* const kOps[] = {" & ", " | ", " ^ ", " ~^ "};

// Wires and registers declared per netlist chunk.
const long kWires = 32;
const long kRegs = 8;

void netlist_cells(Writer& o) {
    o.line("// Cell library of the generated netlist");
    o.line("module dffr (d, clk, rst, q);");
    o.line("  input d, clk, rst;");
    o.line("  output q;");
    o.line("  reg q;");
    o.line("  always @(posedge clk or posedge rst)");
    o.line("    if (rst)");
    o.line("      q <= 1'b0;");
    o.line("    else");
    o.line("      q <= d;");
    o.line("endmodule");
    o.line("");
    o.line("module mux2 (a, b, s, y);");
    o.line("  input a, b, s;");
    o.line("  output y;");
    o.line("  assign y = s ? b : a;");
    o.line("endmodule");
    o.line("");
}

// One chunk of about 90 lines; its first wire reads the last wire of the chunk before.
void netlist_chunk(Writer& o, long c) {
    o.line("  // block " + num(c));
    for (long i = 0; i < kWires; i += 8) {
        std::string decl = "  wire";
        for (long k = i; k < i + 8; ++k) decl += (k == i ? " " : ", ") + w(c, k);
        o.line(decl + ";");
    }
    std::string regs = "  reg";
    for (long k = 0; k < kRegs; ++k) regs += (k == 0 ? " " : ", ") + r(c, k);
    o.line(regs + ";");
    const std::string prev = c == 0 ? std::string("a[0]") : w(c - 1, kWires - 1);
    o.line("  assign " + w(c, 0) + " = " + prev + " ^ a[" + num(c % 32) + "];");
    o.line("  assign " + w(c, 1) + " = b[" + num((c * 7) % 32) + "] & ~" + w(c, 0) + ";");
    // Continuous assignments over the wires before them.
    for (long k = 2; k < 14; ++k) {
        o.line("  assign " + w(c, k) + " = " + w(c, k - 1) + kOps[k % 4] + w(c, (c + k) % (k - 1)) + ";");
    }
    o.line("  assign " + w(c, 14) + " = " + r(c, 0) + " ? " + w(c, 13) + " : " + w(c, 12) + ";");
    o.line("  assign " + w(c, 15) + " = ~(" + w(c, 14) + " | " + r(c, 1) + ");");
    // Gate primitives, some with two inputs, some with three.
    for (long k = 16; k < 26; ++k) {
        std::string g = std::string("  ") + kGates[k % 6] + " g" + num(c) + "_" + num(k) + " (" + w(c, k) + ", " +
                        w(c, k - 1) + ", " + w(c, k - 3);
        if (k % 3 == 0) g += ", " + r(c, k % kRegs);
        o.line(g + ");");
    }
    o.line("  not n" + num(c) + " (" + w(c, 26) + ", " + w(c, 25) + ");");
    o.line("  buf u" + num(c) + " (" + w(c, 27) + ", " + w(c, 26) + ");");
    // Cell instances with named ports, written over several lines as netlisters do.
    for (long k = 28; k < 30; ++k) {
        o.line("  dffr x" + num(c) + "_" + num(k) + " (");
        o.line("    .d(" + w(c, k - 1) + "),");
        o.line("    .clk(clk),");
        o.line("    .rst(rst),");
        o.line("    .q(" + w(c, k) + ")");
        o.line("  );");
    }
    o.line("  mux2 m" + num(c) + " (.a(" + w(c, 29) + "), .b(" + w(c, 28) + "), .s(" + r(c, 2) + "), .y(" + w(c, 30) +
           "));");
    o.line("  assign " + w(c, 31) + " = " + w(c, 30) + " ^ " + r(c, 7) + ";");
    // The registers of the block.
    o.line("  always @(posedge clk)");
    o.line("    begin");
    for (long k = 0; k < kRegs; ++k) o.line("      " + r(c, k) + " <= " + w(c, (k * 3 + 5) % kWires) + ";");
    o.line("    end");
    o.line("");
}

void netlist(Writer& o, long target) {
    o.line("// Generated gate-level netlist");
    o.line("`timescale 1ns/1ps");
    o.line("");
    netlist_cells(o);
    o.line("module top (clk, rst, a, b, y);");
    o.line("  input clk, rst;");
    o.line("  input [31:0] a, b;");
    o.line("  output [31:0] y;");
    o.line("");
    long c = 0;
    long chunk_lines = 0;
    // Chunks while one more still fits before the two closing lines.
    do {
        const long before = o.lines();
        netlist_chunk(o, c++);
        chunk_lines = o.lines() - before;
    } while (o.lines() + chunk_lines + 2 <= target);
    o.line("  assign y = {a[31:1], " + w(c - 1, kWires - 1) + "};");
    o.line("endmodule");
}

// One small module of about 40 lines.
void rtl_module(Writer& o, long m) {
    const std::string name = "unit" + num(m);
    o.line("module " + name + " (clk, rst, en, din, dout);");
    o.line("  parameter W = 8;");
    o.line("  input clk, rst, en;");
    o.line("  input [W-1:0] din;");
    o.line("  output [W-1:0] dout;");
    o.line("  reg [W-1:0] acc;");
    o.line("  reg [1:0] state;");
    o.line("  wire [W-1:0] nxt;");
    o.line("  wire carry;");
    o.line("");
    o.line("  function [W-1:0] mix;");
    o.line("    input [W-1:0] x, y;");
    o.line("    begin");
    o.line("      mix = (x << 1) ^ y ^ " + num(m % 251) + ";");
    o.line("    end");
    o.line("  endfunction");
    o.line("");
    o.line("  assign {carry, nxt} = acc + din;");
    o.line("  assign dout = en ? mix(acc, din) : acc;");
    o.line("");
    o.line("  always @(posedge clk or posedge rst)");
    o.line("    if (rst) begin");
    o.line("      acc <= 0;");
    o.line("      state <= 2'b00;");
    o.line("    end else begin");
    o.line("      case (state)");
    o.line("        2'b00: if (en) state <= 2'b01;");
    o.line("        2'b01: begin");
    o.line("          acc <= nxt;");
    o.line("          state <= carry ? 2'b10 : 2'b01;");
    o.line("        end");
    o.line("        2'b10: state <= 2'b11;");
    o.line("        default: begin");
    o.line("          acc <= acc - 1;");
    o.line("          state <= 2'b00;");
    o.line("        end");
    o.line("      endcase");
    o.line("    end");
    o.line("endmodule");
    o.line("");
}

void rtl(Writer& o, long target) {
    o.line("// Generated RTL design");
    o.line("`timescale 1ns/1ps");
    o.line("");
    // A unit is 40 lines of its own and 7 1/8 in the top module.
    long units = (target - 12) * 8 / 377;
    if (units < 1) units = 1;
    for (long m = 0; m < units; ++m) rtl_module(o, m);
    o.line("module top (clk, rst, en, din, dout);");
    o.line("  input clk, rst, en;");
    o.line("  input [7:0] din;");
    o.line("  output [7:0] dout;");
    for (long m = 0; m <= units; m += 8) {
        std::string decl = "  wire [7:0]";
        for (long k = m; k < m + 8 && k <= units; ++k) decl += (k == m ? " s" : ", s") + num(k);
        o.line(decl + ";");
    }
    o.line("  assign s0 = din;");
    for (long m = 0; m < units; ++m) {
        o.line("  unit" + num(m) + " #(8) i" + num(m) + " (");
        o.line("    .clk(clk),");
        o.line("    .rst(rst),");
        o.line("    .en(en),");
        o.line("    .din(s" + num(m) + "),");
        o.line("    .dout(s" + num(m + 1) + ")");
        o.line("  );");
    }
    o.line("  assign dout = s" + num(units) + ";");
    o.line("endmodule");
}

// Synthesized netlist: wires \n<k> , registers \regs[<k>] .
std::string sw(long k) { return "\\n" + num(k) + " "; }
std::string sr(long k) { return "\\regs[" + num(k) + "] "; }

const long kSynthWires = 32;  // per chunk
const long kSynthRegs = 4;
const long kSynthChunkLines = 4 + 1 + 16 + 8 + 2 * kSynthRegs;

// Declarations, assignments and gates of one chunk; its registers are written by the always
// block at the end of the module.
void synth_chunk(Writer& o, long c) {
    const long w0 = c * kSynthWires, r0 = c * kSynthRegs;
    for (long i = 0; i < kSynthWires; i += 8) {
        std::string decl = "  wire";
        for (long k = i; k < i + 8; ++k) decl += (k == i ? " " : ", ") + sw(w0 + k);
        o.line(decl + ";");
    }
    std::string regs = "  reg";
    for (long k = 0; k < kSynthRegs; ++k) regs += (k == 0 ? " " : ", ") + sr(r0 + k);
    o.line(regs + ";");
    const std::string prev = c == 0 ? std::string("a[0]") : sw(w0 - 1);
    o.line("  assign " + sw(w0) + " = " + prev + " ^ b[" + num(c % 32) + "];");
    for (long k = 1; k < 16; ++k) {
        const std::string x = sw(w0 + k - 1), y = sw(w0 + (k * 7 + 3) % k), z = sr(r0 + k % kSynthRegs);
        switch (k % 4) {
        case 0: o.line("  assign " + sw(w0 + k) + " = (" + x + " & " + y + ") | ~" + z + ";"); break;
        case 1: o.line("  assign " + sw(w0 + k) + " = " + x + " ^ " + z + ";"); break;
        case 2: o.line("  assign " + sw(w0 + k) + " = ~(" + x + " | " + y + ");"); break;
        default: o.line("  assign " + sw(w0 + k) + " = " + x + " & ~" + y + " & " + z + ";"); break;
        }
    }
    for (long k = 16; k < 24; ++k) {
        std::string g = std::string("  ") + kGates[k % 6] + " \\g" + num(w0 + k) + "  (" + sw(w0 + k) + ", " +
                        sw(w0 + k - 1) + ", " + sw(w0 + k - 5);
        if (k % 2 == 0) g += ", " + sr(r0 + k % kSynthRegs);
        o.line(g + ");");
    }
}

void synth(Writer& o, long target) {
    o.line("// Generated synthesized netlist");
    o.line("`timescale 1ns/1ps");
    o.line("");
    o.line("module top (clk, rst, a, b, y);");
    o.line("  input clk, rst;");
    o.line("  input [31:0] a, b;");
    o.line("  output y;");
    const long overhead = 12;
    long chunks = (target - overhead) / kSynthChunkLines;
    if (chunks < 1) chunks = 1;
    for (long c = 0; c < chunks; ++c) synth_chunk(o, c);
    o.line("  assign y = " + sw(chunks * kSynthWires - 1) + ";");
    o.line("  always @(posedge clk)");
    o.line("    begin");
    for (long k = 0; k < chunks * kSynthRegs; ++k) {
        o.line("      if (rst) " + sr(k) + "<= 1'b0;");
        o.line("      else " + sr(k) + "<= " + sw((k / kSynthRegs) * kSynthWires + 16 + k % 8) + ";");
    }
    o.line("    end");
    o.line("endmodule");
}

int usage() {
    std::fputs("usage: lumo_bench_gen netlist|rtl|synth <lines> [output-file]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) return usage();
    const std::string style = argv[1];
    char* end = nullptr;
    const long target = std::strtol(argv[2], &end, 10);
    if (!end || *end != '\0' || target < 1) return usage();
    if (style != "netlist" && style != "rtl" && style != "synth") return usage();
    FILE* out = argc == 4 ? std::fopen(argv[3], "wb") : stdout;
    if (!out) {
        std::fprintf(stderr, "lumo_bench_gen: cannot create %s\n", argv[3]);
        return 1;
    }
    bool ok;
    {
        Writer o(out);
        if (style == "netlist")
            netlist(o, target);
        else if (style == "synth")
            synth(o, target);
        else
            rtl(o, target);
        ok = o.flush();
    }
    if (out != stdout) ok = std::fclose(out) == 0 && ok;
    if (!ok) {
        std::fputs("lumo_bench_gen: write failed\n", stderr);
        return 1;
    }
    return 0;
}
