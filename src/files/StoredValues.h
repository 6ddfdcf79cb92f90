// Reading and writing the values of listed fields, each with the file
// primitive of its type; a listed record is stored as its fields in order.
#pragma once

#include "files/PuzzleStreams.h"
#include "model/FieldList.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace rindo {

// A block is read back with ReadValue in the same field order it was written with WriteValue, so
// the reading and writing overloads must pair up type for type.
inline void ReadValue(TPuzzleInput& in, uint8_t& v) { in.Byte(v); }
inline void ReadValue(TPuzzleInput& in, char& v) { in.Char(v); }
inline void ReadValue(TPuzzleInput& in, int32_t& v) { in.Int(v); }
inline void ReadValue(TPuzzleInput& in, double& v) { in.Double(v); }
inline void ReadValue(TPuzzleInput& in, std::string& v) { in.String(v); }
// These are declared ahead of ReadFields so the call inside it can reach them when a field is an
// array or a nested record; arrays and records may nest inside one another.
template <class T, size_t N> void ReadValue(TPuzzleInput& in, T (&values)[N]);
template <Described Record> void ReadValue(TPuzzleInput& in, Record& record);

inline void WriteValue(TPuzzleOutput& out, uint8_t v) { out.Byte(v); }
inline void WriteValue(TPuzzleOutput& out, char v) { out.Char(v); }
inline void WriteValue(TPuzzleOutput& out, int32_t v) { out.Int(v); }
inline void WriteValue(TPuzzleOutput& out, double v) { out.Double(v); }
inline void WriteValue(TPuzzleOutput& out, const std::string& v) { out.String(v); }
template <class T, size_t N> void WriteValue(TPuzzleOutput& out, const T (&values)[N]);
template <Described Record> void WriteValue(TPuzzleOutput& out, const Record& record);

template <class Owner, class Fields> void ReadFields(TPuzzleInput& in, Owner& object, const Fields& fields)
{
    // ForEachField visits the fields in list order and applies each pointer to member to object,
    // so the stored order is the list order.
    ForEachField(fields, [&](const auto& field) { ReadValue(in, object.*field.Member); });
}

template <class Owner, class Fields> void WriteFields(TPuzzleOutput& out, const Owner& object, const Fields& fields)
{
    ForEachField(fields, [&](const auto& field) { WriteValue(out, object.*field.Member); });
}

template <class T, size_t N> void ReadValue(TPuzzleInput& in, T (&values)[N])
{
    // An array is stored as its elements in index order with no count. N comes from the type, so
    // reader and writer must agree on the size; an int32_t[4], for example, takes four Int calls.
    for (T& value : values)
        ReadValue(in, value);
}

template <Described Record> void ReadValue(TPuzzleInput& in, Record& record)
{
    // A described record recurses into its own field list.
    ReadFields(in, record, FieldsOf<Record>);
}

template <class T, size_t N> void WriteValue(TPuzzleOutput& out, const T (&values)[N])
{
    for (const T& value : values)
        WriteValue(out, value);
}

template <Described Record> void WriteValue(TPuzzleOutput& out, const Record& record)
{
    WriteFields(out, record, FieldsOf<Record>);
}

} // namespace rindo
