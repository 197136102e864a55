#!/usr/bin/env python3
"""Differential expression tester: random Verilog expressions, Icarus Verilog against lumo.

Each module of a run holds many random expressions over operands of random width and
signedness (registers, wires, parameters, local parameters, literals of every base, size and
sign), each assigned to a target of random width and signedness in one of five contexts
(blocking assignment to a variable, non-blocking assignment to a register, continuous
assignment to a wire, an input port of a sub-instance, a function argument) and printed with
%h and %0d, or printed as it stands (at its own width and sign). Icarus runs the module, lumo translates it and its model is compiled and run; the
two outputs are compared line by line. Designs read no x or z: every operand is set, divisors
are odd, selects stay inside their vectors, exponents are unsigned.

A mismatch, or a model that does not compile, is reduced to the smallest failing expression
and written as a ready end-to-end case (a folder with top.v and Icarus's expected.txt).

Seeds make runs repeatable: module k of a run with seed S is generated from (S, k).

  difftest.py --seed 1 --modules 4            four modules
  difftest.py --seed 7 --seconds 600          as many modules as ten minutes allow
"""

import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# Widths the generator favours: the edges of C++'s and SystemC's types.
FAVOURED_WIDTHS = [1, 7, 8, 31, 32, 33, 63, 64, 65, 100, 128]
CONTEXTS = ["blocking", "nonblocking", "continuous", "port", "function", "display"]
# With --templates: over a few registers, read through the ports of a module whose widths are
# parameters that the instance sets.
TEMPLATE = "template"


# ---- Random values and literals --------------------------------------------------------------

def random_width(rng, limit=128):
    if rng.random() < 0.75:
        w = rng.choice(FAVOURED_WIDTHS)
    else:
        w = rng.randint(1, limit)
    return min(w, limit)


def random_bits(rng, width):
    """A value of width bits; often an edge (0, 1, all ones, the sign bit alone)."""
    r = rng.random()
    if r < 0.1:
        return 0
    if r < 0.2:
        return 1
    if r < 0.3:
        return (1 << width) - 1
    if r < 0.4:
        return 1 << (width - 1)
    if r < 0.5:
        return (1 << (width - 1)) - 1
    return rng.getrandbits(width)


def sized_literal(rng, width, value, signed):
    base = rng.choice("dhbo") if width <= 64 else rng.choice("hhbo")
    if base == "b" and width > 40:
        base = "h"
    s = "s" if signed else ""
    if base == "d":
        digits = str(value)
    elif base == "h":
        digits = format(value, "x")
    elif base == "b":
        digits = format(value, "b")
    else:
        digits = format(value, "o")
    # Underscores now and then, never first or last.
    if len(digits) > 4 and rng.random() < 0.2:
        k = rng.randint(1, len(digits) - 1)
        digits = digits[:k] + "_" + digits[k:]
    return "%d'%s%s%s" % (width, s, base, digits)


class Node:
    """An expression: its text, and what the generator must know of it."""

    def __init__(self, text, width, signed, sized=True, const=False):
        self.text = text
        self.width = width        # self-determined width (for selects and concatenations)
        self.signed = signed
        self.sized = sized        # may stand in a concatenation
        self.const = const
        self.kids = []            # sub-expressions, for the reduction

    def __str__(self):
        return self.text


def leaf(text, width, signed, sized=True, const=False):
    return Node(text, width, signed, sized, const)


def node(text, width, signed, kids, sized=True, const=False):
    n = Node(text, width, signed, sized, const)
    n.kids = [k for k in kids if isinstance(k, Node)]
    return n


def literal(rng, wide_unsized=False):
    r = 0.3 if wide_unsized else rng.random()
    if r < 0.25:
        # Unsized decimal, maybe negated.
        v = rng.choice([0, 1, 2, 3, 5, 7, 100, 255, 256, 1000, 65535, 100000, 2147483647,
                        rng.randint(0, 1 << 20)])
        if rng.random() < 0.3 and v:
            return leaf("-%d" % v, 32, True, sized=False, const=True)
        return leaf(str(v), 32, True, sized=False, const=True)
    if r < 0.35:
        # Unsized based ('d unsized is left out: the translator cannot tell it from a plain
        # decimal number).
        # More digits than 32 bits stand only as a whole expression: under an operator Icarus
        # cuts them to 32 bits (-gstrict-expr-width) or widens the operator, and where the two
        # agree by chance neither is what the literal's width gives.
        width = rng.choice([36, 64, 80] if wide_unsized else [4, 8, 16, 32])
        v = random_bits(rng, width)
        signed = rng.random() < 0.3
        base = rng.choice("hbo")
        if base == "b" and width > 40:
            base = "h"
        digits = format(v, {"h": "x", "b": "b", "o": "o"}[base])
        if not wide_unsized and len(digits) * {"h": 4, "b": 1, "o": 3}[base] > 32:
            base, digits = "h", format(v, "x")  # 11 octal digits would make 33 bits
        text = "'%s%s%s" % ("s" if signed else "", base, digits)
        w = max(32, len(digits) * {"h": 4, "b": 1, "o": 3}[base])
        if rng.random() < 0.15:
            return leaf("-" + text, w, signed, sized=False, const=True)
        return leaf(text, w, signed, sized=False, const=True)
    width = random_width(rng)
    signed = rng.random() < 0.35
    text = sized_literal(rng, width, random_bits(rng, width), signed)
    if rng.random() < 0.15:
        return leaf("-" + text, width, signed, const=True)
    return leaf(text, width, signed, const=True)


# ---- Operands and the module -----------------------------------------------------------------

class Operand:
    def __init__(self, name, width, signed, kind, value=None, msb=None, lsb=None):
        self.name = name
        self.width = width
        self.signed = signed
        self.kind = kind          # reg, integer, wire, param, localparam, index
        self.value = value
        self.msb = width - 1 if msb is None else msb
        self.lsb = 0 if lsb is None else lsb

    def low(self):
        return min(self.msb, self.lsb)

    def high(self):
        return max(self.msb, self.lsb)


class Module:
    def __init__(self, rng, expressions):
        self.rng = rng
        self.operands = []
        self.indexes = []
        self.decls = []            # (name, declaration, value set at time 0 or None, names it reads)
        self.statements = []       # (context, target declaration, statement text, expression)
        self.pass_modules = {}
        self.templates = {}
        self.make_operands()
        for k in range(expressions):
            self.add_statement(k)

    # Operands: registers (some with a low bound other than 0, some ascending), integers,
    # wires of simple expressions of registers, parameters and local parameters.
    def make_operands(self):
        rng = self.rng
        for k in range(rng.randint(8, 14)):
            width = random_width(rng)
            signed = rng.random() < 0.4
            msb, lsb = width - 1, 0
            if width > 1 and rng.random() < 0.15:
                off = rng.randint(1, 8)
                msb, lsb = (width - 1 + off, off) if rng.random() < 0.7 else (off, width - 1 + off)
            o = Operand("r%d" % k, width, signed, "reg", random_bits(rng, width), msb, lsb)
            self.operands.append(o)
            rng_text = "[%d:%d] " % (msb, lsb) if width > 1 or msb != 0 else ""
            self.declare(o.name, "  reg %s%s%s;" % ("signed " if signed else "", rng_text, o.name),
                         "    %s = %s;" % (o.name, sized_literal(rng, width, o.value, False)))
        for k in range(rng.randint(1, 2)):
            o = Operand("n%d" % k, 32, True, "integer", random_bits(rng, 32))
            self.operands.append(o)
            self.declare(o.name, "  integer %s;" % o.name, "    %s = %s;" % (o.name, sized_literal(rng, 32, o.value, False)))
        regs = [o for o in self.operands if o.kind == "reg"]
        for k in range(rng.randint(2, 4)):
            a, b = rng.choice(regs), rng.choice(regs)
            width = random_width(rng)
            signed = rng.random() < 0.4
            op = rng.choice(["^", "+", "&", "|", "-"])
            o = Operand("w%d" % k, width, signed, "wire")
            self.operands.append(o)
            self.declare(o.name, "  wire %s%s%s = %s %s %s;" % (
                "signed " if signed else "", "[%d:0] " % (width - 1) if width > 1 else "", o.name,
                a.name, op, b.name), None, [a.name, b.name])
        for k in range(rng.randint(3, 6)):
            local = rng.random() < 0.4
            word = "localparam" if local else "parameter"
            name = ("L%d" if local else "P%d") % k
            r = rng.random()
            if r < 0.35:
                v = rng.choice([0, 1, 3, 7, 8, 31, 100, 1000, 100000, rng.randint(0, 1 << 16)])
                if rng.random() < 0.3 and v:
                    self.declare(name, "  %s %s = -%d;" % (word, name, v))
                else:
                    self.declare(name, "  %s %s = %d;" % (word, name, v))
                self.operands.append(Operand(name, 32, True, "param"))
            else:
                width = random_width(rng, 64)
                signed = rng.random() < 0.4
                value = random_bits(rng, width)
                self.declare(name, "  %s %s[%d:0] %s = %s;" % (
                    word, "signed " if signed else "", width - 1, name, sized_literal(rng, width, value, signed)))
                self.operands.append(Operand(name, width, signed, "param"))
        # Index registers with known values, for selects whose position is known when the
        # model runs.
        for k in range(3):
            o = Operand("ix%d" % k, 8, False, "index", rng.randint(0, 127))
            self.indexes.append(o)
            self.declare(o.name, "  reg [7:0] %s;" % o.name, "    %s = %d;" % (o.name, o.value))

    def declare(self, name, declaration, value=None, reads=()):
        self.decls.append((name, declaration, value, list(reads)))

    # ---- Expressions ----

    def operand(self):
        o = self.rng.choice(self.operands)
        return leaf(o.name, o.width, o.signed, const=o.kind in ("param", "localparam"))

    def selectable(self):
        regs = [o for o in self.operands if o.kind in ("reg", "wire") and o.width > 1]
        return self.rng.choice(regs) if regs else None

    def select(self):
        rng = self.rng
        o = self.selectable()
        if not o:
            return self.operand()
        lo, hi = o.low(), o.high()
        r = rng.random()
        if r < 0.3:
            i = rng.randint(lo, hi)
            return leaf("%s[%d]" % (o.name, i), 1, False)
        if r < 0.45:
            # A bit at a position known when the model runs.
            ix = rng.choice(self.indexes)
            if lo <= ix.value <= hi:
                return leaf("%s[%s]" % (o.name, ix.name), 1, False)
            return leaf("%s[%d]" % (o.name, rng.randint(lo, hi)), 1, False)
        if r < 0.75:
            a, b = rng.randint(lo, hi), rng.randint(lo, hi)
            a, b = max(a, b), min(a, b)
            if o.msb < o.lsb:
                a, b = b, a
            return leaf("%s[%d:%d]" % (o.name, a, b), abs(a - b) + 1, False)
        width = rng.randint(1, hi - lo + 1)
        ix = rng.choice(self.indexes)
        up = rng.random() < 0.5
        if up:
            base_ok = lo <= ix.value <= hi - width + 1
            base = ix.name if base_ok and rng.random() < 0.5 else str(rng.randint(lo, hi - width + 1))
            return leaf("%s[%s +: %d]" % (o.name, base, width), width, False)
        base_ok = lo + width - 1 <= ix.value <= hi
        base = ix.name if base_ok and rng.random() < 0.5 else str(rng.randint(lo + width - 1, hi))
        return leaf("%s[%s -: %d]" % (o.name, base, width), width, False)

    def expression(self, depth):
        rng = self.rng
        if depth <= 0 or rng.random() < 0.22:
            r = rng.random()
            if r < 0.45:
                return self.operand()
            if r < 0.7:
                return literal(rng)
            return self.select()
        r = rng.random()
        if r < 0.12:
            a = self.expression(depth - 1)
            op = rng.choice(["-", "+", "~", "!", "&", "|", "^", "~&", "~|", "~^"])
            if op in ("!", "&", "|", "^", "~&", "~|", "~^"):
                return node("%s(%s)" % (op, a), 1, False, [a])
            return node("%s(%s)" % (op, a), a.width, a.signed, [a], sized=a.sized)
        if r < 0.62:
            return self.binary(depth)
        if r < 0.72:
            c, a, b = self.expression(depth - 1), self.expression(depth - 1), self.expression(depth - 1)
            return node("(%s ? %s : %s)" % (c, a, b), max(a.width, b.width), a.signed and b.signed, [c, a, b],
                        sized=a.sized and b.sized)
        if r < 0.82:
            parts = [self.sized_expression(depth - 1) for _ in range(rng.randint(1, 3))]
            width = sum(p.width for p in parts)
            if rng.random() < 0.3 and width <= 64:
                n = rng.randint(1, 4)
                return node("{%d{%s}}" % (n, ", ".join(p.text for p in parts)), n * width, False, parts)
            return node("{%s}" % ", ".join(p.text for p in parts), width, False, parts)
        if r < 0.92:
            a = self.expression(depth - 1)
            f = rng.choice(["$signed", "$unsigned"])
            return node("%s(%s)" % (f, a), a.width, f == "$signed", [a], sized=a.sized)
        return self.select()

    def sized_expression(self, depth):
        for _ in range(10):
            e = self.expression(depth)
            if e.sized:
                return e
        return self.operand()

    def binary(self, depth):
        rng = self.rng
        op = rng.choice(["+", "-", "*", "/", "%", "&", "|", "^", "~^", "==", "!=", "===", "!==", "<", "<=",
                         ">", ">=", "&&", "||", "<<", ">>", "<<<", ">>>", "**", "+", "-", "&", "^"])
        a = self.expression(depth - 1)
        if op in ("<<", ">>", "<<<", ">>>"):
            if rng.random() < 0.5:
                b = leaf(str(rng.choice([0, 1, 3, 7, 8, 31, 32, 33, 63, 64, 65, 70, 99, 127, 128, 129, 200])),
                         32, True, sized=False, const=True)
            else:
                b = self.expression(depth - 1)
            return node("(%s %s %s)" % (a, op, b), a.width, a.signed, [a, b], sized=a.sized)
        if op == "**":
            # Small operands; an unsigned exponent, so no x for a zero base.
            base = rng.choice([self.small_operand(), literal_small(rng), a])
            exp = rng.choice([leaf(str(rng.randint(0, 5)), 32, True, sized=False, const=True),
                              self.small_unsigned()])
            return node("(%s ** %s)" % (base, exp), base.width, base.signed, [base, exp], sized=base.sized)
        if op in ("/", "%"):
            # Icarus divides by a value of more than 64 bits wrongly, or never ends: the divisor
            # is sized on its own ({b}) at 64 bits or fewer. Its two low bits set, it is never
            # zero, nor 1 (Icarus divides a continuous value of more than 64 bits by 1 into 0);
            # a signed one is kept positive (a sign bit of 0 above them), so never -1.
            b = self.sized_expression(depth - 1)
            for _ in range(10):
                if b.width <= 64:
                    break
                b = self.sized_expression(depth - 1)
            if b.width > 64:
                b = leaf(sized_literal(rng, 16, random_bits(rng, 16), False), 16, False, const=True)
            if rng.random() < 0.3:
                b = node("$signed({2'b0, %s} | 3'b011)" % b, b.width + 2, True, [b])
            else:
                b = node("({%s} | 2'b11)" % b, max(2, b.width), False, [b])
            return node("(%s %s %s)" % (a, op, b), max(a.width, b.width), a.signed and b.signed, [a, b],
                        sized=a.sized)
        b = self.expression(depth - 1)
        if op in ("==", "!=", "===", "!==", "<", "<=", ">", ">=", "&&", "||"):
            return node("(%s %s %s)" % (a, op, b), 1, False, [a, b])
        return node("(%s %s %s)" % (a, op, b), max(a.width, b.width), a.signed and b.signed, [a, b],
                    sized=a.sized and b.sized)

    def small_operand(self):
        small = [o for o in self.operands if o.width <= 8 and o.kind == "reg"]
        if not small:
            return literal_small(self.rng)
        o = self.rng.choice(small)
        return leaf(o.name, o.width, o.signed)

    def small_unsigned(self):
        o = self.selectable()
        if not o:
            return leaf("2'd2", 2, False, const=True)
        lo = o.low()
        w = self.rng.randint(1, min(3, o.high() - lo + 1))
        return leaf("%s[%d +: %d]" % (o.name, lo, w), w, False)

    # ---- Statements ----

    def add_statement(self, k):
        rng = self.rng
        if rng.random() < 0.01:
            # Printed as it stands, Icarus sizes it otherwise in each of its width modes.
            e = literal(rng, wide_unsized=True)
            context = rng.choice([c for c in CONTEXTS if c != "display"])
        else:
            e = self.expression(rng.randint(1, 4))
            context = rng.choice(CONTEXTS)
            saved = self.operands
            if context == TEMPLATE:
                regs = [o for o in saved if o.kind == "reg"]
                self.operands = rng.sample(regs, min(len(regs), rng.randint(1, 3)))
                e = self.expression(rng.randint(1, 4))
            for _ in range(10):
                if not misprinted(e, context):
                    break
                if context == "display" and not misprinted(e, "blocking"):
                    context = "blocking"
                    break
                e = self.expression(rng.randint(1, 4))
            else:
                e = self.operand()
            self.operands = saved
        self.add_expression(k, e, context)

    def add_expression(self, k, e, context, width=None, signed=None, integer=None):
        rng = self.rng
        if width is None:
            integer = rng.random() < 0.08 and context in ("blocking", "nonblocking")
            width = 32 if integer else random_width(rng)
            signed = True if integer else rng.random() < 0.4
            if context == "port":
                # Icarus computes a port's connection at its own width and extends it with a
                # sign that several operators report wrongly (a & b, c ? a : b, $signed(u)):
                # ports take no more bits than the connection has.
                width = min(width, e.width)
        name = "t%d" % k
        sign = "signed " if signed else ""
        rng_text = "[%d:0] " % (width - 1) if width > 1 else ""
        if context in ("blocking", "nonblocking", "function"):
            decl = "  integer %s;" % name if integer else "  reg %s%s%s;" % (sign, rng_text, name)
        else:
            decl = "  wire %s%s%s;" % (sign, rng_text, name)
        if context == "template":
            width = max(width, 1)
        if context == "blocking":
            stmt = "    %s = %s;" % (name, e)
        elif context == "nonblocking":
            stmt = "    %s <= %s;" % (name, e)
        elif context == "continuous":
            stmt = "  assign %s = %s;" % (name, e)
        elif context == "port":
            mod = "pass_%d%s" % (width, "s" if signed else "u")
            self.pass_modules[mod] = (width, signed)
            stmt = "  %s u%d(.a(%s), .y(%s));" % (mod, k, e, name)
        elif context == TEMPLATE:
            mod = "tmpl_%d" % k
            used = [o for o in self.operands if o.kind == "reg" and re.search(r"\b%s\b" % o.name, e.text)]
            ixs = [o for o in self.indexes if re.search(r"\b%s\b" % o.name, e.text)]
            params, ports, conns, overrides = [], [], [], []
            for o in used:
                wp = "W_%s" % o.name
                params.append("parameter %s = %d" % (wp, o.width))
                overrides.append(".%s(%d)" % (wp, o.width))
                hi = "%s - 1 + %d" % (wp, o.lsb) if o.lsb else "%s - 1" % wp
                if o.msb >= o.lsb:
                    rng_text = "[%s:%d]" % (hi, o.lsb)
                else:  # ascending: [off:W-1+off]
                    rng_text = "[%d:%s]" % (o.msb, "%s - 1 + %d" % (wp, o.msb) if o.msb else "%s - 1" % wp)
                ports.append("input %s%s %s" % ("signed " if o.signed else "", rng_text, o.name))
                conns.append(".%s(%s)" % (o.name, o.name))
            for o in ixs:
                ports.append("input [7:0] %s" % o.name)
                conns.append(".%s(%s)" % (o.name, o.name))
            params.append("parameter WT = %d" % width)
            overrides.append(".WT(%d)" % width)
            ports.append("output %s[WT-1:0] y" % sign)
            conns.append(".y(%s)" % name)
            self.templates[k] = "module %s #(%s) (%s);\n  assign y = %s;\nendmodule" % (
                mod, ", ".join(params), ", ".join(ports), e)
            stmt = "  %s #(%s) u%d(%s);" % (mod, ", ".join(overrides), k, ", ".join(conns))
        elif context == "display":
            # Printed as it stands: at its own width and sign.
            decl = ""
            stmt = '    $display("%d %%h %%0d", %s, %s);' % (k, e, e)
        else:
            stmt = "    %s = f%d(%s);" % (name, k, e)
        self.statements.append((context, decl, stmt, e, width, signed, integer))

    def text(self, only=None):
        """The module's text; only: the statements to keep (all when None)."""
        keep = range(len(self.statements)) if only is None else only
        out = ["`timescale 1ns/1ns"]
        used_pass = set()
        for k in keep:
            st = self.statements[k]
            if st[0] == "port":
                used_pass.add("pass_%d%s" % (st[4], "s" if st[5] else "u"))
        for name in sorted(used_pass):
            width, signed = self.pass_modules[name]
            sign = "signed " if signed else ""
            r = "[%d:0] " % (width - 1) if width > 1 else ""
            out.append("module %s(input %s%sa, output %s%sy);\n  assign y = a;\nendmodule" % (name, sign, r, sign, r))
        for k in keep:
            if self.statements[k][0] == "template":
                out.append(self.templates[k])
        out.append("module top;")
        # The declarations that the kept statements read, and what those read in turn.
        words = set()
        for k in keep:
            words.update(re.findall(r"[A-Za-z_][A-Za-z0-9_]*", self.statements[k][2]))
        if only is None:
            words = set(d[0] for d in self.decls)
        for name, declaration, value, reads in reversed(self.decls):
            if name in words:
                words.update(reads)
        decls = [d for d in self.decls if d[0] in words]
        out.extend(d[1] for d in decls)
        fnames = []
        for k in keep:
            context, decl, stmt = self.statements[k][:3]
            if decl:
                out.append(decl)
            if context == "function":
                fnames.append(k)
        for k in fnames:
            out.append(self.function_text(k))
        for k in keep:
            context, decl, stmt = self.statements[k][:3]
            if context in ("continuous", "port", "template"):
                out.append(stmt)
        out.append("  initial begin")
        out.extend(d[2] for d in decls if d[2])
        out.append("    #1;")
        for k in keep:
            context, decl, stmt = self.statements[k][:3]
            if context in ("blocking", "nonblocking", "function"):
                out.append(stmt)
        out.append("    #1;")
        for k in keep:
            context, decl, stmt = self.statements[k][:3]
            out.append(stmt if context == "display" else '    $display("%d %%h %%0d", t%d, t%d);' % (k, k, k))
        out.append("  end")
        out.append("endmodule")
        return "\n".join(out) + "\n"

    def function_text(self, k):
        context, decl, stmt, e, width, signed, integer = self.statements[k]
        sign = "signed " if signed else ""
        r = "[%d:0] " % (width - 1) if width > 1 else ""
        return "  function %s%sf%d;\n    input %s%sa;\n    f%d = a;\n  endfunction" % (sign, r, k, sign, r, k)


def literal_small(rng):
    return leaf(str(rng.randint(0, 9)), 32, True, sized=False, const=True)


# ---- Running the two simulators --------------------------------------------------------------

CXXFLAGS = ["-std=c++17", "-O0", "-w"]


class Tools:
    def __init__(self, args):
        self.lumo = os.path.abspath(args.lumo)
        self.runtime = os.path.abspath(args.runtime)
        self.timeout = args.timeout
        self.pch = []  # the flags that use SystemC's precompiled header, when there is one

    def precompile(self, work):
        """SystemC's header precompiled once for the run: half of a model's compile time."""
        rc, out, err = run(["g++", "-x", "c++", "-E", "-H", "-"], work, 60, stdin="#include <systemc.h>\n")
        found = re.search(r"^\. (\S*systemc\.h)$", err, re.M)
        if not found:
            return
        pch = os.path.join(work, "pch")
        os.makedirs(pch, exist_ok=True)
        rc, out, err = run(["g++"] + CXXFLAGS + ["-x", "c++-header", found.group(1), "-o",
                                                  os.path.join(pch, "systemc.h.gch")], work, 300)
        if rc != 0:
            return
        # The header beside its precompiled form: the generated files' own include of it is
        # found there, and its include guard skips it.
        link = os.path.join(pch, "systemc.h")
        if not os.path.exists(link):
            os.symlink(found.group(1), link)
        self.pch = ["-I" + pch, "-include", "systemc.h"]


def run(cmd, cwd, timeout, stdin=None):
    try:
        p = subprocess.run(cmd, cwd=cwd, input=stdin.encode() if stdin else None, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, timeout=timeout)
        return p.returncode, p.stdout.decode(errors="replace"), p.stderr.decode(errors="replace")
    except subprocess.TimeoutExpired:
        return -1, "", "timeout"


def icarus(src, work, tools):
    """Icarus's lines for the statements whose value does not depend on its width mode.

    By default Icarus computes an expression of unsized operands without loss (1 << 40 is
    2^40 in 32 bits); with -gstrict-expr-width it sizes it as IEEE 1364 does, as lumo does. A
    statement that prints differently in the two modes is left out."""
    with open(os.path.join(work, "top.v"), "w") as f:
        f.write(src)
    lines = []
    for mode in ([], ["-gstrict-expr-width"]):
        rc, out, err = run(["iverilog"] + mode + ["-o", "sim", "top.v"], work, tools.timeout)
        if rc != 0:
            return None, "icarus: " + (err or out)
        rc, out, err = run(["vvp", "-n", "sim"], work, tools.timeout)
        if rc != 0:
            return None, "vvp: " + err
        lines.append([l for l in out.splitlines() if re.match(r"^\d+ ", l)])
    loose = set(lines[0])
    return [l for l in lines[1] if l in loose], None


def lumo_model(src, work, tools):
    """The lumo model's printed lines, or the failure ('translate', 'compile', 'run') and its text."""
    with open(os.path.join(work, "top.v"), "w") as f:
        f.write(src)
    rc, out, err = run([tools.lumo, "-m", "top", "top.v"], work, tools.timeout)
    # Warnings (a net bound to a port of another width) still translate.
    summary = out.strip().splitlines()[-1] if out.strip() else ""
    if "Successfully done." not in summary and ("found." not in summary or "Error" in summary):
        return None, ("translate", out + err)
    # One translation unit of all the files: SystemC's headers are read once.
    sources = sorted(n for n in os.listdir(work) if n.endswith(".cpp") and n != "all.cpp")
    with open(os.path.join(work, "all.cpp"), "w") as f:
        f.write("".join('#include "%s"\n' % n for n in sources))
    rc, out, err = run(["g++"] + CXXFLAGS + tools.pch + ["-I" + tools.runtime, "all.cpp", "-lsystemc", "-o", "model"],
                       work, 10 * tools.timeout)
    if rc != 0:
        errors = [l for l in err.splitlines() if "error" in l]
        return None, ("compile", "\n".join(errors[:5]) or err[-2000:])
    rc, out, err = run(["./model"], work, tools.timeout)
    if rc != 0:
        return None, ("run", err[-2000:])
    return [l for l in out.splitlines() if re.match(r"^\d+ ", l)], None


def compare(expected, got):
    """The statement numbers whose lines differ (of those Icarus printed alike in both modes)."""
    exp = {l.split(" ", 1)[0]: l for l in expected}
    have = {l.split(" ", 1)[0]: l for l in got}
    return sorted(int(k) for k in exp if have.get(k) != exp[k])


# ---- Reduction ---------------------------------------------------------------------------------

def candidates(e):
    """Smaller expressions to try in place of e: each sub-expression, then each simplified."""
    out = list(e.kids)
    for i, k in enumerate(e.kids):
        for smaller in candidates(k):
            out.append(replaced(e, k, smaller))
    return out


def replaced(e, old, new):
    """e with the sub-expression old (one occurrence) replaced by new."""
    n = Node(e.text.replace(old.text, new.text, 1), e.width, e.signed, e.sized and new.sized, e.const)
    n.kids = [new if k is old else k for k in e.kids]
    return n


def misprinted(e, context):
    """Whether Icarus prints e wrongly in context. Printed as it stands: $signed or $unsigned of
    a constant keeps the constant's own sign, and a conditional whose test is a constant takes
    the width and sign of the branch it chooses."""
    signs = len(e.kids) == 1 and re.match(r"^\$(un)?signed\(", e.text) and constant(e.kids[0])
    if context == "display" and (signs or constant_choice(e)):
        return True
    # Where it is sized on its own (a shift count, a concatenation's part) too.
    return constant_choice(e, mixed=True)


def constant(n):
    return n.const or (bool(n.kids) and all(constant(k) for k in n.kids))


def constant_choice(n, mixed=False):
    """Whether n holds a conditional whose test is a constant expression (mixed: and whose
    branches differ in width or sign)."""
    if len(n.kids) == 3 and n.text.startswith("(%s ? " % n.kids[0].text) and constant(n.kids[0]):
        a, b = n.kids[1], n.kids[2]
        if not mixed or a.width != b.width or a.signed != b.signed:
            return True
    return any(constant_choice(k, mixed) for k in n.kids)


class Reducer:
    def __init__(self, module, tools, work):
        self.module = module
        self.tools = tools
        self.work = work
        self.tries = 0

    def fails(self, k, e):
        """Whether statement k with expression e still fails (a mismatch or a lumo failure)."""
        self.tries += 1
        m = self.module
        context, decl, stmt, old, width, signed, integer = m.statements[k]
        if context == "port" and e.width < width:
            return None  # the port would extend it, which Icarus does not do reliably
        if misprinted(e, context):
            return None
        saved = list(m.statements)
        m.statements[k] = None
        m.add_expression(k, e, context, width, signed, integer)
        m.statements[k] = m.statements.pop()
        src = m.text([k])
        m.statements = saved
        ivl_dir = os.path.join(self.work, "ivl")
        lumo_dir = os.path.join(self.work, "lumo")
        for d in (ivl_dir, lumo_dir):
            shutil.rmtree(d, ignore_errors=True)
            os.makedirs(d)
        if context == "port":
            # A smaller expression may be narrower than the port that the statement keeps
            # (a node keeps its width when a part of it is replaced): Icarus would extend it.
            with open(os.path.join(ivl_dir, "top.v"), "w") as f:
                f.write(src)
            rc, out, err = run(["iverilog", "-o", os.devnull, "top.v"], ivl_dir, self.tools.timeout)
            if "Padding" in err:
                return None
        expected, err = icarus(src, ivl_dir, self.tools)
        if err or not expected or any(re.search(r"[xXzZ]", l.split(" ", 1)[1]) for l in expected):
            return None  # a design the generator's rules do not allow (it reads x or z)
        got, failure = lumo_model(src, lumo_dir, self.tools)
        if failure:
            return src
        return src if compare(expected, got) else None

    def reduce(self, k):
        e = self.module.statements[k][3]
        best = self.fails(k, e)
        if not best:
            return None, e
        changed = True
        while changed and self.tries < 400:
            changed = False
            for c in candidates(e):
                if len(c.text) >= len(e.text):
                    continue
                src = self.fails(k, c)
                if src:
                    e, best, changed = c, src, True
                    break
        return best, e


# ---- One module --------------------------------------------------------------------------------

def module_seed(seed, index):
    return seed * 1000003 + index


def test_module(job):
    seed, index, expressions, tools, work_root, out_dir, keep = job
    rng = random.Random(module_seed(seed, index))
    module = Module(rng, expressions)
    work = tempfile.mkdtemp(prefix="m%d_%d_" % (seed, index), dir=work_root)
    result = {"seed": seed, "index": index, "expressions": expressions, "failures": [], "skipped": None,
              "loose": 0}
    try:
        src = module.text()
        ivl_dir, lumo_dir = os.path.join(work, "ivl"), os.path.join(work, "lumo")
        os.makedirs(ivl_dir)
        os.makedirs(lumo_dir)
        expected, err = icarus(src, ivl_dir, tools)
        if err:
            result["skipped"] = err
            return result
        result["loose"] = expressions - len(expected)
        got, failure = lumo_model(src, lumo_dir, tools)
        if failure:
            # Which statements make lumo fail: halves until each failing one stands alone.
            failing = isolate(module, list(range(expressions)), tools, work)
            kinds = failure[0]
            for k in failing:
                result["failures"].append(reduce_one(module, k, tools, work, out_dir, seed, index, kinds))
        else:
            for k in compare(expected, got):
                result["failures"].append(reduce_one(module, k, tools, work, out_dir, seed, index, "mismatch"))
        return result
    finally:
        if not keep:
            shutil.rmtree(work, ignore_errors=True)


def isolate(module, ks, tools, work):
    src = module.text(ks)
    d = os.path.join(work, "iso")
    shutil.rmtree(d, ignore_errors=True)
    os.makedirs(d)
    got, failure = lumo_model(src, d, tools)
    if not failure:
        return []
    if len(ks) == 1:
        return ks
    half = len(ks) // 2
    return isolate(module, ks[:half], tools, work) + isolate(module, ks[half:], tools, work)


def reduce_one(module, k, tools, work, out_dir, seed, index, kind):
    reducer = Reducer(module, tools, os.path.join(work, "reduce"))
    src, e = reducer.reduce(k)
    context = module.statements[k][0]
    record = {"statement": k, "kind": kind, "context": context, "expression": e.text, "case": None}
    if src and out_dir:
        name = "difftest_%d_%d_%d" % (seed, index, k)
        case = os.path.join(out_dir, name)
        os.makedirs(case, exist_ok=True)
        with open(os.path.join(case, "top.v"), "w") as f:
            f.write("// Reduced by tests/difftest (seed %d, module %d, statement %d): %s\n" % (seed, index, k, kind))
            f.write(src)
        subprocess.run([os.path.join(ROOT, "scripts", "e2e-expected.sh"), case], cwd=ROOT,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        record["case"] = case
        record["source"] = src
    return record


# ---- The run -------------------------------------------------------------------------------------

def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--modules", type=int, default=0, help="modules to run (0: until --seconds)")
    ap.add_argument("--seconds", type=float, default=0, help="time to run modules for")
    ap.add_argument("--expressions", type=int, default=300, help="expressions per module")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--lumo", default=os.path.join(ROOT, "build", "lumo"))
    ap.add_argument("--runtime", default=os.path.join(ROOT, "runtime"))
    ap.add_argument("--work", default=None, help="scratch folder (default: a temporary one)")
    ap.add_argument("--out", default=None, help="folder for the reduced cases (default: <work>/cases)")
    ap.add_argument("--timeout", type=float, default=60)
    ap.add_argument("--keep", action="store_true", help="keep each module's scratch folder")
    ap.add_argument("--print-module", type=int, default=None, help="print module N of the seed and stop")
    ap.add_argument("--templates", action="store_true",
                    help="also expressions in modules whose widths are parameters (forked workers inherit it)")
    args = ap.parse_args()
    if args.templates:
        CONTEXTS.append(TEMPLATE)

    if args.print_module is not None:
        print(Module(random.Random(module_seed(args.seed, args.print_module)), args.expressions).text(), end="")
        return 0
    if not args.modules and not args.seconds:
        args.modules = 1
    for tool in ("iverilog", "vvp", "g++"):
        if not shutil.which(tool):
            print("difftest: %s is missing (scripts/install-deps.sh installs it)" % tool, file=sys.stderr)
            return 2
    if not os.path.exists(args.lumo):
        print("difftest: no lumo at %s (build it first)" % args.lumo, file=sys.stderr)
        return 2
    tools = Tools(args)
    work_root = args.work or tempfile.mkdtemp(prefix="lumo_difftest_")
    os.makedirs(work_root, exist_ok=True)
    out_dir = args.out or os.path.join(work_root, "cases")
    tools.precompile(work_root)
    start = time.time()
    done = expressions = failures = skipped = loose = 0
    next_index = 0

    def more():
        if args.modules:
            return next_index < args.modules
        return time.time() - start < args.seconds

    with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
        running = set()
        while True:
            while more() and len(running) < args.jobs:
                running.add(pool.submit(test_module, (args.seed, next_index, args.expressions, tools, work_root,
                                                      out_dir, args.keep)))
                next_index += 1
            if not running:
                break
            finished, running = concurrent.futures.wait(running, return_when=concurrent.futures.FIRST_COMPLETED)
            for f in finished:
                r = f.result()
                done += 1
                if r["skipped"]:
                    skipped += 1
                    print("module %d of seed %d skipped (the generator wrote what Icarus refuses): %s" % (
                        r["index"], r["seed"], r["skipped"].strip()[:300]))
                    continue
                expressions += r["expressions"] - r["loose"]
                loose += r["loose"]
                print("module %d of seed %d: %d expressions, %d failing (%d expressions so far, %.0f s)" % (
                    r["index"], r["seed"], r["expressions"] - r["loose"], len(r["failures"]), expressions,
                    time.time() - start), flush=True)
                for fail in r["failures"]:
                    failures += 1
                    print("FAIL seed %d module %d statement %d (%s, %s): %s" % (
                        r["seed"], r["index"], fail["statement"], fail["kind"], fail["context"], fail["expression"]),
                          flush=True)
                    if fail.get("case"):
                        print("  reduced case: %s" % fail["case"])
                        print("".join("  | " + l + "\n" for l in fail["source"].splitlines()), end="")
    elapsed = time.time() - start
    print("difftest: seed %d, %d modules, %d expressions compared (%d more that Icarus sizes otherwise without "
          "-gstrict-expr-width), %d failing, %d modules skipped, %.0f s" % (
              args.seed, done - skipped, expressions, loose, failures, skipped, elapsed))
    if not args.work and not args.keep and not failures:
        shutil.rmtree(work_root, ignore_errors=True)
    return 1 if failures or skipped else 0


if __name__ == "__main__":
    sys.exit(main())
