// Field lists: the stored fields of a struct as named member pointers, in the
// order the puzzle files keep them. Readers, writers and reports walk a list
// instead of naming the fields themselves, so a field added to its list is
// stored and shown everywhere at once.
#pragma once

#include <string_view>
#include <tuple>

namespace rindo {

// One stored field: its name (also its key in reports) and its member.
template <class Owner, class T> struct TField {
    std::string_view Name;
    T Owner::*Member;
};
template <class Owner, class T> TField(std::string_view, T Owner::*) -> TField<Owner, T>;

// The field list of a record type that is stored as a whole, as the static
// tuple List; specialised next to the type's description.
template <class Record> struct TStoredFields;

template <class T>
concept Described = requires { TStoredFields<T>::List; };

template <Described Record> inline constexpr const auto& FieldsOf = TStoredFields<Record>::List;

// Calls visit(field) for each field of the list, in order.
template <class Fields, class Visit> constexpr void ForEachField(const Fields& fields, Visit&& visit)
{
    std::apply([&](const auto&... field) { (visit(field), ...); }, fields);
}

template <class Fields> constexpr bool HasField(const Fields& fields, std::string_view name)
{
    bool found = false;
    ForEachField(fields, [&](const auto& field) { found = found || field.Name == name; });
    return found;
}

} // namespace rindo
