// Reads picture files through Qt's image plugins (BMP, ICO, JPEG, PNG, GIF, ...).
#pragma once

#include "render/Picture.h"

namespace rindo {

class TQtPictureLoader : public TPictureLoader {
public:
    std::shared_ptr<const TPicture> Load(const std::string& fileName) override;
};

} // namespace rindo
