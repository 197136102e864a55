// Splitting the text of a number token into the parts that a number node keeps.
#pragma once

#include <optional>
#include <string>

// The parts of a number literal. `sign`, `exp_sign` and `base` hold the codes of the IR's
// operator and base enumerations (1 plus, 2 minus; 0 decimal, 1 binary, 2 octal, 3 hex).
// An absent text is nullopt; the lengths restate the texts' lengths (0 when absent).
struct tag_Number_Parts_struct {
    int sign = 1;                // minus only for a real number written with '-'
    int exp_sign = 1;            // minus only for an exponent written with '-'
    bool is_signed = false;      // a based number written with 's' or 'S' after the apostrophe
    int base = 0;                // the base of a based number; decimal for a real number
    std::optional<std::string> digits;           // value digits; a real number's integer digits
    std::optional<std::string> size;             // a based number's size digits
    std::optional<std::string> exp_digits;       // a real number's exponent digits
    std::optional<std::string> fraction_digits;  // a real number's fraction digits ("" when none)
    int exp_length = 0;
    int fraction_length = 0;
    int digits_length = 0;
    int size_length = 0;
    // 0; 1 when the text starts with no sign, digit or (based number) apostrophe;
    // 2 when a based number's base letter is none of b, o, d, h.
    int error = 0;
};

// Number codes shared with the IR enumerations named above.
enum : int {
    kNumberPlus = 1,
    kNumberMinus = 2,
    kNumberDecimalBase = 0,
    kNumberBinaryBase = 1,
    kNumberOctalBase = 2,
    kNumberHexBase = 3,
};

// Splits a real-number text such as "-1.5e-3".
tag_Number_Parts_struct real_number_displitter(const char* text);
// Splits a based-number text such as "8'shF_F" or "1_6 'h F" (underscores and the blanks
// around the apostrophe and after the base letter are dropped; letters keep their case).
tag_Number_Parts_struct logical_number_displitter(const char* text);
