#include "ir/dump.h"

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
            std::snprintf(buf, sizeof buf, "%f", *static_cast<const float*>(value));
            return buf;
        }
        case QVAL_DOUBLE: {
            // "%f" of a huge double is long; size the buffer from the value
            double d = *static_cast<const double*>(value);
            int n = std::snprintf(nullptr, 0, "%lf", d);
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
            const char* t = vr_enum_text(type, *static_cast<const int32_t*>(value));
            return t ? t : "";
        }
    }
}

std::string xml_escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

XMLBuffer::XMLBuffer(const char* path, int mode) : FileBuffer(path, mode) {
    file = std::fopen(file_name.c_str(), "wb");
    if (file) put("<VDML xmlns:obj=\"object\">\n");
}

XMLBuffer::~XMLBuffer() { finish(); }

bool XMLBuffer::finish() {
    if (!file) return false;
    put("</VDML>");
    if (std::fclose(file) != 0) failed = true;
    file = nullptr;
    return !failed;
}

void XMLBuffer::put(const std::string& text) {
    if (file && std::fwrite(text.data(), 1, text.size(), file) != text.size()) failed = true;
}

void XMLBuffer::WriteTextToFile(const char* key, const void* value, long, QVAL_Types type) {
    std::string line = "<param name=\"";
    line += key;
    line += "\">";
    if (type == QVAL_NODE) {
        line += value ? "\n" : "</param>\n";
    } else {
        line += xml_escape(value2text(value, type));
        line += "</param>\n";
    }
    put(line);
}

void XMLBuffer::LORIDRef(long id) { put("<LOR IDRef=\"" + std::to_string(id) + "\"></LOR>\n"); }

void XMLBuffer::BeginOfObject(VR_Kind kind, long id, long) {
    put(std::string("<obj:") + VR_KIND_TEXT[kind] + " id=\"" + std::to_string(id) + "\">\n");
}

void XMLBuffer::EndOfObject(VR_Kind kind) { put(std::string("</obj:") + VR_KIND_TEXT[kind] + ">\n"); }

void XMLBuffer::EndOfParam() { put("</param>\n"); }
