/*
 * Turns node fields into XML text and writes that text to one file per buffer. The constructor
 * opens the file and writes the root start tag; the writer calls then append tags and escaped
 * values to a pending string, which goes to disk in large blocks. The end of the file writes the
 * root end tag, the remaining text and closes. A failed write is remembered rather than reported
 * at once, so the result of finish tells whether the file is complete.
 */
#include "ir/dump.h"

#include <charconv>
#include <cinttypes>

FileBuffer::FileBuffer(const char* path, int mode) : file_name(path ? path : ""), mode(mode) {}

FileBuffer::~FileBuffer() = default;

std::string FileBuffer::value2text(const void* value, QVAL_Types type) {
    if (!value) return "0";
    switch (type) {
        case QVAL_BOOL:
            return VR_Boolean_TEXT[*static_cast<const bool*>(value) ? 1 : 0];
        case QVAL_STRING:
            return static_cast<const char*>(value);
        case QVAL_INT:
            return std::to_string(*static_cast<const int*>(value));
        case QVAL_INT64:
            return std::to_string(*static_cast<const int64_t*>(value));
        case QVAL_FLOAT: {
            char buf[64];
            // The largest float has 39 integer digits, so with sign, point and six decimals it
            // needs 47 characters and fits.
            std::snprintf(buf, sizeof buf, "%f", *static_cast<const float*>(value));
            return buf;
        }
        case QVAL_DOUBLE: {
            // "%f" of a huge double is long; size the buffer from the value
            double d = *static_cast<const double*>(value);
            int n = std::snprintf(nullptr, 0, "%lf", d);
            // One extra byte holds the terminator that snprintf writes: 1.5 gives "1.500000", n is
            // 8, the string gets 9 bytes and is cut back to 8.
            std::string s(static_cast<size_t>(n) + 1, '\0');
            std::snprintf(s.data(), s.size(), "%lf", d);
            s.resize(static_cast<size_t>(n));
            return s;
        }
        case QVAL_KIND: {
            int32_t k = *static_cast<const int32_t*>(value);
            return (k >= 0 && k < VR_KIND_COUNT) ? VR_KIND_TEXT[k] : std::to_string(k);
        }
        case QVAL_NONE:
        case QVAL_NODE:
            return "";
        default: {
            // The value is read as 32 bits, so an enum field must be stored that wide.
            const char* t = vr_enum_text(type, *static_cast<const int32_t*>(value));
            return t ? t : "";
        }
    }
}

namespace {

// The entity that stands for a character that would break the XML text; null for the others.
const char* xml_entity(char c) {
    switch (c) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '"': return "&quot;";
        default: return nullptr;
    }
}

constexpr std::size_t kFlushAt = std::size_t(64) << 10;

}  // namespace

XMLBuffer::XMLBuffer(const char* path, int mode) : FileBuffer(path, mode) {
    file = std::fopen(file_name.c_str(), "wb");
    if (file) put("<VDML xmlns:obj=\"object\">\n");
}

XMLBuffer::~XMLBuffer() { finish(); }

bool XMLBuffer::finish() {
    // A second call returns false and writes nothing, which lets the destructor run after an
    // explicit finish.
    if (!file) return false;
    put("</VDML>");
    flush();
    // The C library may hold back data until the close, so a full disk can show up only here.
    if (std::fclose(file) != 0) failed = true;
    file = nullptr;
    return !failed;
}

void XMLBuffer::flush() {
    if (file && !pending.empty() && std::fwrite(pending.data(), 1, pending.size(), file) != pending.size())
        failed = true;
    // Dropped even after a failed write, so the buffer cannot grow without limit.
    pending.clear();
}

void XMLBuffer::put(std::string_view text) {
    if (!file) return;
    pending.append(text.data(), text.size());
    if (pending.size() >= kFlushAt) flush();
}

// Copies the runs between special characters whole: "a<b" is put as "a", "&lt;" and "b".
void XMLBuffer::put_escaped(std::string_view text) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const char* entity = xml_entity(text[i])) {
            put(text.substr(start, i - start));
            put(entity);
            start = i + 1;
        }
    }
    put(text.substr(start));
}

void XMLBuffer::put_number(long n) {
    char digits[24];
    // to_chars adds no terminator, so the length comes from the end pointer.
    char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void XMLBuffer::WriteTextToFile(const char* key, const void* value, long, QVAL_Types type) {
    put("<param name=\"");
    put(key);
    put("\">");
    if (type == QVAL_NODE) {
        // A null node closes its parameter here, so EndOfParam must follow only a non-null one.
        put(value ? "\n" : "</param>\n");
        return;
    }
    // A text is escaped straight from the node; other values go through their text first.
    if (type == QVAL_STRING && value)
        put_escaped(static_cast<const char*>(value));
    else
        put_escaped(value2text(value, type));
    put("</param>\n");
}

void XMLBuffer::LORIDRef(long id) {
    put("<LOR IDRef=\"");
    put_number(id);
    put("\"></LOR>\n");
}

void XMLBuffer::BeginOfObject(VR_Kind kind, long id, long) {
    put("<obj:");
    put(VR_KIND_TEXT[kind]);
    put(" id=\"");
    put_number(id);
    put("\">\n");
}

void XMLBuffer::EndOfObject(VR_Kind kind) {
    put("</obj:");
    put(VR_KIND_TEXT[kind]);
    put(">\n");
}

void XMLBuffer::EndOfParam() { put("</param>\n"); }
