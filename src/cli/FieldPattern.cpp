/*
 * Turns single field values into the text FilledPattern puts in place of their braces: numbers as
 * decimal digits, CP1250 strings converted to UTF-8.
 */
#include "cli/FieldPattern.h"

#include "base/Cp1250.h"

namespace rindo::cli {

std::string PatternText(uint8_t value)
{
    return std::to_string(value);
}

std::string PatternText(int32_t value)
{
    return std::to_string(value);
}

std::string PatternText(const std::string& cp1250)
{
    return Cp1250ToUtf8(cp1250);
}

} // namespace rindo::cli
