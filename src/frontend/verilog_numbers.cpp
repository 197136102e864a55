/*
 * Splits number text in one left-to-right pass with a pointer that stops at the terminating null.
 * The real-number splitter reads sign, integer digits, fraction and exponent; the based-number
 * splitter reads size, apostrophe, signedness, base letter and digits. Both return the parts by
 * value, report failure through the error field and treat a null pointer as empty text, which
 * gives error 1.
 */
#include "frontend/verilog_numbers.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The run of decimal digits at `p`; advances `p` past it.
std::string take_digits(const char*& p) {
    // May return an empty string, as for the fraction of "1.", which is present but has length 0.
    const char* start = p;
    while (is_digit(*p)) ++p;
    return std::string(start, p);
}

int length_of(const std::optional<std::string>& text) { return text ? static_cast<int>(text->size()) : 0; }

void set_lengths(tag_Number_Parts_struct& parts) {
    parts.exp_length = length_of(parts.exp_digits);
    parts.fraction_length = length_of(parts.fraction_digits);
    parts.digits_length = length_of(parts.digits);
    parts.size_length = length_of(parts.size);
}

}  // namespace

tag_Number_Parts_struct real_number_displitter(const char* text) {
    tag_Number_Parts_struct parts;
    parts.base = kNumberDecimalBase;
    const char* p = text ? text : "";
    if (*p == '+') {
        ++p;
    } else if (*p == '-') {
        parts.sign = kNumberMinus;
        ++p;
    } else if (!is_digit(*p)) {
        parts.error = 1;
        return parts;
    }
    // For "-1.5e-3" this takes "1", then the fraction is "5", exp_sign is 2 and exp_digits is "3".
    // For "12" the text ends here, so fraction and exponent stay absent.
    parts.digits = take_digits(p);
    if (*p != '\0') {
        if (*p == '.') {
            ++p;
            parts.fraction_digits = take_digits(p);
        } else {
            // "1e5" has no point, yet its fraction becomes present and empty.
            parts.fraction_digits = std::string();
        }
        if (*p == 'e' || *p == 'E') {
            ++p;
            if (*p == '+') {
                ++p;
            } else if (*p == '-') {
                parts.exp_sign = kNumberMinus;
                ++p;
            }
            parts.exp_digits = take_digits(p);
        }
    }
    set_lengths(parts);
    return parts;
}

tag_Number_Parts_struct logical_number_displitter(const char* text) {
    tag_Number_Parts_struct parts;
    parts.base = kNumberBinaryBase;
    const char* p = text ? text : "";
    if (is_digit(*p)) {
        // Underscores separate the size's digits; blanks may stand before the apostrophe.
        std::string size;
        // "1_6 'h F" gives size "16", base 3 and digits "F".
        for (; is_digit(*p) || *p == '_'; ++p)
            if (*p != '_') size += *p;
        parts.size = std::move(size);
        while (*p == ' ' || *p == '\t') ++p;
    }
    if (*p != '\'') {
        parts.size.reset();
        parts.error = 1;
        return parts;
    }
    ++p;
    if (*p == 's' || *p == 'S') {
        parts.is_signed = true;
        ++p;
    }
    switch (*p) {
        case 'd': case 'D': parts.base = kNumberDecimalBase; break;
        case 'b': case 'B': parts.base = kNumberBinaryBase; break;
        case 'o': case 'O': parts.base = kNumberOctalBase; break;
        case 'h': case 'H': parts.base = kNumberHexBase; break;
        default:
            // The lengths are set before leaving, so a size already read keeps its matching length
            // under error 2.
            set_lengths(parts);
            parts.error = 2;
            return parts;
    }
    ++p;
    while (*p == ' ' || *p == '\t') ++p;
    std::string digits;
    // Takes the rest of the text without checking digits against the base.
    for (; *p != '\0'; ++p)
        if (*p != '_') digits += *p;
    parts.digits = std::move(digits);
    set_lengths(parts);
    return parts;
}
