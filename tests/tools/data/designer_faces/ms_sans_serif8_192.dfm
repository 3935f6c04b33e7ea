object CustomerForm: TForm
  Left = 0
  Top = 0
  Caption = 'Customer'
  ClientHeight = 976
  ClientWidth = 640
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -21
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 192
  TextHeight = 20
  object Label1: TLabel
    Left = 16
    Top = 16
    Width = 117
    Height = 20
    Caption = 'Customer name:'
  end
  object Label2: TLabel
    Left = 16
    Top = 56
    Width = 88
    Height = 20
    Caption = 'Date of birth'
  end
  object Label3: TLabel
    Left = 16
    Top = 96
    Width = 105
    Height = 20
    Caption = 'E-mail address'
  end
  object Label4: TLabel
    Left = 16
    Top = 136
    Width = 83
    Height = 20
    Caption = 'Postal code'
  end
  object Label5: TLabel
    Left = 16
    Top = 176
    Width = 181
    Height = 20
    Caption = 'Street and house number'
  end
  object Label6: TLabel
    Left = 16
    Top = 216
    Width = 26
    Height = 20
    Caption = 'City'
  end
  object Label7: TLabel
    Left = 16
    Top = 256
    Width = 111
    Height = 20
    Caption = 'Country / region'
  end
  object Label8: TLabel
    Left = 16
    Top = 296
    Width = 115
    Height = 20
    Caption = 'Phone (daytime)'
  end
  object Label9: TLabel
    Left = 16
    Top = 336
    Width = 117
    Height = 20
    Caption = 'Account number'
  end
  object Label10: TLabel
    Left = 16
    Top = 376
    Width = 89
    Height = 20
    Caption = 'Balance due'
  end
  object Label11: TLabel
    Left = 16
    Top = 416
    Width = 145
    Height = 20
    Caption = 'Last order placed on'
  end
  object Label12: TLabel
    Left = 16
    Top = 456
    Width = 106
    Height = 20
    Caption = 'Payment terms'
  end
  object Label13: TLabel
    Left = 16
    Top = 496
    Width = 134
    Height = 20
    Caption = 'Notes for the driver'
  end
  object Label14: TLabel
    Left = 16
    Top = 536
    Width = 63
    Height = 20
    Caption = 'Invoice #'
  end
  object Label15: TLabel
    Left = 16
    Top = 576
    Width = 91
    Height = 20
    Caption = 'Discount (%)'
  end
  object Label16: TLabel
    Left = 16
    Top = 616
    Width = 145
    Height = 20
    Caption = 'Sales representative'
  end
  object Label17: TLabel
    Left = 16
    Top = 656
    Width = 140
    Height = 20
    Caption = 'VAT registration no.'
  end
  object Label18: TLabel
    Left = 16
    Top = 696
    Width = 136
    Height = 20
    Caption = 'Preferred language'
  end
  object Label19: TLabel
    Left = 16
    Top = 736
    Width = 111
    Height = 20
    Caption = 'Delivery window'
  end
  object Label20: TLabel
    Left = 16
    Top = 776
    Width = 77
    Height = 20
    Caption = 'Created by'
  end
  object Label21: TLabel
    Left = 16
    Top = 816
    Width = 148
    Height = 20
    Caption = 'Modified: 12/04/2024'
  end
  object Label22: TLabel
    Left = 16
    Top = 856
    Width = 98
    Height = 20
    Caption = 'Status: Active'
  end
  object Label23: TLabel
    Left = 16
    Top = 896
    Width = 122
    Height = 20
    Caption = 'Credit limit (EUR)'
  end
  object Label24: TLabel
    Left = 16
    Top = 936
    Width = 126
    Height = 20
    Caption = 'W'#228'hrung / Stra'#223'e'
  end
end
