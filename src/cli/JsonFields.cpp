/*
 * Leaf conversions the JsonFields.h templates call for each field: integers pass through,
 * non-finite doubles become null, and letters and texts become UTF-8 strings.
 */
#include "cli/JsonFields.h"

#include "base/Cp1250.h"

#include <cmath>

namespace rindo::cli {

Json JsonValue(uint8_t value)
{
    return value;
}

Json JsonValue(int32_t value)
{
    return value;
}

Json JsonValue(double value)
{
    return std::isfinite(value) ? Json(value) : Json(nullptr);
}

Json JsonValue(char letter)
{
    return JsonValue(letter == 0 ? std::string() : std::string(1, letter));
}

Json JsonValue(const std::string& cp1250)
{
    return Cp1250ToUtf8(cp1250);
}

} // namespace rindo::cli
