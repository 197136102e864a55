// Texts of the driver: banner, usage and its progress and failure lines.
#pragma once

#include <string>

extern const char lumo_version[20];

namespace msg {
extern const char* const banner_title;     // printf format, takes lumo_version
extern const char* const banner_line;
extern const char* const usage[];          // lines of the usage text, null-terminated

extern const char* const preprocessing;
extern const char* const compiling;
extern const char* const elaborating;
extern const char* const semantic_checking;
extern const char* const generating_xml;
extern const char* const generating_systemc;

extern const char* const cannot_open;          // " can not open %s\n"
extern const char* const preprocessing_failed; // " in Preprocessing stage of %s\n"
extern const char* const compiling_failed;     // " in compiling stage of %s\n"
extern const char* const cannot_create;        // "Can not create %s\n", an Error
}  // namespace msg

// Fills a message of the tables above with one text argument. The format is always one of
// our own constants; user text only ever stands in the argument.
std::string format_msg(const char* table_format, const std::string& arg);
