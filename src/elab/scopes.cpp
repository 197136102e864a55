// The lookups of the design root, modules, tasks, functions and blocks of statements.
#include <algorithm>
#include <vector>

#include "elab/frame.h"
#include "elab/scope_index.h"

namespace {

// The first candidate of a bucket whose name equals the searched one.
VIR* first_named(const ElabScopeIndex::Bucket* bucket, VIR_Identifier* name) {
    if (!bucket) return nullptr;
    // Equal text only makes a node a candidate; elab_same_name decides. The first match in search
    // order wins, so an earlier declaration hides a later one of the same name.
    for (VIR* c : *bucket)
        if (elab_same_name(elab_name_of(c), name)) return c;
    return nullptr;
}

const char* text_of(VIR_Identifier* id) { return id ? id->get_name() : nullptr; }

// Nodes without a name text stay out of the index, because Map builds a string_view from the text
// and that needs a non-null pointer.
void index_declaration(ElabScopeIndex::Map& map, VIR* node, bool at_front) {
    if (!elab_is_declaration(node)) return;
    const char* text = text_of(static_cast<VIR_Declaration*>(node)->get_name());
    if (!text) return;
    map[text].add(node, at_front);
}

// The names of a specparam declaration: its assignments, each found by the name it assigns.
void index_specparams(ElabScopeIndex::Map& map, VIR_SpecParamDeclaration* specparams, bool at_front) {
    if (!specparams || !specparams->get_list_of_assign()) return;
    for (VIR_Assignment* a : *specparams->get_list_of_assign())
        if (a && a->get_kind() == VR_ASSIGNMENT_KIND)
            if (VIR_Identifier* name = elab_name_of(a))
                if (const char* text = text_of(name)) map[text].add(a, at_front);
}

// A module item: a declaration, an instance by its label, a specparam declaration (at module
// level or in a specify block), or a process with the named blocks it makes visible in the
// module (elab_walk_process_blocks), in text order.
void index_item(ElabScopeIndex& ix, VIR* item, bool at_front) {
    if (!item) return;
    if (elab_is_declaration(item)) {
        index_declaration(ix.decls[2], item, at_front);
        return;
    }
    if (auto* specparams = vir_cast<VIR_SpecParamDeclaration>(item)) {
        index_specparams(ix.decls[2], specparams, at_front);
        return;
    }
    if (auto* specify = vir_cast<VIR_SpecifyBlock>(item)) {
        if (specify->get_items_list())
            for (VIR_SpecifyItem* si : *specify->get_items_list())
                index_specparams(ix.decls[2], vir_cast<VIR_SpecParamDeclaration>(si), at_front);
        return;
    }
    if (auto* inst = vir_cast<VIR_Instantiation>(item)) {
        // An instance without a label has nothing to be looked up by and is left out.
        if (const char* text = text_of(inst->get_label())) ix.insts[text].add(inst, at_front);
        return;
    }
    std::vector<VIR_BlockOfStatement*> blocks;
    // The walk's scope is of no use here, hence the null start scope. The blocks are gathered
    // before any is added, since putting them in front needs them in reverse.
    elab_walk_process_blocks(elab_process_statement(item), nullptr, [&blocks](VIR_Statement* st, VIRCodeGen_Block*) {
        auto* block = vir_cast<VIR_BlockOfStatement>(st);
        if (block && text_of(block->get_blockid())) blocks.push_back(block);
    });
    // Put in front one by one, the last first, they keep their order.
    if (at_front) std::reverse(blocks.begin(), blocks.end());
    for (VIR_BlockOfStatement* block : blocks) ix.blocks[text_of(block->get_blockid())].add(block, at_front);
}

std::size_t size_of(const VIR* list) { return list ? list->list_size() : 0; }

// One name looked up in a module's built index: its text is measured once, for every map the
// lookup visits (an identifier is tried as instance, block and declaration).
class ModuleProbe {
public:
    // A string_view cannot be made from a null pointer, hence the fallback text. find() tests the
    // searched text again, so a nameless identifier never reaches the maps.
    ModuleProbe(const ElabScopeIndex& ix, VIR_Identifier* searched)
        : ix_(ix), searched_(searched), key_(text_of(searched) ? text_of(searched) : "") {}

    VIR* inst(int line) const {
        const ElabScopeIndex::Bucket* bucket = find(ix_.insts);
        if (!bucket) return nullptr;
        for (VIR* inst : *bucket)
            if ((line == 0 || inst->get_line_number() <= line) && elab_same_name(elab_name_of(inst), searched_))
                return inst;
        return nullptr;
    }

    VIR* blck() const { return first_named(find(ix_.blocks), searched_); }

    // Ports, parameters and items, then the module's own name, then the enclosing scope.
    VIR* decl(VIRCodeGen_ModuleDeclaration* module, int line, int upward) const {
        // The order of the maps is the order of precedence: a port hides a parameter or item of
        // the same name. The line does not limit the module's own declarations; it is only handed
        // on to the enclosing scope.
        for (auto& map : ix_.decls)
            if (VIR* found = first_named(find(map), searched_)) return elab_count_use(found, searched_);
        // Tried after the declarations, so a declaration that bears the module's name hides the
        // module itself.
        if (elab_same_name(module->get_name(), searched_))
            return elab_count_use(static_cast<VIR_ModuleDeclaration*>(module), searched_);
        VIRCodeGen_Block* parent = module->get_parent_block();
        return upward && parent ? parent->find_decl(searched_, line, 1) : nullptr;
    }

private:
    const ElabScopeIndex::Bucket* find(const ElabScopeIndex::Map& map) const {
        return text_of(searched_) ? map.find(key_) : nullptr;
    }

    const ElabScopeIndex& ix_;
    VIR_Identifier* searched_;
    // Views the searched identifier's own text, so the identifier must outlive the probe and keep
    // its name meanwhile.
    std::string_view key_;
};

}  // namespace

// ---- Design root ----

VIRCodeGen_SourceText::~VIRCodeGen_SourceText() { delete scope_index; }

// Builds the index on the first lookup and again when the list is another one or its size has
// changed. Line and upward are ignored: a unit is found wherever it stands, and the root asks no
// further scope.
VIR* VIRCodeGen_SourceText::find_decl(VIR_Identifier* name, int, int) {
    if (!name) return nullptr;
    if (!scope_index) scope_index = new ElabScopeIndex;
    ElabScopeIndex& ix = *scope_index;
    if (!ix.built || ix.lists[0] != description_list || ix.sizes[0] != size_of(description_list)) {
        ix.clear();
        if (description_list)
            for (VIR_Declaration* d : *description_list) index_declaration(ix.decls[0], d, false);
        ix.lists[0] = description_list;
        ix.sizes[0] = size_of(description_list);
        ix.built = true;
    }
    return elab_count_use(first_named(ElabScopeIndex::find(ix.decls[0], text_of(name)), name), name);
}

// The root looks up declarations only, so a search for an instance or a block finds nothing here.
VIR* VIRCodeGen_SourceText::find_inst(VIR_Identifier*, int, int) { return nullptr; }
VIR* VIRCodeGen_SourceText::find_blck(VIR_Identifier*, int, int) { return nullptr; }
VIR* VIRCodeGen_SourceText::find_identifier(VIR_Identifier* name, int line, int) {
    return find_decl(name, line, 1);
}
VIR* VIRCodeGen_SourceText::to_vir_type() { return this; }

// ---- Module ----

VIRCodeGen_ModuleDeclaration::~VIRCodeGen_ModuleDeclaration() {
    delete scope_index;
    // flush_front_items empties this vector when it hands the items to other_items, so only those
    // still waiting are released here.
    for (VIR* item : front_items) vir_release_owned(item);
}

void VIRCodeGen_ModuleDeclaration::add_front_item(VIR* item) {
    if (!item) return;
    front_items.push_back(item);
    // A built index takes the item in at once, so the next lookup finds it before the flush.
    // Without one nothing is lost, because index() reads front_items when it builds.
    if (scope_index && scope_index->built) index_item(*scope_index, item, true);
}

void VIRCodeGen_ModuleDeclaration::flush_front_items() {
    if (front_items.empty()) return;
    if (!other_items) other_items = new VIR_List<VIR>();
    std::vector<VIR*>& items = other_items->get_elements();
    // The newest item goes first: with A then B added and a list of X, Y the result is B, A, X, Y.
    // That is the order the index already gave them, so the flush does not change which duplicate
    // is found.
    std::vector<VIR*> joined(front_items.rbegin(), front_items.rend());
    joined.insert(joined.end(), items.begin(), items.end());
    items.swap(joined);
    front_items.clear();
    // The index already holds the flushed items. Left as built, it would let index() see a longer
    // list with the old first item behind the new ones, and take them in a second time.
    invalidate_scope_index();
}

// index() compares only list pointers, sizes and the first item that was indexed. Code that
// replaces, renames or reorders items without changing these must call this, as prune does after
// merging ports and rebuilding primitive instances. The next lookup then builds the index anew.
void VIRCodeGen_ModuleDeclaration::invalidate_scope_index() {
    if (scope_index) scope_index->clear();
}

// Returns an index that fits the current lists, in one of three ways: unchanged lists reuse it,
// items added at the front of other_items are taken into it, and other detected changes rebuild
// it. The lookups of the module go through here first, so they need not know whether it was built.
ElabScopeIndex& VIRCodeGen_ModuleDeclaration::index() {
    if (!scope_index) scope_index = new ElabScopeIndex;
    ElabScopeIndex& ix = *scope_index;
    const VIR* now[3] = {list_of_ports, list_of_parameters, other_items};
    bool valid = ix.built;
    // Ports and parameters have no shortcut: a replaced list or a changed size forces a rebuild.
    for (int i = 0; valid && i < 2; ++i) valid = ix.lists[i] == now[i] && ix.sizes[i] == size_of(now[i]);
    std::size_t items = size_of(other_items), before = ix.sizes[2];
    if (valid && (ix.lists[2] != other_items || items < before)) valid = false;
    if (valid && items >= before) {
        // With 5 items indexed and 7 now, 2 were added, and the old first item must stand at
        // position 2. Had they been appended instead, it would still be at position 0 and the
        // index is rebuilt. An index of no items has no such mark, and the whole list counts as
        // added.
        std::size_t added = items - before;
        // Items put in front keep the old first item right behind them.
        if (before > 0 && other_items->list_at(added) != ix.items_front) valid = false;
        if (valid && added > 0) {
            // Runs from the last added item to the first, since each goes to the front of its
            // bucket: for two items, position 1 and then 0, which leaves them in list order ahead
            // of the older candidates.
            for (std::size_t i = added; i-- > 0;) index_item(ix, other_items->list_at(i), true);
            ix.sizes[2] = items;
            ix.items_front = other_items->list_at(0);
        }
    }
    if (valid) return ix;

    ix.clear();
    ix.decls[2].reserve(items + front_items.size());
    // A port entry that stayed a port declaration is named for the outside (.q(y)): inside,
    // the names of its expression are the module's.
    if (list_of_ports)
        for (VIR_Declaration* d : *list_of_ports)
            if (d && d->get_kind() != VR_PORT_DECLARATION_KIND) index_declaration(ix.decls[0], d, false);
    if (list_of_parameters)
        for (VIR_Declaration* d : *list_of_parameters) index_declaration(ix.decls[1], d, false);
    // Waiting items come before the list and newest first, the order flush_front_items will give
    // them.
    for (auto it = front_items.rbegin(); it != front_items.rend(); ++it) index_item(ix, *it, false);
    if (other_items)
        for (VIR* item : *other_items) index_item(ix, item, false);
    // The sizes count the lists alone, without front_items, because the check above compares them
    // with the lists alone.
    for (int i = 0; i < 3; ++i) {
        ix.lists[i] = now[i];
        ix.sizes[i] = size_of(now[i]);
    }
    ix.items_front = items ? other_items->list_at(0) : nullptr;
    ix.built = true;
    return ix;
}

VIR* VIRCodeGen_ModuleDeclaration::find_decl(VIR_Identifier* searched, int line, int upward) {
    if (!searched) return nullptr;
    return ModuleProbe(index(), searched).decl(this, line, upward);
}

// Upward is ignored here and in find_blck: a search for an instance or a block that climbs out of
// a task or a statement block ends at the module.
VIR* VIRCodeGen_ModuleDeclaration::find_inst(VIR_Identifier* searched, int line, int) {
    if (!searched) return nullptr;
    return ModuleProbe(index(), searched).inst(line);
}

VIR* VIRCodeGen_ModuleDeclaration::find_blck(VIR_Identifier* searched, int, int) {
    if (!searched) return nullptr;
    return ModuleProbe(index(), searched).blck();
}

// An instance wins over a named block, and a block over a declaration; only the last step may go
// on to the enclosing scope. The line limits instances alone, so a name whose instance stands
// further down can still resolve to a block or declaration. One probe serves all three steps, so
// the index is checked once.
VIR* VIRCodeGen_ModuleDeclaration::find_identifier(VIR_Identifier* searched, int line, int upward) {
    if (!searched) return nullptr;
    ModuleProbe probe(index(), searched);
    if (VIR* inst = probe.inst(line)) return inst;
    if (VIR* block = probe.blck()) return block;
    return probe.decl(this, line, upward);
}

VIR* VIRCodeGen_ModuleDeclaration::to_vir_type() { return this; }

// ---- Task and function ----

VIR* VIRCodeGen_TaskDeclaration::find_local(VIR_Identifier* searched) {
    if (!searched) return nullptr;
    // The own name is tried before the locals, so it hides a local declaration of the same name.
    if (elab_same_name(name, searched)) return elab_count_use(static_cast<VIR_TaskDeclaration*>(this), searched);
    return elab_find_declaration(decl, searched);
}

// With upward 0 the search stays within the task; otherwise the parent is asked with upward 1, so
// it keeps climbing.
VIR* VIRCodeGen_TaskDeclaration::find_decl(VIR_Identifier* searched, int line, int upward) {
    if (VIR* found = find_local(searched)) return found;
    return upward && parent_block ? parent_block->find_decl(searched, line, 1) : nullptr;
}

VIR* VIRCodeGen_TaskDeclaration::find_inst(VIR_Identifier* searched, int line, int upward) {
    return upward && parent_block ? parent_block->find_inst(searched, line, 1) : nullptr;
}

// Neither this nor find_inst looks inside the task: a named block in its body is not found here,
// only what the enclosing scope finds.
VIR* VIRCodeGen_TaskDeclaration::find_blck(VIR_Identifier* searched, int line, int upward) {
    return upward && parent_block ? parent_block->find_blck(searched, line, 1) : nullptr;
}

// Locals come first, so a local name hides an instance, block or declaration of the module.
VIR* VIRCodeGen_TaskDeclaration::find_identifier(VIR_Identifier* searched, int line, int upward) {
    if (VIR* found = find_local(searched)) return found;
    return upward && parent_block ? parent_block->find_identifier(searched, line, 1) : nullptr;
}

VIR* VIRCodeGen_TaskDeclaration::to_vir_type() { return this; }

// ---- Block of statements ----

VIR* VIRCodeGen_BlockOfStatement::find_local_decl(VIR_Identifier* searched) {
    return elab_find_declaration(decls, searched);
}

// Does not try the block's own name, unlike find_identifier: a block is not a declaration.
VIR* VIRCodeGen_BlockOfStatement::find_decl(VIR_Identifier* searched, int line, int upward) {
    if (VIR* found = find_local_decl(searched)) return found;
    return upward && parent_block ? parent_block->find_decl(searched, line, 1) : nullptr;
}

VIR* VIRCodeGen_BlockOfStatement::find_inst(VIR_Identifier* searched, int line, int upward) {
    return upward && parent_block ? parent_block->find_inst(searched, line, 1) : nullptr;
}

// Tests this block and then those around it, never the ones nested in it. From a block b inside a
// block a, the name a fails here and is matched when the parent runs the same test.
VIR* VIRCodeGen_BlockOfStatement::find_blck(VIR_Identifier* searched, int line, int upward) {
    if (elab_same_name(blockid, searched)) return static_cast<VIR_BlockOfStatement*>(this);
    return upward && parent_block ? parent_block->find_blck(searched, line, 1) : nullptr;
}

// The block's own name precedes its declarations, the reverse of a module, where the own name
// comes last. The climb uses the parent's find_identifier, so at the module instances and blocks
// are tried too.
VIR* VIRCodeGen_BlockOfStatement::find_identifier(VIR_Identifier* searched, int line, int upward) {
    if (elab_same_name(blockid, searched)) return static_cast<VIR_BlockOfStatement*>(this);
    if (VIR* found = find_local_decl(searched)) return found;
    return upward && parent_block ? parent_block->find_identifier(searched, line, 1) : nullptr;
}

VIR* VIRCodeGen_BlockOfStatement::to_vir_type() { return this; }
