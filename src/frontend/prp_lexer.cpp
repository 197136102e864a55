#include "frontend/prp_lexer.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>

#include "frontend/prp_parser.h"

int prp_scan(prp_lexer* self, std::string& text, void* scanner);

// Reads a whole file; false when it cannot be opened or read, or is no regular file (a folder,
// or a device such as /dev/zero, which would never end).
static bool read_source(const std::string& path, std::string& out) {
    out.clear();
    if (path.empty()) return false;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    struct stat info;
    bool ok = fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode);
    // One read of the size the file has now, then whatever it has grown by; room is kept for
    // the two characters the scanner appends.
    if (ok && info.st_size > 0 && info.st_size < INT_MAX) {
        out.reserve(static_cast<size_t>(info.st_size) + 2);
        out.resize(static_cast<size_t>(info.st_size));
        out.resize(std::fread(&out[0], 1, out.size(), file));
    }
    char chunk[1 << 16];
    for (size_t n; ok && (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) out.append(chunk, n);
    ok = ok && !std::ferror(file);
    std::fclose(file);
    // The scanner takes the text's length as an int.
    return ok && out.size() < static_cast<size_t>(INT_MAX) - 2;
}

// "/*<name without folder>,": the part of every marker of a file before its line number.
static std::string marker_start(const std::string& file) {
    const size_t slash = file.rfind('/');
    std::string start = "/*";
    start.append(file, slash == std::string::npos ? 0 : slash + 1, std::string::npos);
    start += ',';
    return start;
}

prp_lexer::prp_lexer(const std::string& folder, const std::string& name, int* status)
    : file_name_(name), folder_(folder), marker_start_(marker_start(name)) {
    if (read_source(name, source_) || read_source(folder + name, source_)) {
        // Room for the text and a marker on every line, so the output is not copied as it grows.
        const size_t lines = static_cast<size_t>(std::count(source_.begin(), source_.end(), '\n')) + 1;
        output_.reserve(source_.size() + lines * (marker_start_.size() + 10));
        scanner_ = prp_scanner_open(source_);
    }
    add_comment(file_name_, folder_, 1);
    if (status) *status = scanner_ ? 0 : -1;
}

prp_lexer::~prp_lexer() { release(); }

int prp_lexer::yylex(std::string& text) {
    text.clear();
    if (!scanner_) return 0;
    return prp_scan(this, text, scanner_);
}

// Appends the decimal line number and the marker's end.
static void append_marker_end(std::string& out, int line) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, line).ptr;
    out.append(digits, static_cast<size_t>(end - digits));
    out += "*/";
}

void prp_lexer::add_comment(const std::string& file, const std::string& folder, int line) {
    output_ += &file == &file_name_ ? marker_start_ : marker_start(file);
    append_marker_end(output_, line);
}

void prp_lexer::release() {
    prp_scanner_close(scanner_);
    scanner_ = nullptr;
    std::string().swap(source_);
}

bool prp_lexer::copying() const { return doProcess == 1; }

bool prp_lexer::ends_directive_line() const {
    // In skipped text only the lines of conditional directives reach the parser.
    return in_directive && (copying() || condition_word != 0);
}

void prp_lexer::start_condition_line(int word) {
    in_directive = true;
    condition_word = word;
    directive_line = line_;
    misplaced_condition = false;
    if (word == PRP_ELSE) misplaced_condition = !prp_flip_condition(condition_floor);
    if (word == PRP_ENDIF) misplaced_condition = !prp_end_condition(condition_floor);
}

int prp_lexer::line_break() {
    ++line_;
    if (ends_directive_line()) return PRP_EOL;
    write_break();
    return 0;
}

void prp_lexer::write_break() {
    output_ += '\n';
    output_ += marker_start_;
    append_marker_end(output_, line_);
}

void prp_lexer::copy_run(const char* text, size_t length) {
    track_strings(text, length);
    const bool copy = copying();
    const char* const end = text + length;
    for (const char* p = text; p < end;) {
        const char* feed = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        const char* stop = feed ? feed : end;
        if (copy) output_.append(p, static_cast<size_t>(stop - p));
        if (!feed) break;
        ++line_;
        write_break();
        p = feed + 1;
    }
}

static bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Names are identifiers: a letter or '_' first (`ifndef _DEFS_V_).
static bool is_name_start(char c) { return is_letter(c) || c == '_'; }
static bool is_name_char(char c) { return is_name_start(c) || (c >= '0' && c <= '9'); }
static bool is_blank(char c) { return c == ' ' || c == '\t'; }

size_t prp_lexer::directive_item_length(const char* text, size_t length) {
    if (text[0] == '\n' || is_blank(text[0])) return 1;
    size_t n = 1;
    while (n < length && text[n] != '\n' && !is_blank(text[n])) ++n;
    return n;
}

int prp_lexer::directive_item(const char* text, size_t length, std::string& token_text) {
    if (text[0] == '\n') {
        track_strings(text, 1);
        return line_break();
    }
    track_strings(text, length);
    // In skipped text only the name of a nested `ifdef or `ifndef matters.
    const bool skipped_name = !copying() && (condition_word == PRP_IFDEF || condition_word == PRP_IFNDEF);
    if (!copying() && !skipped_name) return 0;
    if (is_blank(text[0])) {
        // A blank after the name of a definition belongs to the body; others are written.
        if (!define_name_seen) {
            if (copying()) output_ += text[0];
            return 0;
        }
        token_text.assign(text, 1);
        return PRP_TEXT;
    }
    // A name standing alone is an identifier; followed by other text it is part of a text run.
    token_text.assign(text, length);
    if (!is_name_start(text[0]) || !std::all_of(text, text + length, is_name_char)) return PRP_TEXT;
    if (in_define) define_name_seen = true;
    return PRP_IDENT;
}

int prp_lexer::slash(std::string& text) {
    track_strings("/", 1);
    if (!copying()) return 0;
    text = "/";
    return PRP_TEXT;
}

void prp_lexer::track_strings(const char* text, size_t length) {
    // A string ends with its line, so only the text after the last line feed matters; outside a
    // string, text without a double quote or a backslash changes nothing. An escaped name
    // (\a"b ) runs from its backslash to white space: a double quote in it starts no string.
    if (const void* feed = memrchr(text, '\n', length)) {
        in_string_ = escaped_ = in_escaped_name_ = false;
        const size_t skipped = static_cast<size_t>(static_cast<const char*>(feed) - text) + 1;
        text += skipped;
        length -= skipped;
    }
    if (!in_string_ && !in_escaped_name_ && !std::memchr(text, '"', length) && !std::memchr(text, '\\', length)) return;
    for (size_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (c == '\n') {
            in_string_ = escaped_ = in_escaped_name_ = false;  // a string ends with its line
        } else if (in_escaped_name_) {
            in_escaped_name_ = c != ' ' && c != '\t';
        } else if (escaped_) {
            escaped_ = false;
        } else if (c == '\\') {
            escaped_ = in_string_;
            in_escaped_name_ = !in_string_;
        } else if (c == '"') {
            in_string_ = !in_string_;
        }
    }
}
