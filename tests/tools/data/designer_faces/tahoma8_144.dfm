object CustomerForm: TForm
  Left = 0
  Top = 0
  Caption = 'Customer'
  ClientHeight = 732
  ClientWidth = 480
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -16
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 144
  TextHeight = 19
  object Label1: TLabel
    Left = 12
    Top = 12
    Width = 125
    Height = 19
    Caption = 'Customer name:'
  end
  object Label2: TLabel
    Left = 12
    Top = 42
    Width = 95
    Height = 19
    Caption = 'Date of birth'
  end
  object Label3: TLabel
    Left = 12
    Top = 72
    Width = 111
    Height = 19
    Caption = 'E-mail address'
  end
  object Label4: TLabel
    Left = 12
    Top = 102
    Width = 88
    Height = 19
    Caption = 'Postal code'
  end
  object Label5: TLabel
    Left = 12
    Top = 132
    Width = 190
    Height = 19
    Caption = 'Street and house number'
  end
  object Label6: TLabel
    Left = 12
    Top = 162
    Width = 29
    Height = 19
    Caption = 'City'
  end
  object Label7: TLabel
    Left = 12
    Top = 192
    Width = 123
    Height = 19
    Caption = 'Country / region'
  end
  object Label8: TLabel
    Left = 12
    Top = 222
    Width = 123
    Height = 19
    Caption = 'Phone (daytime)'
  end
  object Label9: TLabel
    Left = 12
    Top = 252
    Width = 121
    Height = 19
    Caption = 'Account number'
  end
  object Label10: TLabel
    Left = 12
    Top = 282
    Width = 91
    Height = 19
    Caption = 'Balance due'
  end
  object Label11: TLabel
    Left = 12
    Top = 312
    Width = 155
    Height = 19
    Caption = 'Last order placed on'
  end
  object Label12: TLabel
    Left = 12
    Top = 342
    Width = 112
    Height = 19
    Caption = 'Payment terms'
  end
  object Label13: TLabel
    Left = 12
    Top = 372
    Width = 148
    Height = 19
    Caption = 'Notes for the driver'
  end
  object Label14: TLabel
    Left = 12
    Top = 402
    Width = 72
    Height = 19
    Caption = 'Invoice #'
  end
  object Label15: TLabel
    Left = 12
    Top = 432
    Width = 98
    Height = 19
    Caption = 'Discount (%)'
  end
  object Label16: TLabel
    Left = 12
    Top = 462
    Width = 152
    Height = 19
    Caption = 'Sales representative'
  end
  object Label17: TLabel
    Left = 12
    Top = 492
    Width = 150
    Height = 19
    Caption = 'VAT registration no.'
  end
  object Label18: TLabel
    Left = 12
    Top = 522
    Width = 144
    Height = 19
    Caption = 'Preferred language'
  end
  object Label19: TLabel
    Left = 12
    Top = 552
    Width = 121
    Height = 19
    Caption = 'Delivery window'
  end
  object Label20: TLabel
    Left = 12
    Top = 582
    Width = 82
    Height = 19
    Caption = 'Created by'
  end
  object Label21: TLabel
    Left = 12
    Top = 612
    Width = 160
    Height = 19
    Caption = 'Modified: 12/04/2024'
  end
  object Label22: TLabel
    Left = 12
    Top = 642
    Width = 104
    Height = 19
    Caption = 'Status: Active'
  end
  object Label23: TLabel
    Left = 12
    Top = 672
    Width = 128
    Height = 19
    Caption = 'Credit limit (EUR)'
  end
  object Label24: TLabel
    Left = 12
    Top = 702
    Width = 131
    Height = 19
    Caption = 'W'#228'hrung / Stra'#223'e'
  end
end
