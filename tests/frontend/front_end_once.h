// Runs the front end as the driver does (preprocessing, then parsing) on one input held in
// memory, written to a file in a given folder; the tree is destroyed afterwards. Shared by the
// fuzzing target (fuzz/) and the test that replays what the fuzzer found.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>

#include "driver/ErrorLogger.h"
#include "driver/driver.h"
#include "frontend/verilog_parser.h"
#include "ir/nodes.h"

namespace front_end_once {

struct Outcome {
    bool preprocessed = false;  // the preprocessor accepted the input
    bool parsed = false;        // the parser ran (it may still have failed)
    bool has_root = false;      // the parse left a tree
    long errors = 0;            // Errors and Fatals logged
};

// folder ends with its separator. Log lines go to standard output, the engine's own lines to
// standard error, as in a run of the translator.
inline Outcome run(const std::string& folder, const char* data, size_t size) {
    Outcome out;
    const std::string name = folder + "in.v";
    {
        std::ofstream file(name, std::ios::binary | std::ios::trunc);
        file.write(data, static_cast<std::streamsize>(size));
    }
    errStream = new ErrorLogger();
    out.preprocessed = preprocess(name, folder);
    if (out.preprocessed) out.parsed = syntax_analysis(name, folder);
    if (global_parser) {
        out.has_root = global_parser->root != nullptr;
        global_parser->release();
        delete global_parser;
        global_parser = nullptr;
    }
    out.errors = errStream->failures();
    delete errStream;
    errStream = nullptr;
    std::remove(name.c_str());
    std::remove((folder + "in.i").c_str());
    return out;
}

}  // namespace front_end_once
