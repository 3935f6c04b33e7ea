// The PNG back end: the picture's primitives drawn on a cairo image surface,
// encoded in memory so that the file is written in one piece by the caller.
#include "preview_png.h"

#include "preview_output_error.h"

#if AMPLIFORM_WITH_CAIRO

#include <cairo.h>

#include <memory>
#include <type_traits>
#include <variant>

#include "preview_text.h"

namespace ampliform::preview {
namespace {

// Draws a picture's primitives on a cairo image surface and encodes the pixels as PNG bytes in
// memory. PictureToPng sets the line width and cap once on a single context, then DrawGroup walks
// the group tree and hands each shape to the Draw overload for its type. The overloads share that
// context, so each one has to leave no path, dash pattern or clip behind for the next. In a build
// without cairo the same entry points exist, but asking for a picture throws OutputError.
struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using Context = std::unique_ptr<cairo_t, ContextRelease>;

void SetColor(cairo_t* cr, Rgba color) {
  cairo_set_source_rgba(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

void RectPath(cairo_t* cr, double x, double y, double width, double height, double radius) {
  // Corners that would overlap are drawn square: with radius 6, a width of 10 is less than 12 and
  // gives a plain rectangle.
  if (radius <= 0 || width < 2 * radius || height < 2 * radius) {
    cairo_rectangle(cr, x, y, width, height);
    return;
  }
  constexpr double kQuarter = 1.5707963267948966;
  // Without a new sub-path, cairo would join the first arc to the current point by a line.
  cairo_new_sub_path(cr);
  // With y growing downwards, these angles go clockwise from the top right corner; cairo adds the
  // straight edges between the arcs.
  cairo_arc(cr, x + width - radius, y + radius, radius, -kQuarter, 0);
  cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, kQuarter);
  cairo_arc(cr, x + radius, y + height - radius, radius, kQuarter, 2 * kQuarter);
  cairo_arc(cr, x + radius, y + radius, radius, 2 * kQuarter, 3 * kQuarter);
  cairo_close_path(cr);
}

void Draw(cairo_t* cr, const RectShape& r) {
  // With an outline, the inset below would turn a size of 0 into -1.
  if (r.width == 0 || r.height == 0) return;
  // An outline runs through the centres of the border pixels; the fill then
  // stays inside it.
  const double inset = r.stroke ? 0.5 : 0.0;
  // An outlined rectangle with x = 10 and width = 5 gets a path from 10.5 to 14.5, so its
  // one-pixel stroke covers exactly pixels 10 to 14.
  RectPath(cr, r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset, r.radius);
  if (r.fill) {
    SetColor(cr, *r.fill);
    cairo_fill_preserve(cr);
  }
  if (r.stroke) {
    const double dashes[] = {6.0, 3.0};
    // A dash count of 0 means a solid line.
    cairo_set_dash(cr, dashes, r.dashed ? 2 : 0, 0.0);
    SetColor(cr, *r.stroke);
    cairo_stroke_preserve(cr);
    // The dash pattern stays on the context, so later lines would be dashed too without this
    // reset.
    cairo_set_dash(cr, nullptr, 0, 0.0);
  }
  // The preserving calls keep the path; left here, it would become part of the next shape.
  cairo_new_path(cr);
}

void Draw(cairo_t* cr, const LineShape& l) {
  // From x1 = 3 to x2 = 6 the path runs from 3.5 to 6.5, and the square caps add half a pixel at
  // each end, covering pixels 3 to 6.
  cairo_move_to(cr, l.x1 + 0.5, l.y1 + 0.5);
  cairo_line_to(cr, l.x2 + 0.5, l.y2 + 0.5);
  SetColor(cr, l.color);
  cairo_stroke(cr);
}

void Draw(cairo_t* cr, const PolylineShape& p) {
  if (p.points.empty()) return;
  cairo_move_to(cr, p.points.front().x, p.points.front().y);
  for (std::size_t i = 1; i < p.points.size(); ++i) cairo_line_to(cr, p.points[i].x, p.points[i].y);
  if (p.fill) {
    // Closing the path also gives the outline stroked below its last edge.
    cairo_close_path(cr);
    SetColor(cr, *p.fill);
    cairo_fill_preserve(cr);
  }
  // The saved state brings back the shared line width of 1 after this stroke.
  cairo_save(cr);
  cairo_set_line_width(cr, p.width);
  SetColor(cr, p.color);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Draw(cairo_t* cr, const TextShape& t) {
  // Invalid UTF-8 would put the context into an error state and fail the whole picture.
  const std::string text = SanitizeUtf8(t.text);
  cairo_save(cr);
  if (t.clip) {
    cairo_rectangle(cr, t.clip->x, t.clip->y, t.clip->width, t.clip->height);
    cairo_clip(cr);
  }
  cairo_select_font_face(cr, "sans-serif",
                         t.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         t.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, t.size);
  double x = t.x;
  if (t.anchor != TextAnchor::Start) {
    cairo_text_extents_t extents{};
    cairo_text_extents(cr, text.c_str(), &extents);
    // cairo draws from the left end, so the anchor is turned into a start: at x = 100 with an
    // advance of 40, Middle starts at 80 and End at 60.
    x -= t.anchor == TextAnchor::Middle ? extents.x_advance / 2 : extents.x_advance;
  }
  cairo_move_to(cr, x, t.y);
  SetColor(cr, t.color);
  cairo_show_text(cr, text.c_str());
  // Showing text leaves a current point, and the path is not part of what cairo_restore brings
  // back.
  cairo_new_path(cr);
  cairo_restore(cr);
}

void DrawGroup(cairo_t* cr, const Group& group) {
  for (const Shape& shape : group.shapes) std::visit([cr](const auto& s) { Draw(cr, s); }, shape);
  for (const Group& inner : group.groups) {
    // Clips only ever shrink within a saved state: a nested group is cut by its ancestors' clips
    // as well, and the restore frees its siblings from its own.
    cairo_save(cr);
    if (inner.clip) {
      cairo_rectangle(cr, inner.clip->x, inner.clip->y, inner.clip->width, inner.clip->height);
      cairo_clip(cr);
    }
    DrawGroup(cr, inner);
    cairo_restore(cr);
  }
}

// cairo calls this repeatedly with successive pieces of the file, so they are appended in order.
cairo_status_t AppendBytes(void* target, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool PngSupported() {
  return true;
}

void RequirePngSupport() {}

std::string PictureToPng(const Picture& picture) {
  const Surface surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height));
  // cairo reports failure through an error surface, not a null pointer, so the status has to be
  // asked for.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw OutputError("--png: cannot make a " + std::to_string(picture.width) + "x" +
                      std::to_string(picture.height) +
                      " picture: " + cairo_status_to_string(cairo_surface_status(surface.get())));
  }
  {
    const Context cr(cairo_create(surface.get()));
    cairo_set_line_width(cr.get(), 1.0);
    cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_SQUARE);
    DrawGroup(cr.get(), picture.root);
    // An error sticks to the context and turns later drawing calls into no-ops, so one check after
    // all the drawing is enough.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
      throw OutputError(std::string("--png: drawing failed: ") +
                        cairo_status_to_string(cairo_status(cr.get())));
    }
  }
  std::string bytes;
  const cairo_status_t status =
      cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &bytes);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw OutputError(std::string("--png: encoding failed: ") + cairo_status_to_string(status));
  }
  return bytes;
}

}  // namespace ampliform::preview

#else  // no cairo in this build

namespace ampliform::preview {

bool PngSupported() {
  return false;
}

void RequirePngSupport() {
  throw OutputError("--png: this build has no PNG support (it was built without cairo); use --svg");
}

std::string PictureToPng(const Picture&) {
  RequirePngSupport();
  // Not reached, since the call above throws; it only gives the function a return value.
  return {};
}

}  // namespace ampliform::preview

#endif

namespace ampliform::preview {

std::string StateToPng(const StepState& state) {
  return PictureToPng(StatePicture(state));
}

}  // namespace ampliform::preview
