// Whole forms in the style the designers write, read and written back, and
// edited: a change rewrites only what changed.
#include <ampliform/formats/form_text.h>

#include <gtest/gtest.h>

#include <string>

namespace ampliform::formats {
namespace {

// A form of a recent designer: pixel metrics, anchors, a string list, a
// collection, a picture, an inherited control and an embedded frame.
const std::string kModernForm =
    "inherited OrderDialog: TOrderDialog\n"
    "  Left = 0\n"
    "  Top = 0\n"
    "  BorderStyle = bsDialog\n"
    "  Caption = 'Bestellung '#252'bernehmen'\n"
    "  ClientHeight = 361\n"
    "  ClientWidth = 484\n"
    "  Color = clBtnFace\n"
    "  Font.Charset = DEFAULT_CHARSET\n"
    "  Font.Color = clWindowText\n"
    "  Font.Height = -11\n"
    "  Font.Name = 'Tahoma'\n"
    "  Font.Style = []\n"
    "  Position = poOwnerFormCenter\n"
    "  OnCreate = FormCreate\n"
    "  TextHeight = 13\n"
    "  inherited btnOK: TButton [0]\n"
    "    Left = 320\n"
    "    Top = 328\n"
    "    Anchors = [akRight, akBottom]\n"
    "    OnClick = btnOKClick\n"
    "  end\n"
    "  object lbxShipping: TListBox\n"
    "    Left = 8\n"
    "    Top = 8\n"
    "    Width = 200\n"
    "    Height = 97\n"
    "    Anchors = [akLeft, akTop]\n"
    "    ItemHeight = 13\n"
    "    Items.Strings = (\n"
    "      'Standard'\n"
    "      'Express'\n"
    "      'Abholung im ' +\n"
    "        'Laden')\n"
    "    TabOrder = 1\n"
    "  end\n"
    "  object lvLines: TListView\n"
    "    Left = 216\n"
    "    Top = 8\n"
    "    Width = 260\n"
    "    Height = 200\n"
    "    Columns = <\n"
    "      item\n"
    "        Caption = 'Artikel'\n"
    "        Width = 140\n"
    "      end\n"
    "      item\n"
    "        Alignment = taRightJustify\n"
    "        Caption = 'Menge'\n"
    "      end>\n"
    "    DataSource = dmOrders.dsLines\n"
    "    TabOrder = 2\n"
    "  end\n"
    "  object imgLogo: TImage\n"
    "    Left = 8\n"
    "    Top = 120\n"
    "    Width = 32\n"
    "    Height = 32\n"
    "    Picture.Data = {\n"
    "      0954506E67496D61676589504E470D0A1A0A0000000D49484452000000200000\n"
    "      00200806000000737A7AF4}\n"
    "  end\n"
    "  inline AddressFrame: TAddressFrame\n"
    "    Left = 8\n"
    "    Top = 216\n"
    "    Width = 468\n"
    "    Height = 100\n"
    "    TabOrder = 3\n"
    "    ExplicitLeft = 8\n"
    "    inherited edtStreet: TEdit\n"
    "      Width = 300\n"
    "    end\n"
    "  end\n"
    "end\n";

// A form of an older designer: CRLF line ends, the outer size, an old font.
const std::string kClassicForm =
    "object MainForm: TMainForm\r\n"
    "  Left = 212\r\n"
    "  Top = 107\r\n"
    "  Width = 544\r\n"
    "  Height = 375\r\n"
    "  Caption = 'Inventory'\r\n"
    "  Font.Charset = DEFAULT_CHARSET\r\n"
    "  Font.Color = clWindowText\r\n"
    "  Font.Height = -11\r\n"
    "  Font.Name = 'MS Sans Serif'\r\n"
    "  Font.Style = [fsBold]\r\n"
    "  OldCreateOrder = True\r\n"
    "  PixelsPerInch = 96\r\n"
    "  TextHeight = 13\r\n"
    "  object pnlTop: TPanel\r\n"
    "    Left = 0\r\n"
    "    Top = 0\r\n"
    "    Width = 536\r\n"
    "    Height = 41\r\n"
    "    Align = alTop\r\n"
    "    object btnQuit: TButton\r\n"
    "      Left = 448\r\n"
    "      Top = 8\r\n"
    "      Width = 75\r\n"
    "      Height = 25\r\n"
    "      Caption = '&Quit'\r\n"
    "      OnClick = btnQuitClick\r\n"
    "    end\r\n"
    "  end\r\n"
    "  object tmrRefresh: TTimer\r\n"
    "    Interval = 5000\r\n"
    "    Left = 16\r\n"
    "    Top = 56\r\n"
    "  end\r\n"
    "end\r\n";

// Reads the form, checks one value of each less common kind in the model, and writes it back. The
// checks in between matter because a writer that copies unchanged source text could return the
// same bytes even if the model had been read wrongly.
TEST(FormTextForms, AModernFormReadsAndWritesBackUnchanged) {
  const FormDocument d = ParseFormText(kModernForm, "OrderDialog.dfm");
  EXPECT_EQ(d.lineEnd, FormDocument::LineEnd::Lf);
  EXPECT_EQ(d.root.ObjectKind(), FormObject::Kind::Inherited);
  // The code #252 between the quoted parts becomes the UTF-8 bytes C3 BC, and the three parts make
  // one string. The expected literal is split because the "b" after \xBC would otherwise be read
  // as another hexadecimal digit of the escape.
  EXPECT_EQ(d.root.FindProperty("Caption")->Value(), FormValue::Str("Bestellung \xC3\xBC"
                                                                    "bernehmen"));
  // Counts only the direct children; the edit field inside the frame belongs to the frame. It is
  // an assertion that ends the test, since the next line indexes into the list.
  ASSERT_EQ(d.root.children.size(), 5u);
  // The index comes from the "[0]" after the class name in the header.
  EXPECT_EQ(d.root.children[0].Index(), 0);
  // The third entry is written as two literals joined by '+' over two lines, and must arrive as
  // one item and not as two.
  EXPECT_EQ(d.root.FindChild("lbxShipping")->FindProperty("Items.Strings")->Value().items.at(2),
            FormValue::Str("Abholung im Laden"));
  EXPECT_EQ(d.root.FindChild("lvLines")->FindProperty("Columns")->Value().collection.size(), 2u);
  // The first line of data has 64 hexadecimal digits, which are 32 bytes, and the second has 22,
  // which are 11: together 43. The line break between them adds nothing.
  EXPECT_EQ(d.root.FindChild("imgLogo")->FindProperty("Picture.Data")->Value().bytes.size(), 43u);
  const FormObject* frame = d.root.FindChild("AddressFrame");
  // FindChild gives a pointer, which is checked here before the lines below go through it.
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->ObjectKind(), FormObject::Kind::Inline);
  EXPECT_EQ(frame->children.at(0).ObjectKind(), FormObject::Kind::Inherited);
  // Compares every byte, so the string split by '+' has to come back split, although the model
  // holds it as one value.
  EXPECT_EQ(WriteFormText(d), kModernForm);
}

// The same round trip for a form with CRLF line ends: the document remembers the line end it was
// read with, and the written text must have it on every line.
TEST(FormTextForms, AClassicFormReadsAndWritesBackUnchanged) {
  const FormDocument d = ParseFormText(kClassicForm, "Main.dfm");
  EXPECT_EQ(d.lineEnd, FormDocument::LineEnd::CrLf);
  // The name is written "Font.Name" in the form, so this lookup also shows that property names are
  // found without regard to case.
  EXPECT_EQ(d.root.FindProperty("font.name")->Value(), FormValue::Str("MS Sans Serif"));
  EXPECT_EQ(d.root.FindProperty("Width")->Value(), FormValue::Int(544));
  EXPECT_EQ(d.root.FindChild("pnlTop")->FindChild("btnQuit")->FindProperty("OnClick")->Value(),
            FormValue::Ident("btnQuitClick"));
  EXPECT_EQ(WriteFormText(d), kClassicForm);
}

// text with the one line that contains from replaced by to.
std::string ReplaceOnce(std::string text, const std::string& from, const std::string& to) {
  // The text to replace must occur exactly once, or the expected form would be changed at the
  // wrong place. Callers therefore pass whole lines with their indentation and line end: "Left = "
  // alone occurs several times, but "      Left = 448" with its line end only once.
  const std::size_t at = text.find(from);
  // A missing text is recorded here without ending the function; the replace below then throws
  // std::out_of_range, which ends the test.
  EXPECT_NE(at, std::string::npos) << from;
  // Searches again from one character after the first match, so that a second occurrence is found
  // even if it overlaps the first.
  EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

// Setting a property that exists changes its value and leaves it at its place among the others.
// The expected text is the original with two lines replaced, so a button line that moved or was
// formatted anew would fail the test.
TEST(FormTextForms, AMovedControlRewritesOnlyItsBounds) {
  FormDocument d = ParseFormText(kClassicForm, "Main.dfm");
  FormObject* button = d.root.FindChild("pnlTop")->FindChild("btnQuit");
  button->SetProperty("Left", FormValue::Int(400));
  button->SetProperty("Width", FormValue::Int(120));
  std::string expected = ReplaceOnce(kClassicForm, "      Left = 448\r\n", "      Left = 400\r\n");
  expected = ReplaceOnce(expected, "      Width = 75\r\n", "      Width = 120\r\n");
  EXPECT_EQ(WriteFormText(d), expected);
}

// Covers where additions go and how they look: a new property follows the object's last one, a new
// object follows the last child, and both take the document's CRLF line ends and two spaces of
// indentation per level.
TEST(FormTextForms, ANewPropertyAndANewObjectAreWrittenInTheDocumentsStyle) {
  FormDocument d = ParseFormText(kClassicForm, "Main.dfm");
  // The component writing its hidden design metrics.
  FormObject stretch(FormObject::Kind::Object, "Ampliform1", "TAmpliform");
  // The two properties are expected in the order in which they are set here.
  stretch.SetProperty("DesignWidth", FormValue::Int(544));
  stretch.SetProperty("DesignFont", FormValue::Str("MS Sans Serif"));
  // The object is moved into the document, so stretch must not be used after this line.
  d.root.AddChild(std::move(stretch));
  d.root.FindChild("tmrRefresh")->SetProperty("Enabled", FormValue::Ident("False"));
  const std::string expected = ReplaceOnce(kClassicForm,
                                           "    Top = 56\r\n"
                                           "  end\r\n"
                                           "end\r\n",
                                           "    Top = 56\r\n"
                                           "    Enabled = False\r\n"
                                           "  end\r\n"
                                           "  object Ampliform1: TAmpliform\r\n"
                                           "    DesignWidth = 544\r\n"
                                           "    DesignFont = 'MS Sans Serif'\r\n"
                                           "  end\r\n"
                                           "end\r\n");
  EXPECT_EQ(WriteFormText(d), expected);
}

// Replaces values that have source text by new ones that have none, so the writer has to format
// each itself. The rest of the form must still come back as it was read.
TEST(FormTextForms, ChangedValuesOfEachKindAreFormattedAsTheDesignersWriteThem) {
  FormDocument d = ParseFormText(kModernForm, "OrderDialog.dfm");
  FormObject* list = d.root.FindChild("lbxShipping");
  // A quote inside a string is written doubled, and characters outside ASCII or control characters
  // leave the quotes as decimal codes: C3 BC becomes #252, C3 9F becomes #223, and the line end
  // becomes #13#10.
  list->SetProperty("Items.Strings",
                    FormValue::ListOf({FormValue::Str("It's"), FormValue::Str("Gr\xC3\xBC\xC3\x9F"
                                                                              "e\r\n")}));
  list->SetProperty("Anchors", FormValue::SetOf({"akLeft", "akTop", "akRight"}));
  d.root.FindChild("imgLogo")->SetProperty("Picture.Data", FormValue::BinaryOf({0x09, 0x54, 0xAB}));
  // The second argument asks for hexadecimal, which is written with '$' and padded to eight
  // digits: 0xFF8000 gives $00FF8000.
  d.root.SetProperty("Color", FormValue::Int(0xFF8000, true));
  // The form has no such property yet, so it goes after TextHeight, the last one of the root, and
  // before the first child. The kind Single shows in the text as the suffix "s".
  d.root.SetProperty("Scale", FormValue::Float(1.25, {}, FormValue::FloatKind::Single));
  std::string expected = ReplaceOnce(kModernForm,
                                     "    Items.Strings = (\n"
                                     "      'Standard'\n"
                                     "      'Express'\n"
                                     "      'Abholung im ' +\n"
                                     "        'Laden')\n",
                                     "    Items.Strings = (\n"
                                     "      'It''s'\n"
                                     "      'Gr'#252#223'e'#13#10)\n");
  expected = ReplaceOnce(expected, "    Anchors = [akLeft, akTop]\n",
                         "    Anchors = [akLeft, akTop, akRight]\n");
  // Three bytes need only one line of digits, so the two old data lines become one, with the
  // closing brace still directly after the last digit.
  expected = ReplaceOnce(expected,
                         "    Picture.Data = {\n"
                         "      0954506E67496D61676589504E470D0A1A0A0000000D49484452000000200000\n"
                         "      00200806000000737A7AF4}\n",
                         "    Picture.Data = {\n      0954AB}\n");
  expected = ReplaceOnce(expected, "  Color = clBtnFace\n", "  Color = $00FF8000\n");
  expected = ReplaceOnce(expected, "  TextHeight = 13\n", "  TextHeight = 13\n  Scale = 1.25s\n");
  EXPECT_EQ(WriteFormText(d), expected);
}

TEST(FormTextForms, AChangedCollectionItemKeepsTheOtherItemsPropertiesAsWritten) {
  FormDocument d = ParseFormText(kModernForm, "OrderDialog.dfm");
  // A reference into the document, so the change below needs no step to store it back.
  FormValue& columns = d.root.FindChild("lvLines")->FindProperty("Columns")->MutableValue();
  // Both indices count from 0: this is the second item, whose Alignment comes first and whose
  // Caption comes second. Only that Caption may change in the text, though the whole collection is
  // the value of one property.
  columns.collection[1].properties[1].SetValue(FormValue::Str("Anzahl"));
  const std::string expected =
      ReplaceOnce(kModernForm, "        Caption = 'Menge'\n", "        Caption = 'Anzahl'\n");
  EXPECT_EQ(WriteFormText(d), expected);
}

// The name stands in the header line only, so the properties and the end of the timer must stay as
// they were read.
TEST(FormTextForms, ARenamedObjectRewritesOnlyItsHeader) {
  FormDocument d = ParseFormText(kClassicForm, "Main.dfm");
  d.root.FindChild("tmrRefresh")->SetName("tmrPoll");
  EXPECT_EQ(WriteFormText(d), ReplaceOnce(kClassicForm, "  object tmrRefresh: TTimer\r\n",
                                          "  object tmrPoll: TTimer\r\n"));
}

TEST(FormTextForms, ARemovedPropertyTakesOnlyItsLine) {
  FormDocument d = ParseFormText(kClassicForm, "Main.dfm");
  // The name is given in capitals and is still found. The second call returns false because the
  // property is already gone, which shows that the first removed it.
  EXPECT_TRUE(d.root.RemoveProperty("OLDCREATEORDER"));
  EXPECT_FALSE(d.root.RemoveProperty("OldCreateOrder"));
  // The replaced text includes the line end, so no empty line may be left behind.
  EXPECT_EQ(WriteFormText(d), ReplaceOnce(kClassicForm, "  OldCreateOrder = True\r\n", ""));
}

}  // namespace
}  // namespace ampliform::formats
