// A minimal streaming JSON writer: objects, arrays, strings and numbers, with
// commas placed automatically. Strings must already be UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rindo::cli {

class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view key);
    void String(std::string_view utf8);
    void Int(int64_t value);
    void Number(double value); // null when not finite

    // Shorthands for one member of an object.
    void Field(std::string_view key, std::string_view utf8)
    {
        Key(key);
        String(utf8);
    }
    void Field(std::string_view key, int64_t value)
    {
        Key(key);
        Int(value);
    }

    const std::string& Text() const { return out_; }

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);

    std::string out_;
    std::vector<bool> first_; // per open container: nothing written into it yet
    bool afterKey_ = false;
};

} // namespace rindo::cli
