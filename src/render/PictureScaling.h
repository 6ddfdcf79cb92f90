// Picture operations for targets that store pixels themselves (metafiles).
#pragma once

#include "render/Canvas.h"
#include "render/Picture.h"

namespace rindo {

// The picture reduced by area averaging to at most width × height pixels; a
// picture already that small is returned unchanged.
TPicture ShrinkPicture(const TPicture& picture, int width, int height);

// Every pixel composed over the background colour and made opaque.
TPicture FlattenPicture(TPicture picture, TColor background);

} // namespace rindo
