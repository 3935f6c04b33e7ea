// What the component's own sources see beyond its public header: the record
// lists, the exclusion lists and the scaling arithmetic of core/.
#pragma once

#include <ampliform/ampliform.h>
#include <ampliform/core/ctrl_records.h>
#include <ampliform/core/dpi_math.h>
#include <ampliform/core/exclusion_list.h>
#include <ampliform/core/scaling_math.h>

namespace ampliform {

// What the component keeps to follow changes of the form's resolution: the
// captures that every conversion starts from, so that no change drifts.
struct TDpiState {
  bool BoundsFollow = false;  // bounds and the client follow the resolution
  int FontDpi = 0;            // the form's font is bound from this resolution (0: not bound)
  core::DpiAnchor FormFont;
  // FormWidth, FormHeight, FormMaxWidth, FormMaxHeight, FormMinWidth and
  // FormMinHeight: pixels at the form's resolution.
  core::DpiAnchor FormWidth;
  core::DpiAnchor FormHeight;
  core::DpiAnchor MaxWidth;
  core::DpiAnchor MaxHeight;
  core::DpiAnchor MinWidth;
  core::DpiAnchor MinHeight;
  // The window's size as designed (DesignSizeIsMinimum), pixels likewise.
  core::DpiAnchor DesignWindowW;
  core::DpiAnchor DesignWindowH;
  // The window's outer size, which a change of resolution scales; see
  // HandleDpiChanged for what counts as a new start.
  core::WindowSizeAnchor Window;
};

}  // namespace ampliform
