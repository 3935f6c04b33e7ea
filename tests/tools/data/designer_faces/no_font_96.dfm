object CustomerForm: TForm
  Left = 0
  Top = 0
  Caption = 'Customer'
  ClientHeight = 488
  ClientWidth = 320
  Color = clBtnFace
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 85
    Height = 13
    Caption = 'Customer name:'
  end
  object Label2: TLabel
    Left = 8
    Top = 28
    Width = 65
    Height = 13
    Caption = 'Date of birth'
  end
  object Label3: TLabel
    Left = 8
    Top = 48
    Width = 77
    Height = 13
    Caption = 'E-mail address'
  end
  object Label4: TLabel
    Left = 8
    Top = 68
    Width = 60
    Height = 13
    Caption = 'Postal code'
  end
  object Label5: TLabel
    Left = 8
    Top = 88
    Width = 134
    Height = 13
    Caption = 'Street and house number'
  end
  object Label6: TLabel
    Left = 8
    Top = 108
    Width = 19
    Height = 13
    Caption = 'City'
  end
  object Label7: TLabel
    Left = 8
    Top = 128
    Width = 84
    Height = 13
    Caption = 'Country / region'
  end
  object Label8: TLabel
    Left = 8
    Top = 148
    Width = 86
    Height = 13
    Caption = 'Phone (daytime)'
  end
  object Label9: TLabel
    Left = 8
    Top = 168
    Width = 86
    Height = 13
    Caption = 'Account number'
  end
  object Label10: TLabel
    Left = 8
    Top = 188
    Width = 68
    Height = 13
    Caption = 'Balance due'
  end
  object Label11: TLabel
    Left = 8
    Top = 208
    Width = 108
    Height = 13
    Caption = 'Last order placed on'
  end
  object Label12: TLabel
    Left = 8
    Top = 228
    Width = 77
    Height = 13
    Caption = 'Payment terms'
  end
  object Label13: TLabel
    Left = 8
    Top = 248
    Width = 101
    Height = 13
    Caption = 'Notes for the driver'
  end
  object Label14: TLabel
    Left = 8
    Top = 268
    Width = 49
    Height = 13
    Caption = 'Invoice #'
  end
  object Label15: TLabel
    Left = 8
    Top = 288
    Width = 68
    Height = 13
    Caption = 'Discount (%)'
  end
  object Label16: TLabel
    Left = 8
    Top = 308
    Width = 108
    Height = 13
    Caption = 'Sales representative'
  end
  object Label17: TLabel
    Left = 8
    Top = 328
    Width = 104
    Height = 13
    Caption = 'VAT registration no.'
  end
  object Label18: TLabel
    Left = 8
    Top = 348
    Width = 105
    Height = 13
    Caption = 'Preferred language'
  end
  object Label19: TLabel
    Left = 8
    Top = 368
    Width = 83
    Height = 13
    Caption = 'Delivery window'
  end
  object Label20: TLabel
    Left = 8
    Top = 388
    Width = 57
    Height = 13
    Caption = 'Created by'
  end
  object Label21: TLabel
    Left = 8
    Top = 408
    Width = 108
    Height = 13
    Caption = 'Modified: 12/04/2024'
  end
  object Label22: TLabel
    Left = 8
    Top = 428
    Width = 71
    Height = 13
    Caption = 'Status: Active'
  end
  object Label23: TLabel
    Left = 8
    Top = 448
    Width = 88
    Height = 13
    Caption = 'Credit limit (EUR)'
  end
  object Label24: TLabel
    Left = 8
    Top = 468
    Width = 93
    Height = 13
    Caption = 'W'#228'hrung / Stra'#223'e'
  end
end
