// Listed fields as JSON members named after the fields. Texts are converted
// from code page 1250; a listed record nested in a field, such as a view
// option set or an edge, is shown as the array of its values.
#pragma once

#include "model/FieldList.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rindo::cli {

// Keys stay in the order the fields are listed.
using Json = nlohmann::ordered_json;

Json JsonValue(uint8_t value);
Json JsonValue(int32_t value);
Json JsonValue(double value); // null when not finite
// A letter as a one-character string; the byte 0 (no second letter) as "".
Json JsonValue(char letter);
Json JsonValue(const std::string& cp1250);
template <class T, size_t N> Json JsonValue(const T (&values)[N]);
template <Described Record> Json JsonValue(const Record& record);

template <class Owner, class Fields> void JsonMembers(Json& object, const Owner& owner, const Fields& fields)
{
    ForEachField(fields, [&](const auto& field) { object[std::string(field.Name)] = JsonValue(owner.*field.Member); });
}

template <class T, size_t N> Json JsonValue(const T (&values)[N])
{
    Json array = Json::array();
    for (const T& value : values)
        array.push_back(JsonValue(value));
    return array;
}

template <Described Record> Json JsonValue(const Record& record)
{
    Json array = Json::array();
    ForEachField(FieldsOf<Record>, [&](const auto& field) { array.push_back(JsonValue(record.*field.Member)); });
    return array;
}

} // namespace rindo::cli
