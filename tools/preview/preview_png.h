// The PNG back end of the pictures, drawn through cairo. A build without
// cairo has the same functions; they report that PNG is not available.
#pragma once

#include <string>

#include "preview_picture.h"
#include "preview_state.h"

namespace ampliform::preview {

// Whether this build draws PNG pictures.
bool PngSupported();

// Throws OutputError, with a message saying so, when this build draws no PNG.
void RequirePngSupport();

// The picture as the bytes of a PNG file. Throws OutputError when this build
// has no PNG support or cairo cannot make a surface of the picture's size.
std::string PictureToPng(const Picture& picture);

// The final-state picture of --svg, as PNG.
std::string StateToPng(const StepState& state);

}  // namespace ampliform::preview
