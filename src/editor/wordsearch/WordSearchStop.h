// The word search and the judging of its words run on workers of their own;
// a modal window that may change the puzzle or the lexicons stops them before
// it opens.
#pragma once

#include "editor/state/EditorState.h"
#include "editor/wordsearch/WordSearchWindow.h"

namespace rindo {

inline void StopWordSearch(const EditorState& state)
{
    if (state.wordSearch) {
        state.wordSearch->stopSearch();
        state.wordSearch->stopJudging();
    }
}

} // namespace rindo
