/*
 * Supplies defaults: elaboration just marks the node done, and the semantic check does nothing.
 */
#include "ir/root.h"

int VIRCodeGen::prune() {
    prune_state = 2;
    return 0;
}

int VIRCodeGen::semantic_chk() { return 0; }

void Set_LineFileName(VIR* node, int line, const char* file) {
    if (!node) return;
    node->set_line_number(line);
    node->set_file_name(file);
}
