// The single sink of progress lines and diagnostics of a run.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

enum tag_Error_Severity { None = 0, Hint = 1, Warning = 2, Error = 3, Fatal = 4 };

extern const char* const VR_Error_Severity_TEXT[5];

class ErrorLogger {
public:
    ErrorLogger();
    ~ErrorLogger() = default;
    ErrorLogger(const ErrorLogger&) = delete;
    ErrorLogger& operator=(const ErrorLogger&) = delete;

    // Creates (replaces) the report file. When it cannot be created, the run goes on
    // logging to standard output alone; one line on standard error says so.
    int Initialize(const char* report_path);
    // Writes one diagnostic; every piece is written as plain text, never as a format.
    int Logg(tag_Error_Severity severity, int code, int line, const char* file, const char* message);
    int Logg(tag_Error_Severity severity, int code, int line, const char* file, const std::string& message) {
        return Logg(severity, code, line, file, message.c_str());
    }
    // Writes the summary and closes the report file.
    int Done();

    std::string report_name;
    long hint_count;
    long warning_count;
    long error_count;
    long fatal_count;

    // Errors and fatals counted so far: the driver's gate between phases.
    long failures() const { return error_count + fatal_count; }

private:
    void put(const char* text);
};

// The lines one thread logs while a DeferredLog::Holding of it lives: kept in order, printed and
// counted only when replayed. Generation workers write modules at the same time; each keeps
// its module's lines so that the run prints them in module order.
class DeferredLog {
public:
    // Logs every kept line through logger, in order, and forgets them.
    void replay(ErrorLogger& logger);
    bool empty() const { return lines_.empty(); }

    // While it lives, this thread's lines go to log instead of the logger.
    class Holding {
    public:
        explicit Holding(DeferredLog& log);
        ~Holding();
        Holding(const Holding&) = delete;
        Holding& operator=(const Holding&) = delete;

    private:
        DeferredLog* saved_;
    };

private:
    friend class ErrorLogger;
    struct Line {
        tag_Error_Severity severity;
        int code;
        int line;
        bool has_file;
        std::string file;
        std::string message;
    };
    std::vector<Line> lines_;
};

// The open report file, beside the logger; null when none is open.
extern FILE* rptFile;
extern ErrorLogger* errStream;
