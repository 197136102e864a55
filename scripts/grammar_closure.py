#!/usr/bin/env python3
"""Compare the productions of the grammar design notes with the rules bison generated.

Usage: grammar_closure.py <notes.md> <verilog_y.output> --from TEXT --to TEXT [--list]

Reads every production written in the grammar tables of the notes' sections from the first
heading ("# ...") that contains the --from text up to the one that contains the --to text,
that last section included (there only the table of recovery symbols, whose rows stand for a
token or an error, is read). Each production is normalised to "lhs: sym sym ..." with tokens
in their quoted spelling. Printed: the productions found only in the notes ("missing") and
only in bison's report ("extra"), and the rules that stand out of the notes' order ("order"),
each with the heading of its section. With --list, the counts per section. The exit status
is 1 when anything differs.
"""
import collections
import re
import sys

CODE = re.compile(r"``\s(.+?)\s``|`([^`]+)`")


def code_spans(text):
    return [(m.group(1) or m.group(2)).strip() for m in CODE.finditer(text)]


def norm_symbol(sym):
    """'x' -> "x" (token spelling), other symbols unchanged."""
    if len(sym) >= 3 and sym[0] == "'" and sym[-1] == "'":
        return '"' + sym[1:-1] + '"'
    return sym


def norm_rhs(rhs):
    rhs = rhs.strip()
    if rhs in ("(empty)", "", "%empty", "ε"):
        return ""
    return " ".join(norm_symbol(s) for s in rhs.split())


def cells(line):
    """The cells of a table row; a '|' inside a code span or escaped as '\\|' is text."""
    out, cur, i = [], "", 0
    text = line.strip()
    while i < len(text):
        ch = text[i]
        if ch == "\\" and i + 1 < len(text) and text[i + 1] == "|":
            cur += "|"
            i += 2
            continue
        if ch == "`":
            run = len(text[i:]) - len(text[i:].lstrip("`"))
            close = text.find("`" * run, i + run)
            while close != -1 and close + run < len(text) and text[close + run] == "`":
                close = text.find("`" * run, close + run + 1)
            if close == -1:
                close = len(text) - run
            cur += text[i:close + run]
            i = close + run
            continue
        if ch == "|":
            out.append(cur.strip())
            cur = ""
        else:
            cur += ch
        i += 1
    out.append(cur.strip())
    return out[1:-1] if len(out) > 2 else out


GATE_LISTS = [
    ("n_input_gate_instance_list", "n_input_gate_instance"),
    ("n_output_gate_instance_list", "n_output_gate_instance"),
    ("enable_gate_instance_list", "enable_gate_instance"),
    ("mos_switch_instance_list", "mos_switch_instance"),
    ("pass_switch_instance_list", "pass_switch_instance"),
    ("pass_enable_switch_instance_list", "pass_enable_switch_instance"),
    ("cmos_switch_instance_list", "cmos_switch_instance"),
    ("pull_gate_instance_list", "pull_gate_instance"),
]


def notes_productions(path, first_heading, last_heading):
    lines = open(path, encoding="utf-8").read().split("\n")
    prods = []  # (section, lhs, rhs)
    section = None
    heading = []  # nonterminals named by the last heading line
    header = None  # columns of the table being read
    last_rhs = None
    pattern = []
    reading = section_is_last = False

    def flush_pattern():
        for lst, item in GATE_LISTS:
            for rhs in pattern:
                r = " ".join(lst if t == "L" else item if t == "I" else t for t in rhs.split())
                prods.append((section, lst, norm_rhs(r)))
        pattern.clear()

    for line in lines:
        if line.startswith("# "):
            header = None
            if first_heading in line:
                reading = True
            if reading and section_is_last:
                reading = False
            section = line[2:].split(":")[0] if reading else None
            section_is_last = reading and last_heading in line
            continue
        if section is None:
            continue
        s = line.strip()
        # a heading names the left-hand side(s) of the table that follows
        m = re.match(r"^\*?`([a-z_0-9]+)`\*?(?:,\s*\*?`[a-z_0-9]+`\*?)*(?:\s*\(.*\))?\s*(:.*)?$", s)
        if m and not s.startswith("|"):
            names = re.findall(r"`([a-z_0-9]+)`", s.split(":")[0] if m.group(2) else s)
            if m.group(2):  # inline list: *`lhs`*: `a`, `b` (one production each)
                for rhs in code_spans(m.group(2)):
                    prods.append((section, names[0], norm_rhs(rhs)))
                continue
            heading = names
            header = None
            continue
        if not s.startswith("|"):
            header = None
            flush_pattern()
            continue
        c = cells(s)
        if header is None:
            header = [h.strip("` ").lower() for h in c]
            continue
        if set(s) <= set("|-: "):
            continue
        h0 = header[0]
        if section_is_last:
            # the recovery nonterminal table: each derives its token or error
            if h0 == "nonterminal" and len(header) > 1 and header[1] == "token":
                lhs = code_spans(c[0])[0]
                tok = c[1]
                prods.append((section, lhs, norm_rhs(tok)))
                prods.append((section, lhs, "error"))
            continue
        if h0 == "production":
            lhs_list = heading
            rhs_cell = c[0]
        elif h0 == "nonterminal" and len(header) > 1 and header[1].startswith("production"):
            if header[1] == "productions with an operator":
                lhs = code_spans(c[0])[0]
                for part in c[1].split(";"):
                    spans = code_spans(part)
                    if not spans:
                        continue
                    rhs = spans[0]
                    if rhs.startswith("..."):
                        op = rhs.replace("...", "").strip()
                        first = last_rhs.split()
                        rhs = " ".join([first[0], op, first[2]])
                    last_rhs = rhs
                    prods.append((section, lhs, norm_rhs(rhs)))
                prods.append((section, lhs, norm_rhs(code_spans(c[2])[0])))
                continue
            lhs_list = code_spans(c[0])
            rhs_cell = c[1]
        else:
            continue
        lhs = lhs_list[0] if lhs_list else "?"
        text = rhs_cell
        if text.startswith("the same with") or "-expression form" in text:
            # path delay lists of 6 and 12 expressions, and their error forms
            n = int(re.search(r"(\d+)", text).group(1))
            syms = ["mintypmax_expression"]
            for _ in range(n - 1):
                syms += ["','", "mintypmax_expression"]
            if "error" in text:
                syms[1] = "error"
            prods.append((section, lhs, norm_rhs(" ".join(syms))))
            continue
        spans = code_spans(text)
        if header[1:2] == ["productions"] and "(empty)" in CODE.sub("", text):
            spans.append("(empty)")
        if not spans:
            if text.strip() == "(empty)":
                spans = ["(empty)"]
            else:
                continue
        if len(lhs_list) > 1 and spans and spans[0].split()[0] in ("L", "I"):
            # one pattern for several list nonterminals: expanded per list when the table ends
            pattern.append(spans[0])
            continue
        if "one production each" in text or text.startswith("each of") or header[1:2] == ["productions"]:
            for rhs in spans:
                prods.append((section, lhs, norm_rhs(rhs)))
            continue
        prods.append((section, lhs, norm_rhs(spans[0])))
    return prods


def bison_rules(path):
    rules = []
    in_grammar = False
    lhs = None
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if line == "Grammar":
            in_grammar = True
            continue
        if in_grammar and line.startswith("Terminals"):
            break
        if not in_grammar:
            continue
        m = re.match(r"^\s*(\d+) (\S+): ?(.*)$", line)
        if m:
            lhs = m.group(2)
            rules.append((int(m.group(1)), lhs, norm_rhs(m.group(3))))
            continue
        m = re.match(r"^\s*(\d+)\s+\| ?(.*)$", line)
        if m:
            rules.append((int(m.group(1)), lhs, norm_rhs(m.group(2))))
    return rules


def main():
    args = sys.argv[1:]
    try:
        first = args[args.index("--from") + 1]
        last = args[args.index("--to") + 1]
    except (ValueError, IndexError):
        print(__doc__)
        return 2
    spec = notes_productions(args[0], first, last)
    rules = [r for r in bison_rules(args[1]) if r[1] != "$accept"]
    have = collections.Counter((lhs, rhs) for _, lhs, rhs in rules)
    want = collections.Counter((lhs, rhs) for _, lhs, rhs in spec)
    section_of = {(lhs, rhs): sec for sec, lhs, rhs in spec}
    section_of_lhs = {lhs: sec for sec, lhs, _ in spec}
    missing = want - have
    extra = have - want
    if "--list" in args:
        per = collections.Counter(sec for sec, _, _ in spec)
        for sec in sorted(per):
            print(f"section {sec}: {per[sec]} productions")
    print(f"notes: {sum(want.values())} productions; bison: {len(rules)} rules "
          f"(+1 for $accept = {len(rules) + 1})")
    for (lhs, rhs), n in sorted(missing.items(), key=lambda kv: section_of[kv[0]]):
        print(f"missing [{section_of[(lhs, rhs)]}] {lhs}: {rhs or '(empty)'}" + (f" x{n}" if n > 1 else ""))
    for (lhs, rhs), n in sorted(extra.items(), key=lambda kv: section_of_lhs.get(kv[0][0], "?")):
        print(f"extra   [{section_of_lhs.get(lhs, '?')}] {lhs}: {rhs or '(empty)'}" + (f" x{n}" if n > 1 else ""))
    # rule order: bison settles a reduce/reduce conflict for the earlier rule, so the rules
    # should stand in the notes' order; list those off the longest run kept in order
    index = {}
    for i, (_, lhs, rhs) in enumerate(spec):
        index.setdefault((lhs, rhs), i)
    seq = [(index[(lhs, rhs)], n, lhs, rhs) for n, lhs, rhs in rules if (lhs, rhs) in index]
    keep = longest_increasing([k for k, _, _, _ in seq])
    out_of_order = [seq[i] for i in range(len(seq)) if i not in keep]
    for k, n, lhs, rhs in out_of_order:
        print(f"order   rule {n} [{spec[k][0]}] {lhs}: {rhs or '(empty)'}")
    return 1 if missing or extra or out_of_order else 0


def longest_increasing(values):
    """Positions of one longest strictly increasing subsequence of values."""
    import bisect
    tails, tails_at, prev = [], [], [-1] * len(values)
    for i, v in enumerate(values):
        j = bisect.bisect_left(tails, v)
        if j == len(tails):
            tails.append(v)
            tails_at.append(i)
        else:
            tails[j] = v
            tails_at[j] = i
        prev[i] = tails_at[j - 1] if j else -1
    out, i = set(), tails_at[-1] if tails_at else -1
    while i != -1:
        out.add(i)
        i = prev[i]
    return out


if __name__ == "__main__":
    sys.exit(main())
