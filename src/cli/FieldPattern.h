// Readable text made from listed fields: a pattern names fields in braces,
// "{Width} x {Height}", and each is replaced by that field's value.
#pragma once

#include "model/FieldList.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace rindo::cli {

std::string PatternText(uint8_t value);
std::string PatternText(int32_t value);
std::string PatternText(const std::string& cp1250); // converted to UTF-8

template <class T>
concept ShownInPatterns = requires(const T& value) { PatternText(value); };

// The text of the field called name in the first of the lists that has it.
template <class Owner, class... Fields>
std::optional<std::string> FieldText(const Owner& object, std::string_view name, const Fields&... lists)
{
    std::optional<std::string> text;
    const auto take = [&](const auto& field) {
        using T = std::remove_cvref_t<decltype(object.*field.Member)>;
        if constexpr (ShownInPatterns<T>)
            if (!text && field.Name == name)
                text = PatternText(object.*field.Member);
    };
    (ForEachField(lists, take), ...);
    return text;
}

// A name that no list has is a mistake in the program, not in its input.
template <class Owner, class... Fields>
std::string FilledPattern(std::string_view pattern, const Owner& object, const Fields&... lists)
{
    std::string out;
    size_t at = 0;
    size_t open = 0;
    while ((open = pattern.find('{', at)) != std::string_view::npos) {
        const size_t close = pattern.find('}', open);
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        const std::optional<std::string> text = FieldText(object, name, lists...);
        if (!text)
            throw std::logic_error("no listed field " + std::string(name));
        out.append(pattern.substr(at, open - at)).append(*text);
        at = close + 1;
    }
    return out.append(pattern.substr(at));
}

} // namespace rindo::cli
