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
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 192
  TextHeight = 25
  object Label1: TLabel
    Left = 16
    Top = 16
    Width = 156
    Height = 25
    Caption = 'Customer name:'
  end
  object Label2: TLabel
    Left = 16
    Top = 56
    Width = 123
    Height = 25
    Caption = 'Date of birth'
  end
  object Label3: TLabel
    Left = 16
    Top = 96
    Width = 139
    Height = 25
    Caption = 'E-mail address'
  end
  object Label4: TLabel
    Left = 16
    Top = 136
    Width = 110
    Height = 25
    Caption = 'Postal code'
  end
  object Label5: TLabel
    Left = 16
    Top = 176
    Width = 242
    Height = 25
    Caption = 'Street and house number'
  end
  object Label6: TLabel
    Left = 16
    Top = 216
    Width = 36
    Height = 25
    Caption = 'City'
  end
  object Label7: TLabel
    Left = 16
    Top = 256
    Width = 155
    Height = 25
    Caption = 'Country / region'
  end
  object Label8: TLabel
    Left = 16
    Top = 296
    Width = 156
    Height = 25
    Caption = 'Phone (daytime)'
  end
  object Label9: TLabel
    Left = 16
    Top = 336
    Width = 153
    Height = 25
    Caption = 'Account number'
  end
  object Label10: TLabel
    Left = 16
    Top = 376
    Width = 114
    Height = 25
    Caption = 'Balance due'
  end
  object Label11: TLabel
    Left = 16
    Top = 416
    Width = 197
    Height = 25
    Caption = 'Last order placed on'
  end
  object Label12: TLabel
    Left = 16
    Top = 456
    Width = 143
    Height = 25
    Caption = 'Payment terms'
  end
  object Label13: TLabel
    Left = 16
    Top = 496
    Width = 191
    Height = 25
    Caption = 'Notes for the driver'
  end
  object Label14: TLabel
    Left = 16
    Top = 536
    Width = 89
    Height = 25
    Caption = 'Invoice #'
  end
  object Label15: TLabel
    Left = 16
    Top = 576
    Width = 125
    Height = 25
    Caption = 'Discount (%)'
  end
  object Label16: TLabel
    Left = 16
    Top = 616
    Width = 194
    Height = 25
    Caption = 'Sales representative'
  end
  object Label17: TLabel
    Left = 16
    Top = 656
    Width = 192
    Height = 25
    Caption = 'VAT registration no.'
  end
  object Label18: TLabel
    Left = 16
    Top = 696
    Width = 182
    Height = 25
    Caption = 'Preferred language'
  end
  object Label19: TLabel
    Left = 16
    Top = 736
    Width = 155
    Height = 25
    Caption = 'Delivery window'
  end
  object Label20: TLabel
    Left = 16
    Top = 776
    Width = 105
    Height = 25
    Caption = 'Created by'
  end
  object Label21: TLabel
    Left = 16
    Top = 816
    Width = 200
    Height = 25
    Caption = 'Modified: 12/04/2024'
  end
  object Label22: TLabel
    Left = 16
    Top = 856
    Width = 132
    Height = 25
    Caption = 'Status: Active'
  end
  object Label23: TLabel
    Left = 16
    Top = 896
    Width = 166
    Height = 25
    Caption = 'Credit limit (EUR)'
  end
  object Label24: TLabel
    Left = 16
    Top = 936
    Width = 168
    Height = 25
    Caption = 'W'#228'hrung / Stra'#223'e'
  end
end
