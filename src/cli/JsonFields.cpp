#include "cli/JsonFields.h"

#include "base/Cp1250.h"

namespace rindo::cli {

void JsonValue(JsonWriter& j, uint8_t value)
{
    j.Int(value);
}

void JsonValue(JsonWriter& j, int32_t value)
{
    j.Int(value);
}

void JsonValue(JsonWriter& j, double value)
{
    j.Number(value);
}

void JsonValue(JsonWriter& j, char letter)
{
    JsonValue(j, letter == 0 ? std::string() : std::string(1, letter));
}

void JsonValue(JsonWriter& j, const std::string& cp1250)
{
    j.String(Cp1250ToUtf8(cp1250));
}

} // namespace rindo::cli
