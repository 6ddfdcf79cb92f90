// A hash table of short texts for the lookups the fill makes millions of times
// (tried words, forward-check answers): open addressing over a power-of-two
// array, so a lookup costs a hash, a mask and mostly one comparison.
#pragma once

#include "fill/TextHash.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rindo {

// Key is std::string (the table keeps its own copy) or std::string_view (the
// text must outlive the table).
template <class Key, class Value> class TTextTable {
public:
    // The value stored for text, or nullptr.
    const Value* Find(std::string_view text) const
    {
        if (slots_.empty())
            return nullptr;
        const size_t mask = slots_.size() - 1;
        for (size_t i = TTextHash()(text) & mask;; i = (i + 1) & mask) {
            const TSlot& slot = slots_[i];
            if (!slot.used)
                return nullptr;
            if (slot.key == text)
                return &slot.value;
        }
    }

    // Stores value for text unless text is there already; false in that case.
    bool Insert(std::string_view text, Value value)
    {
        if ((count_ + 1) * 2 > slots_.size())
            Grow();
        const size_t mask = slots_.size() - 1;
        for (size_t i = TTextHash()(text) & mask;; i = (i + 1) & mask) {
            TSlot& slot = slots_[i];
            if (!slot.used) {
                slot = {Key(text), std::move(value), true};
                ++count_;
                return true;
            }
            if (slot.key == text)
                return false;
        }
    }

    size_t Size() const { return count_; }
    void Clear()
    {
        slots_.clear();
        count_ = 0;
    }

private:
    struct TSlot {
        Key key{};
        Value value{};
        bool used = false;
    };

    void Grow()
    {
        std::vector<TSlot> old = std::exchange(slots_, std::vector<TSlot>(slots_.empty() ? 16 : slots_.size() * 2));
        count_ = 0;
        for (TSlot& slot : old)
            if (slot.used)
                Insert(slot.key, std::move(slot.value));
    }

    std::vector<TSlot> slots_;
    size_t count_ = 0;
};

} // namespace rindo
