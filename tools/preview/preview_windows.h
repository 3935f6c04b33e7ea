// <windows.h> as the preview tool's Windows code includes it: without the
// min/max macros and the rarely used parts. Windows builds only.
#pragma once

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif
