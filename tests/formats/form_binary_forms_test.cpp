// A whole form in the style the designers write, as text and as binary: the
// two read as the same model, each converts to the other (the binary the
// designer would write from the text), and an edit of the binary rewrites
// only the property that changed.
#include <ampliform/formats/form_binary.h>
#include <ampliform/formats/form_text.h>

#include <gtest/gtest.h>

#include <string>

#include "form_binary_bytes.h"

namespace ampliform::formats {
namespace {

const std::string kCustomerForm =
    "object MainForm: TMainForm\n"
    "  Left = 192\n"
    "  Top = 107\n"
    "  Caption = 'Kunden'#252'bersicht'\n"
    "  ClientHeight = 480\n"
    "  ClientWidth = 640\n"
    "  Color = clBtnFace\n"
    "  Font.Charset = DEFAULT_CHARSET\n"
    "  Font.Color = clWindowText\n"
    "  Font.Height = -11\n"
    "  Font.Name = 'Tahoma'\n"
    "  Font.Style = [fsBold]\n"
    "  OldCreateOrder = False\n"
    "  Position = poScreenCenter\n"
    "  OnCreate = FormCreate\n"
    "  AlphaBlendValue = 0.75\n"
    "  PixelsPerInch = 96\n"
    "  TextHeight = 13\n"
    "  object pnlTop: TPanel\n"
    "    Width = 640\n"
    "    Height = 41\n"
    "    Align = alTop\n"
    "    TabOrder = 0\n"
    "    object btnOK: TButton\n"
    "      Left = 472\n"
    "      Anchors = [akTop, akRight]\n"
    "      Caption = 'OK'\n"
    "      Default = True\n"
    "      ModalResult = 1\n"
    "      OnClick = btnOKClick\n"
    "    end\n"
    "    object btnCancel: TButton\n"
    "      Left = 552\n"
    "      Cancel = True\n"
    "      Caption = 'Abbrechen'\n"
    "      OnClick = btnCancelClick\n"
    "    end\n"
    "  end\n"
    "  object lvCustomers: TListView\n"
    "    Top = 48\n"
    "    Columns = <\n"
    "      item\n"
    "        Caption = 'Name'\n"
    "        Width = 200\n"
    "      end\n"
    "      item\n"
    "        Alignment = taRightJustify\n"
    "        Caption = 'Umsatz'\n"
    "        Width = 100\n"
    "      end>\n"
    "    ViewStyle = vsReport\n"
    "  end\n"
    "  object cbxZoom: TComboBox\n"
    "    Items.Strings = (\n"
    "      '100 %'\n"
    "      '150 %')\n"
    "  end\n"
    "  object imgLogo: TImage\n"
    "    Picture.Data = {\n"
    "      07544269746D617004000000DEADBEEF}\n"
    "  end\n"
    "  inline fraAddress: TAddressFrame\n"
    "    Top = 360\n"
    "  end\n"
    "end\n";

// The same form as the designer writes it in binary.
std::string CustomerFormBinary() {
  FormBytes f;
  f.Signature().Object("TMainForm", "MainForm");
  f.Name("Left").Int16(192);
  f.Name("Top").Int8(107);
  f.Name("Caption").Utf8String(
      "Kunden\xC3\xBC"
      "bersicht");
  f.Name("ClientHeight").Int16(480);
  f.Name("ClientWidth").Int16(640);
  f.Name("Color").Ident("clBtnFace");
  f.Name("Font.Charset").Ident("DEFAULT_CHARSET");
  f.Name("Font.Color").Ident("clWindowText");
  f.Name("Font.Height").Int8(-11);
  f.Name("Font.Name").String("Tahoma");
  f.Name("Font.Style").Set({"fsBold"});
  f.Name("OldCreateOrder").Byte(vaFalse);
  f.Name("Position").Ident("poScreenCenter");
  f.Name("OnCreate").Ident("FormCreate");
  f.Name("AlphaBlendValue").Byte(vaExtended).Bytes({0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFE, 0x3F});
  f.Name("PixelsPerInch").Int8(96);
  f.Name("TextHeight").Int8(13);
  f.End();
  {
    f.Object("TPanel", "pnlTop");
    f.Name("Width").Int16(640).Name("Height").Int8(41).Name("Align").Ident("alTop");
    f.Name("TabOrder").Int8(0).End();
    f.Object("TButton", "btnOK");
    f.Name("Left").Int16(472).Name("Anchors").Set({"akTop", "akRight"});
    f.Name("Caption").String("OK").Name("Default").Byte(vaTrue).Name("ModalResult").Int8(1);
    f.Name("OnClick").Ident("btnOKClick").End().End();
    f.Object("TButton", "btnCancel");
    f.Name("Left").Int16(552).Name("Cancel").Byte(vaTrue).Name("Caption").String("Abbrechen");
    f.Name("OnClick").Ident("btnCancelClick").End().End();
    f.End();
  }
  {
    f.Object("TListView", "lvCustomers").Name("Top").Int8(48);
    f.Name("Columns").Byte(vaCollection);
    f.Byte(vaList).Name("Caption").String("Name").Name("Width").Int16(200).End();
    f.Byte(vaList).Name("Alignment").Ident("taRightJustify").Name("Caption").String("Umsatz");
    f.Name("Width").Int8(100).End();
    f.End();
    f.Name("ViewStyle").Ident("vsReport").End().End();
  }
  f.Object("TComboBox", "cbxZoom").Name("Items.Strings").Byte(vaList);
  f.String("100 %").String("150 %").End().End().End();
  f.Object("TImage", "imgLogo").Name("Picture.Data");
  f.Binary(std::string("\x07TBitmap\x04\x00\x00\x00\xDE\xAD\xBE\xEF", 16)).End().End();
  f.Object("TAddressFrame", "fraAddress", 4).Name("Top").Int16(360).End().End();
  f.End();
  return f.Str();
}

TEST(FormBinaryForms, TheBinaryFormReadsAsItsTextAndWritesBackUnchanged) {
  const std::string binary = CustomerFormBinary();
  const FormDocument fromBinary = ParseFormBinary(binary, "MainForm.dfm");
  const FormDocument fromText = ParseFormText(kCustomerForm, "MainForm.dfm");
  EXPECT_EQ(fromBinary, fromText);
  EXPECT_EQ(WriteFormBinary(fromBinary), binary);
  // A few values, so that the comparison above is not of two empty models.
  ASSERT_EQ(fromBinary.root.children.size(), 5u);
  EXPECT_EQ(fromBinary.root.FindProperty("Caption")->Value().text,
            "Kunden\xC3\xBC"
            "bersicht");
  EXPECT_EQ(fromBinary.root.children[4].ObjectKind(), FormObject::Kind::Inline);
  EXPECT_EQ(fromBinary.root.children[1].FindProperty("Columns")->Value().collection.size(), 2u);
}

TEST(FormBinaryForms, TheTextFormWrittenAsBinaryIsWhatTheDesignerWrites) {
  const FormDocument fromText = ParseFormText(kCustomerForm, "MainForm.dfm");
  const std::string binary =
      WriteFormBinary(ConvertFormDocument(fromText, FormDocument::Format::Binary));
  EXPECT_EQ(binary, CustomerFormBinary());
  // A document read from text has text sources, which the binary writer
  // does not use: written as it is, it gives the same bytes.
  EXPECT_EQ(WriteFormBinary(fromText), binary);
  EXPECT_EQ(ParseFormBinary(binary, "MainForm.dfm"), fromText);
}

TEST(FormBinaryForms, TheBinaryFormWrittenAsTextReadsAsTheSameModel) {
  const FormDocument document = ParseFormBinary(CustomerFormBinary(), "MainForm.dfm");
  const std::string text = WriteFormText(ConvertFormDocument(document, FormDocument::Format::Text));
  // The designer's text, with the line ends a binary form is given.
  std::string crlf;
  for (const char c : kCustomerForm) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(text, crlf);
  // A document read from binary keeps binary sources, which the text writer
  // does not use: written as it is, it gives the same text.
  EXPECT_EQ(WriteFormText(document), text);
  EXPECT_EQ(ParseFormText(text, "MainForm.dfm"), document);
  // And back to binary: the same bytes again.
  EXPECT_EQ(WriteFormBinary(ParseFormText(text, "MainForm.dfm")), CustomerFormBinary());
}

TEST(FormBinaryForms, AnEditRewritesOnlyTheChangedProperty) {
  const std::string binary = CustomerFormBinary();
  FormDocument document = ParseFormBinary(binary, "MainForm.dfm");
  document.root.FindProperty("ClientWidth")->MutableValue().integer = 100000;
  document.root.children[0].SetProperty("Visible", FormValue::Ident("False"));
  const std::string edited = WriteFormBinary(document);

  const std::string oldWidth = FormBytes().Name("ClientWidth").Int16(640).Str();
  const std::string newWidth = FormBytes().Name("ClientWidth").Int32(100000).Str();
  const std::string tabOrder = FormBytes().Name("TabOrder").Int8(0).Str();
  const std::string visible = FormBytes().Name("Visible").Byte(vaFalse).Str();
  std::string expected = binary;
  expected.replace(expected.find(oldWidth), oldWidth.size(), newWidth);
  const std::size_t afterTabOrder = expected.find(tabOrder) + tabOrder.size();
  expected.insert(afterTabOrder, visible);
  EXPECT_EQ(edited, expected);
  EXPECT_EQ(ParseFormBinary(edited, "MainForm.dfm"), document);
}

}  // namespace
}  // namespace ampliform::formats
