// ampliform-dialog-demo: a dialog from a resource script, made elastic by one
// call in WM_INITDIALOG.
//
//   ampliform-dialog-demo
//       shows the dialog until it is closed (OK, Cancel, Esc or the close box);
//   ampliform-dialog-demo --screenshot PREFIX --client WxH [--client WxH ...]
//       sizes the dialog's client area to each size in turn, saves the window
//       after each as PREFIX-1.png, PREFIX-2.png, ... and exits.
#include <windows.h>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include <ampliform/attach.h>
#include "demo_options.h"
#include "demo_run.h"
#include "resource.h"
#include "window_capture.h"

namespace {

constexpr const char* kUsage =
    "usage: ampliform-dialog-demo [--screenshot PREFIX --client WxH [--client WxH ...]]\n";

// What the dialog procedure is given with WM_INITDIALOG: the attachment,
// which lives as long as main's frame, and why attaching failed if it did.
struct DialogState {
  ampliform::TAttachment elastic;
  std::string error;
};

// Sample values, so that the dialog shows a customer rather than blanks.
void FillIn(HWND hDlg) {
  SetDlgItemTextW(hDlg, IDC_NAME, L"Ada Lovelace");
  SetDlgItemTextW(hDlg, IDC_EMAIL, L"ada@example.com");
  SetDlgItemTextW(hDlg, IDC_PHONE, L"+44 20 7946 0958");
  SetDlgItemTextW(hDlg, IDC_NOTES,
                  L"Prefers letters for invoices.\r\nCall after 10 am, never on Mondays.");
  for (const wchar_t* country :
       {L"France", L"Germany", L"Italy", L"Japan", L"Spain", L"United Kingdom", L"United States"}) {
    SendDlgItemMessageW(hDlg, IDC_COUNTRY, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(country));
  }
  SendDlgItemMessageW(hDlg, IDC_COUNTRY, CB_SETCURSEL, 5, 0);
  for (const wchar_t* interest :
       {L"Books", L"Gardening", L"Music", L"Photography", L"Travel", L"Wine"}) {
    SendDlgItemMessageW(hDlg, IDC_INTERESTS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(interest));
  }
  SendDlgItemMessageW(hDlg, IDC_INTERESTS, LB_SETSEL, TRUE, 0);
  SendDlgItemMessageW(hDlg, IDC_INTERESTS, LB_SETSEL, TRUE, 4);
  CheckDlgButton(hDlg, IDC_BY_EMAIL, BST_CHECKED);
  CheckDlgButton(hDlg, IDC_BY_LETTER, BST_CHECKED);
}

INT_PTR CALLBACK CustomerDialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      auto& state = *reinterpret_cast<DialogState*>(lParam);
      FillIn(hDlg);
      try {
        ampliform::TAttachOptions options;
        options.FormMinWidth = 320;  // outer size, while the user drags the frame
        options.FormMinHeight = 240;
        state.elastic = ampliform::Attach(hDlg, options);
      } catch (const std::exception& e) {
        state.error = e.what();  // no exception may leave a dialog procedure
        DestroyWindow(hDlg);
      }
      // FALSE: no focus yet. Activation gives the first control the focus
      // once the dialog is shown; under Wine, focus given while the dialog
      // is hidden leaves its caption drawn inactive.
      return FALSE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        DestroyWindow(hDlg);
        return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

int main(int argc, char** argv) {
  namespace demo = ampliform::demo;
  demo::DemoOptions options;
  try {
    options = demo::ParseDemoOptions(std::vector<std::string>(argv + 1, argv + argc), "",
                                     demo::FormFile::Refused);
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "ampliform-dialog-demo: %s\n%s", e.what(), kUsage);
    return 2;
  }
  try {
    DialogState state;
    HWND hDlg = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_CUSTOMER),
                                   nullptr, CustomerDialogProc, reinterpret_cast<LPARAM>(&state));
    if (hDlg == nullptr) {
      std::fprintf(stderr, "ampliform-dialog-demo: %s\n",
                   state.error.empty() ? "the dialog could not be made" : state.error.c_str());
      return 1;
    }
    ShowWindow(hDlg, SW_SHOW);
    demo::PumpMessages();
    const int code = options.clients.empty() ? demo::RunUntilClosed(hDlg, demo::Keyboard::Dialog)
                                             : demo::TakeScreenshots(hDlg, options);
    // Destroyed while attached: the attachment sees the window go.
    if (IsWindow(hDlg)) DestroyWindow(hDlg);
    return code;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ampliform-dialog-demo: %s\n", e.what());
    return 1;
  }
}
