// The module class: what the module's passes share with the merging of its assignments.
#pragma once

#include "ir/nodes.h"

namespace gen {

// Folds continuous assignments to selects of one vector with the same delay into the first
// of them, then those to one wand, triand, wor or trior net. The folded ones leave the items.
void merge_continuous_assignments(VIR_ModuleDeclaration& module, int indent);
// Marks four-valued every whole net that two remaining continuous assignments drive.
void mark_multiple_drivers(VIR_ModuleDeclaration& module);

}  // namespace gen
