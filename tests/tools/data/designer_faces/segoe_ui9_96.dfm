object CustomerForm: TForm
  Left = 0
  Top = 0
  Caption = 'Customer'
  ClientHeight = 488
  ClientWidth = 320
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 14
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 95
    Height = 14
    Caption = 'Customer name:'
  end
  object Label2: TLabel
    Left = 8
    Top = 28
    Width = 69
    Height = 14
    Caption = 'Date of birth'
  end
  object Label3: TLabel
    Left = 8
    Top = 48
    Width = 84
    Height = 14
    Caption = 'E-mail address'
  end
  object Label4: TLabel
    Left = 8
    Top = 68
    Width = 64
    Height = 14
    Caption = 'Postal code'
  end
  object Label5: TLabel
    Left = 8
    Top = 88
    Width = 142
    Height = 14
    Caption = 'Street and house number'
  end
  object Label6: TLabel
    Left = 8
    Top = 108
    Width = 21
    Height = 14
    Caption = 'City'
  end
  object Label7: TLabel
    Left = 8
    Top = 128
    Width = 91
    Height = 14
    Caption = 'Country / region'
  end
  object Label8: TLabel
    Left = 8
    Top = 148
    Width = 92
    Height = 14
    Caption = 'Phone (daytime)'
  end
  object Label9: TLabel
    Left = 8
    Top = 168
    Width = 90
    Height = 14
    Caption = 'Account number'
  end
  object Label10: TLabel
    Left = 8
    Top = 188
    Width = 69
    Height = 14
    Caption = 'Balance due'
  end
  object Label11: TLabel
    Left = 8
    Top = 208
    Width = 115
    Height = 14
    Caption = 'Last order placed on'
  end
  object Label12: TLabel
    Left = 8
    Top = 228
    Width = 84
    Height = 14
    Caption = 'Payment terms'
  end
  object Label13: TLabel
    Left = 8
    Top = 248
    Width = 108
    Height = 14
    Caption = 'Notes for the driver'
  end
  object Label14: TLabel
    Left = 8
    Top = 268
    Width = 54
    Height = 14
    Caption = 'Invoice #'
  end
  object Label15: TLabel
    Left = 8
    Top = 288
    Width = 73
    Height = 14
    Caption = 'Discount (%)'
  end
  object Label16: TLabel
    Left = 8
    Top = 308
    Width = 114
    Height = 14
    Caption = 'Sales representative'
  end
  object Label17: TLabel
    Left = 8
    Top = 328
    Width = 109
    Height = 14
    Caption = 'VAT registration no.'
  end
  object Label18: TLabel
    Left = 8
    Top = 348
    Width = 106
    Height = 14
    Caption = 'Preferred language'
  end
  object Label19: TLabel
    Left = 8
    Top = 368
    Width = 90
    Height = 14
    Caption = 'Delivery window'
  end
  object Label20: TLabel
    Left = 8
    Top = 388
    Width = 60
    Height = 14
    Caption = 'Created by'
  end
  object Label21: TLabel
    Left = 8
    Top = 408
    Width = 122
    Height = 14
    Caption = 'Modified: 12/04/2024'
  end
  object Label22: TLabel
    Left = 8
    Top = 428
    Width = 77
    Height = 14
    Caption = 'Status: Active'
  end
  object Label23: TLabel
    Left = 8
    Top = 448
    Width = 95
    Height = 14
    Caption = 'Credit limit (EUR)'
  end
  object Label24: TLabel
    Left = 8
    Top = 468
    Width = 98
    Height = 14
    Caption = 'W'#228'hrung / Stra'#223'e'
  end
end
