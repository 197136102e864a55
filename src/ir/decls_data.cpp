// Data layer of the design units, declarations and names, and the dump entry of the design.
#include <string>

#include "driver/ErrorLogger.h"
#include "driver/messages.h"
#include "ir/layer_impl.h"
#include "ir/nodes.h"

VIR_DATA_LAYER_IMPL(Declaration, VIR)
VIR_DATA_LAYER_IMPL(ModuleDeclaration, VIR_Declaration)
VIR_DATA_LAYER_IMPL(NetDeclaration, VIR_Declaration)
VIR_DATA_LAYER_IMPL(DrivingNetDeclaration, VIR_NetDeclaration)
VIR_DATA_LAYER_IMPL(StorageNetDeclaration, VIR_NetDeclaration)
VIR_DATA_LAYER_IMPL(ParameterDeclaration, VIR_Declaration)
VIR_DATA_LAYER_IMPL(GenvarDeclaration, VIR_Declaration)
VIR_DATA_LAYER_IMPL(PortDeclaration, VIR_Declaration)
VIR_DATA_LAYER_IMPL(TaskDeclaration, VIR_Declaration)
VIR_DATA_LAYER_IMPL(FunctionDeclaration, VIR_TaskDeclaration)
VIR_DATA_LAYER_IMPL(VariableDeclaration, VIR_Declaration)
VIR_DATA_LAYER_IMPL(RegisterDeclaration, VIR_VariableDeclaration)
VIR_DATA_LAYER_IMPL(SignalDeclaration, VIR_Declaration)
VIR_DATA_LAYER_IMPL(MemVarDeclaration, VIR_VariableDeclaration)
VIR_DATA_LAYER_IMPL(SourceText, VIR)
VIR_DATA_LAYER_IMPL(Tuple, VIR)
VIR_DATA_LAYER_IMPL(Comment, VIR_Tuple)
VIR_DATA_LAYER_IMPL(Identifier, VIR_Tuple)
// Only against another RegisterIdentifier do `exp` and `ranges` count (the layer's own
// equality leaves them out for a plain Identifier); the name is compared in either case.
VIR_DATA_LAYER_IMPL(RegisterIdentifier, VIR_Identifier)
VIR_DATA_LAYER_IMPL(Range, VIR_Tuple)

namespace {

const char* name_text(VIR_Declaration* unit) {
    VIR_Identifier* id = unit->get_name();
    return id && id->get_name() ? id->get_name() : "";
}

// Writes one unit into its own file. A file that cannot be created or written is reported
// and skipped, so the other units are still dumped and the run counts the error.
void save_unit(VIR_Declaration* unit, const std::string& path) {
    bool written = false;
    {
        XMLBuffer xml(path.c_str(), FIR_XML);
        if (xml.good()) {
            unit->save(&xml);
            written = xml.finish();
        }
    }
    if (!written && errStream) errStream->Logg(Error, 0, 0, nullptr, format_msg(msg::cannot_create, path));
}

}  // namespace

void VIRBase_SourceText::start_save(FIR_Types format) {
    if (format != FIR_XML || !description_list) return;
    for (VIR_Declaration* unit : *description_list) {
        if (auto* module = vir_cast<VIR_ModuleDeclaration>(unit)) {
            save_unit(module, module->get_file_path() + "MOD_" + name_text(module) + ".xml");
        } else if (auto* udp = vir_cast<VIR_UDPDeclaration>(unit)) {
            save_unit(udp, udp->get_file_path() + "UDP_" + name_text(udp) + ".xml");
        }
        // Other descriptions (top-level parameters) have no file of their own.
    }
}

void VIRCodeGen_SourceText::set_file_path(const char* folder) {
    if (!description_list) return;
    for (VIR_Declaration* unit : *description_list) {
        if (auto* module = vir_cast<VIR_ModuleDeclaration>(unit))
            module->set_file_path(folder);
        else if (auto* udp = vir_cast<VIR_UDPDeclaration>(unit))
            udp->set_file_path(folder);
    }
}
