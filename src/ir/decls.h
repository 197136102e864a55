// Design units, declarations and names: the four-layer class chains of every declaration kind,
// the module, the source text, and the small name and dimension kinds derived from Tuple.
#pragma once

#include <atomic>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ir/dump.h"
#include "ir/layer.h"
#include "ir/list.h"

class VIR_ChargeStrength;
class VIR_Delay3;
class VIR_DriveStrength;
class VIR_Expression;
class VIR_Identifier;
class VIR_ModuleInstantiation;
class VIR_Range;
class VIR_SignalDeclaration;
class VIR_Statement;
class ElabScopeIndex;

// ---- Declaration (1): base of every declaration, holding the declared name; abstract ------
class VIRBase_Declaration : public VIR {
    VIR_DATA_LAYER(Declaration)
    VIR_NODE(VIR_Identifier, name)
    VIR_FIELDS(VIR_F(name))
};
class VIRCodeGen_Declaration : public VIRBase_Declaration {
public:
    // Links and elaborates the name, marks the node elaborated, computes module_ptr and
    // hands it to the name. Every declaration kind ends its prune here.
    int prune() override;
    int semantic_chk() override;
    // module_ptr from parent_block by the module link walk.
    virtual void setup();
    VIR_SCALAR(int, use_count)  // lookups that found it through another identifier
    VIR_SCALAR(VIRCodeGen_Block*, parent_block)  // enclosing scope
    VIR_SCALAR(VIRCodeGen_Block*, module_ptr)  // enclosing module's scope
};
class VIR2SystemC_Declaration : public VIRCodeGen_Declaration {
public:
    // Generation attributes, set by declarations and the analysis pass, read by expressions.
    bool referenced = false;
    bool four_valued = false;
    bool wide = false;
    bool symbolic_width = false;
    std::string width_text;
    std::string lsb_offset;  // text added to an index to reach the declared lsb
    // Written in parts by several processes: each keeps its own bits (z elsewhere) and writes
    // them to the resolved vector, rather than a copy of the whole.
    bool split_drivers = false;
    bool blocking_written = false;  // a procedural "=" writes it: as a signal, writes show at once
    // A procedural "<=" writes it: as a signal, its writes land once the time step's active
    // events have settled.
    bool nonblocking_written = false;
    // Driven by an output port that several processes of an instance may write (an output
    // reg: an initial and an always block): its signal allows several writers.
    bool several_writers = false;
    // Driven by an output port whose module writes it with "=" and reads it: a lumo_signal,
    // which the port commits.
    bool port_commits = false;
    // Written by more than one process: as a signal, it keeps every write of a delta cycle,
    // each with the bits it writes (lumo_shared_signal).
    bool many_writers = false;
};
class VIR_Declaration : public VIR2SystemC_Declaration {
    VIR_CONCRETE_ABSTRACT(Declaration)
};

// ---- ModuleDeclaration (2): a module or macromodule; a scope ----------------------------
class VIRBase_ModuleDeclaration : public VIR_Declaration {
    VIR_DATA_LAYER(ModuleDeclaration)
    VIR_LIST(VIR_Declaration, list_of_ports)
    VIR_LIST(VIR_Declaration, list_of_parameters)
    VIR_LIST(VIR, other_items)
    VIR_BOOL(is_macro)
    VIR_FIELDS(VIR_F(list_of_ports) VIR_F(list_of_parameters) VIR_F(other_items) VIR_F(is_macro))
};
class VIRCodeGen_ModuleDeclaration : public VIRBase_ModuleDeclaration, public VIRCodeGen_Block {
public:
    VIRCodeGen_ModuleDeclaration() : VIRCodeGen_Block(VR_MODULE_DECLARATION_KIND, this) {}
    ~VIRCodeGen_ModuleDeclaration() override;
    int prune() override;
    int semantic_chk() override;
    VIR_SCOPE_LOOKUPS
    VIR* to_vir_type() override;
    // Forgets the name index after the item lists were rebuilt.
    void invalidate_scope_index();
    // Puts a declaration (an implicit net) at the front of the items. Such declarations wait
    // aside, already found by the lookups, until the module's items are elaborated: then they
    // join the item list in one move, so that many of them cost no repeated shifting.
    void add_front_item(VIR* item);
    void flush_front_items();

    // The folder of the input file the module was parsed from, ending in its separator; the
    // dump and generation put it before every file name they write for the module.
    void set_file_path(const char* folder) { file_path = folder ? folder : ""; }
    const std::string& get_file_path() const { return file_path; }

    // The timescale in force where the module was parsed (1 ns / 1 ns when none was given):
    // the unit of its delays and $time, and the precision that the simulation must resolve.
    struct TimeStep {
        int magnitude = 1;
        VR_TimeBaseType base = VR_NS_TB;
    };
    void set_timescale(TimeStep unit, TimeStep precision) {
        time_unit = unit;
        time_precision = precision;
    }
    TimeStep get_time_unit() const { return time_unit; }
    TimeStep get_time_precision() const { return time_precision; }

protected:
    std::string file_path;
    TimeStep time_unit;
    TimeStep time_precision;
    ElabScopeIndex* scope_index = nullptr;  // names of ports, parameters and items; built on demand
    std::vector<VIR*> front_items;           // waiting to join the front of the items, newest last

private:
    ElabScopeIndex& index();
    // Ports take over the direction, net and register declarations of their names.
    void merge_ports();
    // Each defparam item overrides a parameter of the first instance with its label.
    void apply_defparams();
};
class VIR2SystemC_ModuleDeclaration : public VIRCodeGen_ModuleDeclaration {
    VIR_GENERATORS
public:
    // Text that children deposit while the module generates them; the module assembles its
    // class from these buffers.
    std::string template_header;
    std::string template_args;
    std::string signal_handler_body;
    std::string signal_handler_sensitivity;
    std::string temp_signal_decls;
    VR_StringList temp_signal_names;
    std::unordered_set<std::string> temp_signal_set;       // the names of temp_signal_names, hashed
    std::unordered_set<std::string> signal_handler_items;  // of signal_handler_sensitivity, hashed
    std::string nonblocking_process_text;
    std::string nonblocking_process_bodies;
    std::string monitor_process_text;
    std::string monitor_process_bodies;
    int header_insert_pos = 0;
    bool is_template = false;
    bool gate_models_used = false;  // instantiates gate primitives: the header includes their models
    VR_StringList signal_handler_inputs;
    VR_StringList include_list;

    // The merges and the analysis pass, run once before any text: by the module itself, or
    // earlier by a module that instantiates it and reads the flags of its ports. Returns a
    // child's failure.
    int prepare_generation(int indent);
    // The head of the class down to its signals and static members: the template head,
    // parameters, ports, signals. It settles how each declaration of the module reads (its
    // width, whether it is a signal), which other modules' texts read through dotted names and
    // instances: the design root writes it for every module before the rest of any header.
    // generate_h writes it first unless it was written since the last generate_h.
    int generate_declarations(std::string& out, int mode, int indent);
    bool declarations_written = false;
    std::uint8_t preparation_state = 0;  // 0 not run, 1 running, 2 done
    std::unordered_set<std::string> include_keys;  // the entries of include_list
    std::unordered_set<std::string> member_names;  // instance members, so that gate names differ
    // The analysis result of each function and task body, once analysed (gen::analyse_once).
    std::unordered_map<const VIR*, std::string> analysed_subprograms;
    // The local parameters by C++ name (gen::expand_local_parameters), indexed once.
    std::unordered_map<std::string, VIR*> local_parameters;
    // Parameters that are members, not template parameters (real, time, wider than 64 bits).
    std::unordered_map<std::string, VIR*> member_parameters;
    bool local_parameters_indexed = false;
    // The Verilog names of its parameters and local parameters (gen::index_parameter_names).
    std::unordered_set<std::string> parameter_names;
    // The instances of this module in the design, found before parameter types are resolved.
    std::vector<VIR_ModuleInstantiation*> instantiations;
    bool instantiations_found = false;
    bool parameters_resolved = false;  // every parameter's type is kept: only read from now on
    // The variables that each analysed function or task body writes, for its callers to count
    // as their own writes; the first process seen writing each variable.
    std::unordered_map<const VIR*, std::vector<VIR_Declaration*>> subprogram_writes;
    std::unordered_map<const VIR*, const VIR*> first_writers;
    // Initial values of registers, given once when the module is built: signals take theirs
    // in the constructor's initialiser list ("r(\"r\", 5)"), plain members by an assignment
    // at the start of the constructor's body.
    VR_StringList member_initialisers;
    std::string constructor_assignments;
    // The indexes of a target that a later non-blocking write took when its statement ran:
    // the names of their copies, by index expression (gen::SampledIndexes).
    std::unordered_map<const VIR*, std::string> sampled_indexes;
    // While a later non-blocking write's body is written: copies of the vectors it writes in
    // parts start from the value the step lands (lumo_pending), not the current one.
    bool in_later_write = false;
    // The variables of tasks, functions and named blocks with static storage, members of the
    // class in declaration order, and the C++ names of those variables and of named blocks
    // (their labels), by their declared name nodes (gen/locals.h).
    std::vector<VIR_Declaration*> static_locals;
    std::unordered_map<const VIR*, std::string> scope_names;
    bool scopes_named = false;
    // Header ports written as expressions (.q(y), .a({b, c}), b[3:0]), by port list entry
    // (gen/header_ports.h), and the direction declarations that the class binds to channels of
    // its own.
    struct HeaderPort {
        VIR_SignalDeclaration* decl = nullptr;  // the port the outside binds; null when refused
        std::string name;                       // its outside name, apart from the module's names
        bool made = false;                      // decl was made for the expression and is owned here
        bool refused_twice = false;             // names a port that an earlier entry names
    };
    std::unordered_map<const VIR*, HeaderPort> header_ports;
    std::unordered_set<const VIR*> inner_ports;
    bool header_ports_ready = false;
    ~VIR2SystemC_ModuleDeclaration() override;
};
class VIR_ModuleDeclaration : public VIR2SystemC_ModuleDeclaration {
    VIR_CONCRETE(ModuleDeclaration)
};

// ---- NetDeclaration (3): one net of a net declaration ---------------------------------------
// A net holds lsb before msb; signals and registers hold msb first.
class VIRBase_NetDeclaration : public VIR_Declaration {
    VIR_DATA_LAYER(NetDeclaration)
    VIR_NODE(VIR_Delay3, delay)
    VIR_NODE(VIR_Expression, lsb)
    VIR_NODE(VIR_Expression, msb)
    VIR_BOOL(vectored)
    VIR_ENUM(VR_NetType, net_type)
    VIR_BOOL(is_signed)
    VIR_FIELDS(VIR_F(delay) VIR_F(lsb) VIR_F(msb) VIR_F(vectored) VIR_F(net_type) VIR_F(is_signed))
};
class VIRCodeGen_NetDeclaration : public VIRBase_NetDeclaration {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_NetDeclaration : public VIRCodeGen_NetDeclaration {
    VIR_GENERATORS
public:
    VIR2SystemC_NetDeclaration() { referenced = true; }
};
class VIR_NetDeclaration : public VIR2SystemC_NetDeclaration {
    VIR_CONCRETE(NetDeclaration)
};

// ---- DrivingNetDeclaration (4): a net declared with an assignment ---------------------------
class VIRBase_DrivingNetDeclaration : public VIR_NetDeclaration {
    VIR_DATA_LAYER(DrivingNetDeclaration)
    VIR_NODE(VIR_DriveStrength, drvst)
    VIR_NODE(VIR_Expression, exp)
    VIR_FIELDS(VIR_F(drvst) VIR_F(exp))
};
class VIRCodeGen_DrivingNetDeclaration : public VIRBase_DrivingNetDeclaration {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_DrivingNetDeclaration : public VIRCodeGen_DrivingNetDeclaration {
    VIR_GENERATORS
public:
    VIR2SystemC_DrivingNetDeclaration() { referenced = true; }
    bool needs_thread = false;  // its driving process waits on a delay
    int wired_driver = -1;      // of a wired net that assignments drive too: which driver
                                // signal it writes
};
class VIR_DrivingNetDeclaration : public VIR2SystemC_DrivingNetDeclaration {
    VIR_CONCRETE(DrivingNetDeclaration)
};

// ---- StorageNetDeclaration (5): a trireg net without assignment ----------------------------
class VIRBase_StorageNetDeclaration : public VIR_NetDeclaration {
    VIR_DATA_LAYER(StorageNetDeclaration)
    VIR_NODE(VIR_ChargeStrength, chrgst)
    VIR_FIELDS(VIR_F(chrgst))
};
class VIRCodeGen_StorageNetDeclaration : public VIRBase_StorageNetDeclaration {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_StorageNetDeclaration : public VIRCodeGen_StorageNetDeclaration {
    VIR_GENERATORS
};
class VIR_StorageNetDeclaration : public VIR2SystemC_StorageNetDeclaration {
    VIR_CONCRETE(StorageNetDeclaration)
};

// ---- ParameterDeclaration (6): one parameter or localparam ---------------------------------
// Dump and equality take the fields in their own order, not in declaration order.
class VIRBase_ParameterDeclaration : public VIR_Declaration {
    VIR_DATA_LAYER(ParameterDeclaration)
    VIR_NODE(VIR_Expression, exp)
    VIR_BOOL(is_signed)
    VIR_NODE(VIR_Expression, lsb)
    VIR_NODE(VIR_Expression, msb)
    VIR_ENUM(VR_VariableType, var_type)
    VIR_BOOL(is_local)
    VIR_FIELDS(VIR_F(exp) VIR_F(msb) VIR_F(lsb) VIR_F(var_type) VIR_F(is_local) VIR_F(is_signed))
};
class VIRCodeGen_ParameterDeclaration : public VIRBase_ParameterDeclaration {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_ParameterDeclaration : public VIRCodeGen_ParameterDeclaration {
    VIR_GENERATORS
public:
    // The type its module's class holds it in, resolved once over the values that the design's
    // instances give it (gen/params.h).
    std::uint8_t type_state = 0;  // 0 not resolved, 1 resolving, 2 resolved
    bool resolved_signed = false;
    bool resolved_real = false;
    bool instance_width = false;  // instances give values of several widths: each gives its width
    std::string resolved_width;   // the width text of an unranged one
};
class VIR_ParameterDeclaration : public VIR2SystemC_ParameterDeclaration {
    VIR_CONCRETE(ParameterDeclaration)
};

// ---- GenvarDeclaration (7): one genvar; only its name ----------------------------------------
class VIRBase_GenvarDeclaration : public VIR_Declaration {
    VIR_DATA_LAYER(GenvarDeclaration)
    VIR_FIELDS()
};
class VIRCodeGen_GenvarDeclaration : public VIRBase_GenvarDeclaration {};
class VIR2SystemC_GenvarDeclaration : public VIRCodeGen_GenvarDeclaration {
    VIR_GENERATORS
};
class VIR_GenvarDeclaration : public VIR2SystemC_GenvarDeclaration {
    VIR_CONCRETE(GenvarDeclaration)
};

// ---- PortDeclaration (8): a port-list entry, a named port connection or a primitive port ----
class VIRBase_PortDeclaration : public VIR_Declaration {
    VIR_DATA_LAYER(PortDeclaration)
    VIR_NODE(VIR_Expression, port_exp)
    VIR_FIELDS(VIR_F(port_exp))
};
class VIRCodeGen_PortDeclaration : public VIRBase_PortDeclaration {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_PortDeclaration : public VIRCodeGen_PortDeclaration {
    VIR_GENERATORS
};
class VIR_PortDeclaration : public VIR2SystemC_PortDeclaration {
    VIR_CONCRETE(PortDeclaration)
};

// ---- TaskDeclaration (9): a task; a scope -------------------------------------------------
class VIRBase_TaskDeclaration : public VIR_Declaration {
    VIR_DATA_LAYER(TaskDeclaration)
    VIR_LIST(VIR_Declaration, decl)
    VIR_NODE(VIR_Statement, st)
    VIR_BOOL(is_automatic)
    VIR_FIELDS(VIR_F(decl) VIR_F(st) VIR_F(is_automatic))
};
class VIRCodeGen_TaskDeclaration : public VIRBase_TaskDeclaration, public VIRCodeGen_Block {
public:
    VIRCodeGen_TaskDeclaration() : VIRCodeGen_Block(VR_TASK_DECLARATION_KIND, this) {}
    int prune() override;
    int semantic_chk() override;
    VIR_SCOPE_LOOKUPS
    VIR* to_vir_type() override;

protected:
    // The task's own name, then its declarations; no upward step.
    VIR* find_local(VIR_Identifier* name);
    // Input, output and inout declarations take the type of later reg and variable
    // declarations of their names, which go.
    void merge_directions();
};
class VIR2SystemC_TaskDeclaration : public VIRCodeGen_TaskDeclaration {
    VIR_GENERATORS
public:
    // The body's analysis runs once, however many calls reach it (and a task that calls itself
    // does not recurse): 0 not run, 1 running, 2 done. waits: it made its callers threads.
    std::uint8_t analysis_state = 0;
    bool waits = false;
};
class VIR_TaskDeclaration : public VIR2SystemC_TaskDeclaration {
    VIR_CONCRETE(TaskDeclaration)
};

// ---- FunctionDeclaration (10): a function; a scope through the task it derives from ---------
class VIRBase_FunctionDeclaration : public VIR_TaskDeclaration {
    VIR_DATA_LAYER(FunctionDeclaration)
    VIR_NODE(VIR_Expression, rmsb)
    VIR_NODE(VIR_Expression, rlsb)
    VIR_ENUM(VR_ReturnType, ret_type)
    VIR_BOOL(is_signed)
    VIR_FIELDS(VIR_F(rmsb) VIR_F(rlsb) VIR_F(ret_type) VIR_F(is_signed))
};
class VIRCodeGen_FunctionDeclaration : public VIRBase_FunctionDeclaration {
public:
    VIRCodeGen_FunctionDeclaration() { set_owner_kind(VR_FUNCTION_DECLARATION_KIND); }
    int prune() override;
    int semantic_chk() override;
    VIR_SCALAR(int, return_assign_count)  // assignments to the function's name in its body
    // The function's own module link (equal to the declaration's), read by generation.
    VIR_SCALAR(VIRCodeGen_Block*, function_module_ptr)
};
class VIR2SystemC_FunctionDeclaration : public VIRCodeGen_FunctionDeclaration {
    VIR_GENERATORS
public:
    std::string ret_type_text;  // return type of the generated member function, then a blank
};
class VIR_FunctionDeclaration : public VIR2SystemC_FunctionDeclaration {
    VIR_CONCRETE(FunctionDeclaration)
};

// ---- VariableDeclaration (15): one integer, real, realtime, time or event variable ----------
class VIRBase_VariableDeclaration : public VIR_Declaration {
    VIR_DATA_LAYER(VariableDeclaration)
    VIR_ENUM(VR_VariableType, var_type)
    VIR_BOOL(is_signed)
    VIR_FIELDS(VIR_F(var_type) VIR_F(is_signed))
};
class VIRCodeGen_VariableDeclaration : public VIRBase_VariableDeclaration {
public:
    int prune() override;
};
class VIR2SystemC_VariableDeclaration : public VIRCodeGen_VariableDeclaration {
    VIR_GENERATORS
};
class VIR_VariableDeclaration : public VIR2SystemC_VariableDeclaration {
    VIR_CONCRETE(VariableDeclaration)
};

// ---- RegisterDeclaration (16): one reg (a memory when its name carries dimensions) ----------
class VIRBase_RegisterDeclaration : public VIR_VariableDeclaration {
    VIR_DATA_LAYER(RegisterDeclaration)
    VIR_BOOL(is_memory)
    VIR_NODE(VIR_Expression, msb)
    VIR_NODE(VIR_Expression, lsb)
    VIR_FIELDS(VIR_F(is_memory) VIR_F(msb) VIR_F(lsb))
};
class VIRCodeGen_RegisterDeclaration : public VIRBase_RegisterDeclaration {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_RegisterDeclaration : public VIRCodeGen_RegisterDeclaration {
    VIR_GENERATORS
};
class VIR_RegisterDeclaration : public VIR2SystemC_RegisterDeclaration {
    VIR_CONCRETE(RegisterDeclaration)
};

// ---- SignalDeclaration (17): one port declared with a direction ----------------------------
class VIRBase_SignalDeclaration : public VIR_Declaration {
    VIR_DATA_LAYER(SignalDeclaration)
    VIR_NODE(VIR_Expression, msb)
    VIR_NODE(VIR_Expression, lsb)
    // The forms without a net type position keep this default.
protected:
    VR_NetType net_type = VR_WIRE_NET;

public:
    VR_NetType get_net_type() const { return net_type; }
    void set_net_type(VR_NetType value) { net_type = value; }
    VIR_ENUM(VR_PortType, port_type)
    VIR_ENUM(VR_VariableType, var_type)
    VIR_BOOL(is_signed)
    VIR_FIELDS(VIR_F(msb) VIR_F(lsb) VIR_F(net_type) VIR_F(port_type) VIR_F(var_type) VIR_F(is_signed))
};
class VIRCodeGen_SignalDeclaration : public VIRBase_SignalDeclaration {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_SignalDeclaration : public VIRCodeGen_SignalDeclaration {
    VIR_GENERATORS
public:
    VIR2SystemC_SignalDeclaration() { referenced = true; }
};
class VIR_SignalDeclaration : public VIR2SystemC_SignalDeclaration {
    VIR_CONCRETE(SignalDeclaration)
};

// ---- MemVarDeclaration (18): a variable with bounds; never built by the translator ----------
class VIRBase_MemVarDeclaration : public VIR_VariableDeclaration {
    VIR_DATA_LAYER(MemVarDeclaration)
    VIR_NODE(VIR_Expression, upper_limit)
    VIR_NODE(VIR_Expression, lower_limit)
    VIR_FIELDS(VIR_F(upper_limit) VIR_F(lower_limit))
};
class VIRCodeGen_MemVarDeclaration : public VIRBase_MemVarDeclaration {};
class VIR2SystemC_MemVarDeclaration : public VIRCodeGen_MemVarDeclaration {
    VIR_GENERATORS
};
class VIR_MemVarDeclaration : public VIR2SystemC_MemVarDeclaration {
    VIR_CONCRETE(MemVarDeclaration)
};

// ---- SourceText (50): the root of the design with its descriptions; a scope -----------------
class VIRBase_SourceText : public VIR {
    VIR_DATA_LAYER(SourceText)
    VIR_LIST(VIR_Declaration, description_list)
    VIR_FIELDS(VIR_F(description_list))

public:
    // Writes one dump file per module and primitive of the description list into that unit's
    // folder; the root itself is never written. Only FIR_XML writes anything.
    void start_save(FIR_Types format);
};
class VIRCodeGen_SourceText : public VIRBase_SourceText, public VIRCodeGen_Block {
public:
    VIRCodeGen_SourceText() : VIRCodeGen_Block(VR_SOURCE_TEXT_KIND, this) {}
    ~VIRCodeGen_SourceText() override;
    // Records the folder in every module and primitive of the description list.
    void set_file_path(const char* folder);
    int prune() override;
    int semantic_chk() override;
    VIR_SCOPE_LOOKUPS
    VIR* to_vir_type() override;
    // Declarations and module instances of the design whose values, ranges or parameter values
    // name something: the check for definitions through themselves (elab_note_definition).
    std::vector<VIR*> definitions;

protected:
    ElabScopeIndex* scope_index = nullptr;  // names of the descriptions; built on demand
};
class VIR2SystemC_SourceText : public VIRCodeGen_SourceText {
    VIR_GENERATORS
public:
    // Writes the sc_main file of the -m top module; -1 when it is missing or not written.
    virtual int generate_main(std::string& out);
    // Whether the design holds the -m top module; logs the Error when it does not.
    bool top_module_found();
};
class VIR_SourceText : public VIR2SystemC_SourceText {
    VIR_CONCRETE(SourceText)
};

// ---- Tuple (93): base of small kinds; no fields; abstract ---------------------------------
class VIRBase_Tuple : public VIR {
    VIR_DATA_LAYER(Tuple)
    VIR_FIELDS()
};
class VIRCodeGen_Tuple : public VIRBase_Tuple {
public:
    int prune() override;  // marks the node elaborated
    VIR_SCALAR(VIRCodeGen_Block*, parent_block)  // enclosing scope
};
class VIR2SystemC_Tuple : public VIRCodeGen_Tuple {
    VIR_GENERATORS
};
class VIR_Tuple : public VIR2SystemC_Tuple {
    VIR_CONCRETE_ABSTRACT(Tuple)
};

// ---- Comment (94): a comment text; never built by the translator ---------------------------
class VIRBase_Comment : public VIR_Tuple {
    VIR_DATA_LAYER(Comment)
    VIR_TEXT(text)
    VIR_FIELDS(VIR_F(text) VIR_F(text_length))
};
class VIRCodeGen_Comment : public VIRBase_Comment {};
class VIR2SystemC_Comment : public VIRCodeGen_Comment {};
class VIR_Comment : public VIR2SystemC_Comment {
    VIR_CONCRETE(Comment)
};

// ---- Identifier (95) ------------------------------------------------------------------
class VIRBase_Identifier : public VIR_Tuple {
    VIR_DATA_LAYER(Identifier)
    VIR_TEXT(name)
    VIR_FIELDS(VIR_F(name) VIR_F(name_length))
};
class VIRCodeGen_Identifier : public VIRBase_Identifier {
public:
    // Set while the range or dimensions of the declaration it names are elaborated: the name
    // being declared is not visible there (input [w-1:0] w reads an outer w).
    bool in_own_range = false;
    VIR_SCALAR(VIRCodeGen_Block*, module_ptr)  // the enclosing module's scope
};
class VIR2SystemC_Identifier : public VIRCodeGen_Identifier {
    VIR_GENERATORS
public:
    // ".read()" once the declaration is generated as a signal. Only fixed texts are stored,
    // so a pointer serves: a string object would grow every name of the design.
    const char* read_suffix = "";
    // The C++ name (gen::cpp_name), mapped once and kept for every reference that shares this
    // name node; null until then. Workers may map it at the same time: the first keeps its text.
    mutable std::atomic<const char*> cpp_text{nullptr};
    ~VIR2SystemC_Identifier() override { vir_free_text(const_cast<char*>(cpp_text.load())); }
};
class VIR_Identifier : public VIR2SystemC_Identifier {
    VIR_CONCRETE(Identifier)
};

// ---- RegisterIdentifier (96): a declared name with dimensions or an initial value -------
// Against a plain Identifier only the name counts (the layer's fields are left out).
class VIRBase_RegisterIdentifier : public VIR_Identifier {
    VIR_DATA_LAYER(RegisterIdentifier)
    VIR_NODE(VIR_Expression, exp)
    VIR_LIST(VIR_Range, ranges)
    VIR_FIELDS(VIR_F(exp) VIR_F(ranges))
};
class VIRCodeGen_RegisterIdentifier : public VIRBase_RegisterIdentifier {
public:
    int prune() override;
};
class VIR2SystemC_RegisterIdentifier : public VIRCodeGen_RegisterIdentifier {
    VIR_GENERATORS
};
class VIR_RegisterIdentifier : public VIR2SystemC_RegisterIdentifier {
    VIR_CONCRETE(RegisterIdentifier)
};

// ---- Range (100): one array dimension [msb:lsb] -------------------------------------------
class VIRBase_Range : public VIR_Tuple {
    VIR_DATA_LAYER(Range)
    VIR_NODE(VIR_Expression, msb)
    VIR_NODE(VIR_Expression, lsb)
    VIR_FIELDS(VIR_F(msb) VIR_F(lsb))
};
class VIRCodeGen_Range : public VIRBase_Range {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_Range : public VIRCodeGen_Range {
    VIR_GENERATORS
};
class VIR_Range : public VIR2SystemC_Range {
    VIR_CONCRETE(Range)
};
