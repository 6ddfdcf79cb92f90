// The word search runs on a worker of its own; a modal window that may change
// the puzzle or the lexicons stops it before it opens.
#pragma once

#include "editor/state/EditorState.h"
#include "editor/wordsearch/WordSearchWindow.h"

namespace rindo {

inline void StopWordSearch(const EditorState& state)
{
    if (state.wordSearch)
        state.wordSearch->stopSearch();
}

} // namespace rindo
