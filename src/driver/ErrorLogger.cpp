/*
 * Prints each diagnostic to standard output and, while a report is open, to the report file,
 * counting it by severity. A thread that has a Holding alive diverts its lines into that
 * DeferredLog, where they are neither printed nor counted until replay sends them through Logg
 * again. Initialize opens the report before the first line meant for it, and Done writes the
 * totals and closes it.
 */
#include "driver/ErrorLogger.h"

#include <cerrno>
#include <cstring>

const char* const VR_Error_Severity_TEXT[5] = {"None", "Hint", "Warning", "Error", "Fatal"};

FILE* rptFile = nullptr;
ErrorLogger* errStream = nullptr;

namespace {
thread_local DeferredLog* deferred = nullptr;  // where this thread's lines wait, if anywhere
}  // namespace

// The previous target is saved first, so holdings nest and must end in reverse order on the thread
// that made them.
DeferredLog::Holding::Holding(DeferredLog& log) : saved_(deferred) { deferred = &log; }
DeferredLog::Holding::~Holding() { deferred = saved_; }

void DeferredLog::replay(ErrorLogger& logger) {
    DeferredLog* saved = deferred;
    // Were this log still the target, Logg would append to lines_ while the loop walks it.
    deferred = nullptr;  // printed now, whatever this thread holds
    for (const Line& l : lines_) logger.Logg(l.severity, l.code, l.line, l.has_file ? l.file.c_str() : nullptr, l.message);
    lines_.clear();
    deferred = saved;
}

ErrorLogger::ErrorLogger() : hint_count(0), warning_count(0), error_count(0), fatal_count(0) {
    rptFile = nullptr;
}

int ErrorLogger::Initialize(const char* report_path) {
    report_name = report_path ? report_path : "";
    rptFile = std::fopen(report_name.c_str(), "w");
    if (!rptFile)
        std::fprintf(stderr, "lumo: cannot create report file %s: %s\n", report_name.c_str(), std::strerror(errno));
    return 0;
}

void ErrorLogger::put(const char* text) {
    std::fputs(text, stdout);
    if (rptFile) std::fputs(text, rptFile);
}

int ErrorLogger::Logg(tag_Error_Severity severity, int code, int line, const char* file, const char* message) {
    if (deferred) {
        // The texts are copied because the caller's pointers may not outlive the call; has_file
        // keeps a null file distinct from an empty name.
        deferred->lines_.push_back({severity, code, line, file != nullptr, file ? file : "", message ? message : ""});
        return 0;
    }
    // Guards the table index: a severity outside the enum prints without a label and is not
    // counted.
    const bool known = severity >= None && severity <= Fatal;
    if (known && severity != None) put(VR_Error_Severity_TEXT[severity]);
    if (code != 0)
        put((" " + std::to_string(code) + " ").c_str());
    else
        put(" ");
    if (file) put(file);
    if (line != 0) put((" " + std::to_string(line) + ": ").c_str());
    put(message ? message : "");
    switch (severity) {
        case Hint: ++hint_count; break;
        case Warning: ++warning_count; break;
        case Error: ++error_count; break;
        case Fatal: ++fatal_count; break;
        default: break;
    }
    return 0;
}

int ErrorLogger::Done() {
    const struct { long count; const char* text; } parts[] = {
        {hint_count, " Hint(s), "},
        {warning_count, " Warning(s), "},
        {error_count, " Error(s), "},
        {fatal_count, " Fatal Error(s), "},
    };
    bool any = false;
    for (const auto& p : parts) {
        if (p.count == 0) continue;
        any = true;
        put((std::to_string(p.count) + p.text).c_str());
    }
    // One warning and two errors give "1 Warning(s), 2 Error(s), found."
    put(any ? "found.\n" : "Successfully done.\n");
    std::fflush(stdout);
    report_name.clear();
    if (rptFile) {
        std::fclose(rptFile);
        rptFile = nullptr;
    }
    return 0;
}
