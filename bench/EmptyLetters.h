// A puzzle emptied of its letters, for the fill benchmarks that fill the
// shipped example again.
#pragma once

#include "model/Rindo.h"

namespace rindo::bench {

inline void EmptyLetters(TRindo& r)
{
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x)
            if (TNBetu* square = r.Letter(x, y)) {
                square->Letter = ' ';
                if (square->Letter2 != 0)
                    square->Letter2 = ' ';
            }
    r.Renumber(-1, -1);
}

} // namespace rindo::bench
