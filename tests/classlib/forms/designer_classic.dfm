object Form1: TForm1
  Left = 192
  Top = 107
  Width = 435
  Height = 300
  Caption = 'Address book'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 12
    Width = 31
    Height = 13
    Caption = 'Name:'
  end
  object Edit1: TEdit
    Left = 56
    Top = 8
    Width = 185
    Height = 21
    TabOrder = 0
    Text = 'Edit1'
  end
  object Panel1: TPanel
    Left = 8
    Top = 40
    Width = 409
    Height = 177
    BevelOuter = bvLowered
    Caption = 'Panel1'
    TabOrder = 1
    object CheckBox1: TCheckBox
      Left = 8
      Top = 8
      Width = 97
      Height = 17
      Caption = 'Remember me'
      TabOrder = 0
    end
  end
  object Button1: TButton
    Left = 342
    Top = 236
    Width = 75
    Height = 25
    Caption = 'OK'
    TabOrder = 2
    OnClick = Button1Click
  end
  object Timer1: TTimer
    Interval = 500
    OnTimer = Timer1Timer
    Left = 8
    Top = 232
  end
end
