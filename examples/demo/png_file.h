// Writes a picture as a PNG file through the Windows Imaging Component.
#pragma once

#include <string>

#include "window_capture.h"

namespace ampliform::demo {

// Throws std::runtime_error naming the step that failed and its HRESULT.
void WritePng(const Picture& picture, const std::wstring& path);

}  // namespace ampliform::demo
