// Control flow in process, task and function bodies: blocks, if, case, loops and disable.
#include "gen/gen.h"
#include "gen/proc_gen.h"
#include "ir/cast.h"

// ---- Blocks -------------------------------------------------------------------------------

int VIR2SystemC_BlockOfStatement::generate_h(std::string& out, int mode, int indent, VR_StringList& strs) {
    if (!get_sts()) return 0;
    for (VIR_Statement* st : *get_sts())
        if (st)
            if (int r = st->generate_h(out, mode, indent, mode == VR_SENSITIVITY_GEN ? strs : gen::no_list())) return r;
    return 0;
}

int VIR2SystemC_BlockOfStatement::generate_cpp(std::string& out, int mode, int indent, VR_StringList& strs) {
    if (mode == VR_LOCAL_DECL_GEN) {
        if (get_sts())
            for (VIR_Statement* st : *get_sts())
                if (st)
                    if (int r = st->generate_cpp(out, mode, indent, strs)) return r;
        return 0;
    }
    VIR_Identifier* name = get_blockid();
    int depth = indent;
    if (name) {
        gen::tabs(out, indent);
        out += "{ // begin of block: ";
        if (int r = name->generate_cpp(out, mode, indent + 1, gen::no_list())) return r;
        out += "\n";
        depth = indent + 1;
    }
    if (get_decls())
        for (VIR_Declaration* d : *get_decls())
            if (d)
                if (int r = d->generate_h(out, VR_OBJECT_DECL_GEN, depth, gen::no_list())) return r;
    if (get_sts())
        for (VIR_Statement* st : *get_sts())
            if (st)
                if (int r = st->generate_cpp(out, VR_STATEMENT_GEN, depth, strs)) return r;
    if (name) {
        gen::tabs(out, indent);
        out += "} // end of block: ";
        if (int r = name->generate_cpp(out, mode, indent + 1, gen::no_list())) return r;
        out += "\n";
        gen::tabs(out, indent);
        if (int r = name->generate_cpp(out, mode, indent + 1, gen::no_list())) return r;
        out += ":;\n";
    }
    return 0;
}
