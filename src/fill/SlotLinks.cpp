/*
 * Pairs up the holders of each empty square and records a link on both slots, naming the other
 * slot and both positions. Positions count characters, so a two-character square gives one link
 * per character. Each link gets an edge number shared by its two sides and an id of its own side.
 * Squares are taken in the order first met, so numbering follows slot order.
 */
#include "fill/SlotLinks.h"

#include <map>
#include <utility>

namespace rindo {

TSlotLinks LinkSlots(const std::vector<TFillSlot>& slots)
{
    // Each empty square with the slots and positions that hold it, in slot order.
    std::map<const TNBetu*, std::vector<std::pair<int, int>>> holders;
    std::vector<const TNBetu*> order;
    for (size_t s = 0; s < slots.size(); ++s) {
        int position = 0;
        for (const TNBetu* square : slots[s].squares) {
            const int width = square->Letter2 != 0 ? 2 : 1;
            // Only a square whose first character is a space counts as empty; filled squares link
            // nothing.
            if (square->Letter == ' ') {
                auto& h = holders[square];
                if (h.empty())
                    order.push_back(square);
                h.emplace_back(int(s), position);
            }
            position += width;
        }
    }
    TSlotLinks links;
    links.bySlot.resize(slots.size());
    for (const TNBetu* square : order) {
        const auto& h = holders[square];
        const int width = square->Letter2 != 0 ? 2 : 1;
        // Example: a two-character square at position 3 of slot 0 and position 1 of slot 2 gives
        // two edges, pairing 3 with 1 and 4 with 2.
        for (size_t a = 0; a < h.size(); ++a)
            for (size_t b = a + 1; b < h.size(); ++b)
                for (int k = 0; k < width; ++k) {
                    const int edge = links.edgeCount++;
                    const auto [sa, pa] = h[a];
                    const auto [sb, pb] = h[b];
                    links.bySlot[size_t(sa)].push_back({pa + k, sb, pb + k, edge, 2 * edge});
                    links.bySlot[size_t(sb)].push_back({pb + k, sa, pa + k, edge, 2 * edge + 1});
                }
    }
    return links;
}

} // namespace rindo
