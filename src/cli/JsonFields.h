// Listed fields as JSON members named after the fields. Texts are converted
// from code page 1250; a listed record nested in a field, such as a view
// option set or an edge, is shown as the array of its values.
#pragma once

#include "cli/JsonWriter.h"
#include "model/FieldList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rindo::cli {

void JsonValue(JsonWriter& j, uint8_t value);
void JsonValue(JsonWriter& j, int32_t value);
void JsonValue(JsonWriter& j, double value);
// A letter as a one-character string; the byte 0 (no second letter) as "".
void JsonValue(JsonWriter& j, char letter);
void JsonValue(JsonWriter& j, const std::string& cp1250);
template <class T, size_t N> void JsonValue(JsonWriter& j, const T (&values)[N]);
template <Described Record> void JsonValue(JsonWriter& j, const Record& record);

template <class T> void JsonMember(JsonWriter& j, std::string_view key, const T& value)
{
    j.Key(key);
    JsonValue(j, value);
}

template <class Owner, class Fields> void JsonMembers(JsonWriter& j, const Owner& object, const Fields& fields)
{
    ForEachField(fields, [&](const auto& field) { JsonMember(j, field.Name, object.*field.Member); });
}

template <class T, size_t N> void JsonValue(JsonWriter& j, const T (&values)[N])
{
    j.BeginArray();
    for (const T& value : values)
        JsonValue(j, value);
    j.EndArray();
}

template <Described Record> void JsonValue(JsonWriter& j, const Record& record)
{
    j.BeginArray();
    ForEachField(FieldsOf<Record>, [&](const auto& field) { JsonValue(j, record.*field.Member); });
    j.EndArray();
}

} // namespace rindo::cli
