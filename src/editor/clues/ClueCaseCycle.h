// The F3 key of the clue text: the selection in upper case, in lower case and
// with a capital initial, in turn. The cycle goes on from the case the
// selection is in, so a lower-case word becomes Capitalised, then UPPER, then
// lower again. Letters are told by the language's letter tables.
#pragma once

#include <string>

namespace rindo {

class TCaseCycle {
public:
    // The selection (code page 1250) in the next case of the cycle.
    std::string Next(const std::string& selection);
    int State() const { return state_; }

private:
    int state_ = 0; // 0 upper, 1 lower, 2 capital initial: the case given last
};

} // namespace rindo
