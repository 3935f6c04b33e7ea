// Forms: top-level windows of the library's own window class.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include <ampliform/classlib/controls.h>
#include <ampliform/classlib/published_fields.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

struct TFormFile;  // formfile.h

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};

// The window styles of a form: a pure mapping.
//   bsNone        WS_POPUP
//   bsSingle      WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX
//   bsSizeable    WS_OVERLAPPEDWINDOW
//   bsDialog      WS_CAPTION | WS_SYSMENU, ex WS_EX_DLGMODALFRAME
//   bsToolWindow  as bsSingle, ex WS_EX_TOOLWINDOW
//   bsSizeToolWin as bsSizeable, ex WS_EX_TOOLWINDOW
//   fsStayOnTop adds WS_EX_TOPMOST, fsMDIChild WS_EX_MDICHILD.
struct FormWindowStyles {
  DWORD style;
  DWORD exStyle;
};
FormWindowStyles FormStyles(TFormBorderStyle border, TFormStyle formStyle);

class TCustomForm : public TWinControl, public TPublishedFields {
 public:
  static constexpr int kDefaultWidth = 320;
  static constexpr int kDefaultHeight = 240;

  // A form is usually unowned: std::make_unique<TForm>(nullptr).
  explicit TCustomForm(TComponent* owner);
  // Destroys the owned components first, while the form is whole.
  ~TCustomForm() override;

  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  // Kept in step with the window by WM_SIZE. Setting it on a visible form
  // maximises, minimises or restores the window; on a hidden one it applies
  // when the form is shown.
  [[nodiscard]] TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState state);
  [[nodiscard]] TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle style);
  // Where the form is first shown, as the form file says; kept (the form
  // is shown where its bounds put it).
  [[nodiscard]] TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }

  // Sizes the window so that the client area has that size. While the form is
  // loading the value is kept and applied in Loaded (after all properties).
  void SetClientWidth(int width);
  void SetClientHeight(int height);
  // Both at once: one move of the window, so one WM_SIZE (and one resize
  // pass), where the two setters one after the other give two, the first at
  // a distorted shape. While the form is loading both are kept, as above.
  void SetClientSize(int width, int height);
  // Sizes the window for that client area at once, also while the form is
  // loading (a component's Loaded runs after the form's own).
  void SetClientSizeNow(int width, int height) { ResizeForClient(width, height); }
  [[nodiscard]] int ClientWidth() const override;
  [[nodiscard]] int ClientHeight() const override;

  // The resolution that the form's pixel values are at; 0 (the default)
  // when nobody says. When it is set, a form file written from the form gives
  // every font's size at this resolution (RebindFontSize from the font's own
  // PixelsPerInch), so that the text reads back at the height it has now.
  [[nodiscard]] int PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(int dpi) { pixelsPerInch_ = dpi > 0 ? dpi : 0; }

  // Creates the window when needed and shows it in its WindowState.
  void Show();
  void Hide();
  [[nodiscard]] bool Visible() const;

  // DeclareField, DeclareComponentField and ReadField: TPublishedFields.
  void* FieldAddress(const std::string& name) override { return FieldAt(name); }

  void Loaded() override;

  // The class the form was read as (its file's root: the application's own
  // form class, e.g. TfrmMain); ClassName() for a form made in code.
  [[nodiscard]] std::string ReadClassName() const override {
    return readClassName_.empty() ? ClassName() : readClassName_;
  }
  void SetReadClassName(std::string name) { readClassName_ = std::move(name); }
  // The form file the form was read from, kept so that writing the form
  // changes only what changed in it; null for a form made in code.
  [[nodiscard]] const std::shared_ptr<const TFormFile>& FormFile() const { return formFile_; }
  void SetFormFile(std::shared_ptr<const TFormFile> file) { formFile_ = std::move(file); }

 protected:
  void CreateParams(TCreateParams& params) const override;
  LRESULT WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
  // Keeps WindowState in step with a WM_SIZE of the form's window.
  void TrackWindowState(HWND hwnd, WPARAM sizeType);
  // Takes the border style and state a window someone else made already
  // has, without restyling or showing it.
  void KeepWindowStyles(TFormBorderStyle border, TWindowState state) {
    borderStyle_ = border;
    windowState_ = state;
  }
  [[nodiscard]] bool CanHaveHandle() const override { return true; }
  [[nodiscard]] bool IsTopLevel() const override { return true; }
  void SetFieldReference(const std::string& fieldName, TComponent* value) override {
    AssignField(fieldName, value);
  }

 private:
  void ApplyStyles();
  void ResizeForClient(int width, int height);

  TFormBorderStyle borderStyle_ = bsSizeable;
  TWindowState windowState_ = wsNormal;
  TFormStyle formStyle_ = fsNormal;
  TPosition position_ = poDefaultPosOnly;
  int pendingClientWidth_ = -1;
  int pendingClientHeight_ = -1;
  int pixelsPerInch_ = 0;
  std::string readClassName_;
  std::shared_ptr<const TFormFile> formFile_;
};

class TForm : public TCustomForm {
 public:
  explicit TForm(TComponent* owner) : TCustomForm(owner) {}
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
};

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
