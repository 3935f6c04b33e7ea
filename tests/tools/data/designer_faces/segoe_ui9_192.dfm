object CustomerForm: TForm
  Left = 0
  Top = 0
  Caption = 'Customer'
  ClientHeight = 976
  ClientWidth = 640
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -24
  Font.Name = 'Segoe UI'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 192
  TextHeight = 29
  object Label1: TLabel
    Left = 16
    Top = 16
    Width = 182
    Height = 29
    Caption = 'Customer name:'
  end
  object Label2: TLabel
    Left = 16
    Top = 56
    Width = 139
    Height = 29
    Caption = 'Date of birth'
  end
  object Label3: TLabel
    Left = 16
    Top = 96
    Width = 160
    Height = 29
    Caption = 'E-mail address'
  end
  object Label4: TLabel
    Left = 16
    Top = 136
    Width = 127
    Height = 29
    Caption = 'Postal code'
  end
  object Label5: TLabel
    Left = 16
    Top = 176
    Width = 280
    Height = 29
    Caption = 'Street and house number'
  end
  object Label6: TLabel
    Left = 16
    Top = 216
    Width = 41
    Height = 29
    Caption = 'City'
  end
  object Label7: TLabel
    Left = 16
    Top = 256
    Width = 180
    Height = 29
    Caption = 'Country / region'
  end
  object Label8: TLabel
    Left = 16
    Top = 296
    Width = 182
    Height = 29
    Caption = 'Phone (daytime)'
  end
  object Label9: TLabel
    Left = 16
    Top = 336
    Width = 180
    Height = 29
    Caption = 'Account number'
  end
  object Label10: TLabel
    Left = 16
    Top = 376
    Width = 133
    Height = 29
    Caption = 'Balance due'
  end
  object Label11: TLabel
    Left = 16
    Top = 416
    Width = 227
    Height = 29
    Caption = 'Last order placed on'
  end
  object Label12: TLabel
    Left = 16
    Top = 456
    Width = 167
    Height = 29
    Caption = 'Payment terms'
  end
  object Label13: TLabel
    Left = 16
    Top = 496
    Width = 216
    Height = 29
    Caption = 'Notes for the driver'
  end
  object Label14: TLabel
    Left = 16
    Top = 536
    Width = 104
    Height = 29
    Caption = 'Invoice #'
  end
  object Label15: TLabel
    Left = 16
    Top = 576
    Width = 143
    Height = 29
    Caption = 'Discount (%)'
  end
  object Label16: TLabel
    Left = 16
    Top = 616
    Width = 222
    Height = 29
    Caption = 'Sales representative'
  end
  object Label17: TLabel
    Left = 16
    Top = 656
    Width = 219
    Height = 29
    Caption = 'VAT registration no.'
  end
  object Label18: TLabel
    Left = 16
    Top = 696
    Width = 212
    Height = 29
    Caption = 'Preferred language'
  end
  object Label19: TLabel
    Left = 16
    Top = 736
    Width = 177
    Height = 29
    Caption = 'Delivery window'
  end
  object Label20: TLabel
    Left = 16
    Top = 776
    Width = 120
    Height = 29
    Caption = 'Created by'
  end
  object Label21: TLabel
    Left = 16
    Top = 816
    Width = 229
    Height = 29
    Caption = 'Modified: 12/04/2024'
  end
  object Label22: TLabel
    Left = 16
    Top = 856
    Width = 149
    Height = 29
    Caption = 'Status: Active'
  end
  object Label23: TLabel
    Left = 16
    Top = 896
    Width = 190
    Height = 29
    Caption = 'Credit limit (EUR)'
  end
  object Label24: TLabel
    Left = 16
    Top = 936
    Width = 196
    Height = 29
    Caption = 'W'#228'hrung / Stra'#223'e'
  end
end
