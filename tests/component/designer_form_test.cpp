// A form file as a visual designer writes it, with the component dropped on
// it: the controls of classes the class library does not have scale like
// any other, and the save keeps what the library did not understand.
#include <gtest/gtest.h>

#include <ampliform/classlib/formfile.h>
#include "component_fixture.h"

namespace ampliform::testing {
namespace {

// CRLF, the application's own form class, Font.Height, events, tab orders
// and anchors, a page control with a tab sheet, a main menu.
std::string DesignerForm(const std::string& formExtra, const std::string& componentProps) {
  std::string text =
      "object frmMain: TfrmMain\n"
      "  Left = 0\n"
      "  Top = 0\n"
      "  Caption = 'Orders'\n"
      "  ClientHeight = 300\n"
      "  ClientWidth = 400\n"
      "  Font.Color = clWindowText\n"
      "  Font.Height = -12\n"
      "  Font.Name = 'Segoe UI'\n"
      "  OnCreate = FormCreate\n" +
      formExtra +
      "  TextHeight = 15\n"
      "  object pgcMain: TPageControl\n"
      "    Left = 8\n"
      "    Top = 8\n"
      "    Width = 200\n"
      "    Height = 100\n"
      "    Anchors = [akLeft, akTop, akRight, akBottom]\n"
      "    TabOrder = 0\n"
      "    object tabOne: TTabSheet\n"
      "      Caption = 'One'\n"
      "      object edtName: TEdit\n"
      "        Left = 10\n"
      "        Top = 10\n"
      "        Width = 100\n"
      "        Height = 24\n"
      "        TabOrder = 0\n"
      "      end\n"
      "    end\n"
      "  end\n"
      "  object btnOK: TButton\n"
      "    Left = 300\n"
      "    Top = 260\n"
      "    Width = 80\n"
      "    Height = 26\n"
      "    Caption = 'OK'\n"
      "    TabOrder = 1\n"
      "    OnClick = btnOKClick\n"
      "  end\n"
      "  object mnuMain: TMainMenu\n"
      "    Left = 24\n"
      "    Top = 200\n"
      "    object mniFile: TMenuItem\n"
      "      Caption = '&File'\n"
      "    end\n"
      "  end\n"
      "  object Ampliform1: TAmpliform\n" +
      componentProps +
      "  end\n"
      "end\n";
  std::string crlf;
  for (const char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return crlf;
}

TEST_F(ComponentTest, ADesignersFormScalesAndSavesWhatItDidNotUnderstand) {
  if (!RunAtDpi(96)) GTEST_SKIP() << "a worked example for a screen at 96 dpi";
  // Dropped on the form in the designer, the component has its design size.
  const std::string text = DesignerForm("", Hidden(400, 300));
  forms.push_back(vcl::ReadForm(text, "designer.dfm"));
  vcl::TForm& form = *forms.back();
  EXPECT_EQ(form.ReadClassName(), "TfrmMain");
  form.Show();
  form.SetClientSize(800, 600);
  EXPECT_EQ(Ctl(form, "pgcMain").Width(), 400);
  EXPECT_EQ(Ctl(form, "pgcMain").Height(), 200);
  EXPECT_EQ(Ctl(form, "edtName").Width(), 200);
  EXPECT_EQ(Ctl(form, "btnOK").Left(), 600);

  const std::string saved = vcl::WriteForm(form);
  // The new bounds in place, in the file's line ends; what the library does
  // not understand kept as it was.
  EXPECT_NE(saved.find("  object pgcMain: TPageControl\r\n    Left = 16\r\n    Top = 16\r\n"
                       "    Width = 400\r\n    Height = 200\r\n    Anchors = [akLeft, akTop, "
                       "akRight, akBottom]\r\n    TabOrder = 0\r\n"),
            std::string::npos)
      << saved;
  EXPECT_NE(saved.find("    OnClick = btnOKClick\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("  ClientHeight = 600\r\n  ClientWidth = 800\r\n"), std::string::npos)
      << saved;
  EXPECT_NE(saved.find("      Caption = '&File'\r\n"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("\r\r"), std::string::npos);
  EXPECT_EQ(saved.find('\n'), saved.find("\r\n") + 1) << "CRLF throughout";
}

// The file's PixelsPerInch is the resolution it was designed at when the
// component has no design metrics of its own: at 120 dpi the form and its
// controls grow by 1.25 on loading (96 when the file has no PixelsPerInch).
TEST_F(ComponentTest, ADesignersFormIsCorrectedFromItsPixelsPerInch) {
  if (!RunAtDpi(120)) GTEST_SKIP() << "needs a screen at 120 dpi";
  for (const char* ppi : {"  PixelsPerInch = 96\n", ""}) {
    SCOPED_TRACE(ppi);
    forms.push_back(vcl::ReadForm(DesignerForm(ppi, ""), "designer.dfm"));
    vcl::TForm& form = *forms.back();
    form.Show();
    EXPECT_EQ(form.ClientWidth(), 500);
    EXPECT_EQ(Ctl(form, "pgcMain").Width(), 250);
    EXPECT_EQ(Ctl(form, "btnOK").Left(), 375);
  }
  // Designed at 120 by its PixelsPerInch, it is not corrected at 120.
  forms.push_back(vcl::ReadForm(DesignerForm("  PixelsPerInch = 120\n", ""), "designer.dfm"));
  forms.back()->Show();
  EXPECT_EQ(forms.back()->ClientWidth(), 400);
  EXPECT_EQ(Ctl(*forms.back(), "pgcMain").Width(), 200);
}

}  // namespace
}  // namespace ampliform::testing
