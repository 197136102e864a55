#include "frontend/prp_lexer.h"

#include <sys/stat.h>

#include <climits>
#include <cstdio>

#include "frontend/prp_parser.h"

int prp_scan(prp_lexer* self, std::string& text, void* scanner);

// Reads a whole file; false when it cannot be opened or read, or is a folder.
static bool read_source(const std::string& path, std::string& out) {
    out.clear();
    if (path.empty()) return false;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    struct stat info;
    bool ok = fstat(fileno(file), &info) == 0 && !S_ISDIR(info.st_mode);
    char chunk[1 << 16];
    for (size_t n; ok && (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) out.append(chunk, n);
    ok = ok && !std::ferror(file);
    std::fclose(file);
    // The scanner takes the text's length as an int.
    return ok && out.size() < static_cast<size_t>(INT_MAX) - 2;
}

prp_lexer::prp_lexer(const std::string& folder, const std::string& name, int* status)
    : file_name_(name), folder_(folder) {
    add_comment(file_name_, folder_, 1);
    std::string source;
    if (read_source(name, source) || read_source(folder + name, source))
        scanner_ = prp_scanner_open(source);
    if (status) *status = scanner_ ? 0 : -1;
}

prp_lexer::~prp_lexer() { release(); }

int prp_lexer::yylex(std::string& text) {
    text.clear();
    if (!scanner_) return 0;
    return prp_scan(this, text, scanner_);
}

void prp_lexer::add_comment(const std::string& file, const std::string& folder, int line) {
    const size_t slash = file.rfind('/');
    output_ += "/*";
    output_.append(file, slash == std::string::npos ? 0 : slash + 1, std::string::npos);
    output_ += ',';
    output_ += std::to_string(line);
    output_ += "*/";
}

void prp_lexer::release() {
    prp_scanner_close(scanner_);
    scanner_ = nullptr;
}

bool prp_lexer::copying() const { return doProcess == 1; }

bool prp_lexer::ends_directive_line() const {
    // In skipped text only the line of an `else that has just started skipping reaches the parser.
    return in_directive && (copying() || elseDoProcess == 1);
}

int prp_lexer::line_break() {
    ++line_;
    if (ends_directive_line()) return PRP_EOL;
    write_break();
    return 0;
}

void prp_lexer::write_break() {
    output_ += '\n';
    add_comment(file_name_, folder_, line_);
}

int prp_lexer::slash(std::string& text) {
    track_strings("/", 1);
    if (!copying()) return 0;
    text = "/";
    return PRP_TEXT;
}

void prp_lexer::track_strings(const char* text, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (c == '\n') {
            in_string_ = escaped_ = false;  // a string ends with its line
        } else if (escaped_) {
            escaped_ = false;
        } else if (c == '\\') {
            escaped_ = in_string_;
        } else if (c == '"') {
            in_string_ = !in_string_;
        }
    }
}
