/*
 * Builds JSON text in one string. first_ holds one flag per open container saying nothing has been
 * written into it yet; BeforeValue puts a comma before each value but the first, and afterKey_
 * stops a comma between a key and its value. Begin and End calls must pair, and each value inside
 * an object must follow a Key.
 */
#include "cli/JsonWriter.h"

#include <cmath>
#include <cstdio>

namespace rindo::cli {

void JsonWriter::BeforeValue()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty() && !first_.back())
        out_ += ',';
    if (!first_.empty())
        first_.back() = false;
}

void JsonWriter::Open(char bracket)
{
    BeforeValue();
    out_ += bracket;
    first_.push_back(true);
}

void JsonWriter::Close(char bracket)
{
    out_ += bracket;
    first_.pop_back();
}

void JsonWriter::Key(std::string_view key)
{
    String(key);
    out_ += ':';
    afterKey_ = true;
}

void JsonWriter::String(std::string_view utf8)
{
    BeforeValue();
    out_ += '"';
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out_ += '\\';
            out_ += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", u);
            out_ += escaped;
        } else {
            out_ += c;
        }
    }
    out_ += '"';
}

void JsonWriter::Int(int64_t value)
{
    BeforeValue();
    out_ += std::to_string(value);
}

void JsonWriter::Number(double value)
{
    BeforeValue();
    if (!std::isfinite(value)) {
        out_ += "null";
        return;
    }
    char text[32];
    // %.17g gives enough digits to read back the same double, e.g. 0.1 prints as
    // 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.17g", value);
    out_ += text;
}

} // namespace rindo::cli
