object CustomerForm: TForm
  Left = 0
  Top = 0
  Caption = 'Customer'
  ClientHeight = 610
  ClientWidth = 400
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -13
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 120
  TextHeight = 16
  object Label1: TLabel
    Left = 10
    Top = 10
    Width = 100
    Height = 16
    Caption = 'Customer name:'
  end
  object Label2: TLabel
    Left = 10
    Top = 35
    Width = 75
    Height = 16
    Caption = 'Date of birth'
  end
  object Label3: TLabel
    Left = 10
    Top = 60
    Width = 90
    Height = 16
    Caption = 'E-mail address'
  end
  object Label4: TLabel
    Left = 10
    Top = 85
    Width = 72
    Height = 16
    Caption = 'Postal code'
  end
  object Label5: TLabel
    Left = 10
    Top = 110
    Width = 154
    Height = 16
    Caption = 'Street and house number'
  end
  object Label6: TLabel
    Left = 10
    Top = 135
    Width = 21
    Height = 16
    Caption = 'City'
  end
  object Label7: TLabel
    Left = 10
    Top = 160
    Width = 97
    Height = 16
    Caption = 'Country / region'
  end
  object Label8: TLabel
    Left = 10
    Top = 185
    Width = 99
    Height = 16
    Caption = 'Phone (daytime)'
  end
  object Label9: TLabel
    Left = 10
    Top = 210
    Width = 98
    Height = 16
    Caption = 'Account number'
  end
  object Label10: TLabel
    Left = 10
    Top = 235
    Width = 74
    Height = 16
    Caption = 'Balance due'
  end
  object Label11: TLabel
    Left = 10
    Top = 260
    Width = 126
    Height = 16
    Caption = 'Last order placed on'
  end
  object Label12: TLabel
    Left = 10
    Top = 285
    Width = 90
    Height = 16
    Caption = 'Payment terms'
  end
  object Label13: TLabel
    Left = 10
    Top = 310
    Width = 119
    Height = 16
    Caption = 'Notes for the driver'
  end
  object Label14: TLabel
    Left = 10
    Top = 335
    Width = 57
    Height = 16
    Caption = 'Invoice #'
  end
  object Label15: TLabel
    Left = 10
    Top = 360
    Width = 79
    Height = 16
    Caption = 'Discount (%)'
  end
  object Label16: TLabel
    Left = 10
    Top = 385
    Width = 125
    Height = 16
    Caption = 'Sales representative'
  end
  object Label17: TLabel
    Left = 10
    Top = 410
    Width = 119
    Height = 16
    Caption = 'VAT registration no.'
  end
  object Label18: TLabel
    Left = 10
    Top = 435
    Width = 118
    Height = 16
    Caption = 'Preferred language'
  end
  object Label19: TLabel
    Left = 10
    Top = 460
    Width = 98
    Height = 16
    Caption = 'Delivery window'
  end
  object Label20: TLabel
    Left = 10
    Top = 485
    Width = 66
    Height = 16
    Caption = 'Created by'
  end
  object Label21: TLabel
    Left = 10
    Top = 510
    Width = 127
    Height = 16
    Caption = 'Modified: 12/04/2024'
  end
  object Label22: TLabel
    Left = 10
    Top = 535
    Width = 82
    Height = 16
    Caption = 'Status: Active'
  end
  object Label23: TLabel
    Left = 10
    Top = 560
    Width = 102
    Height = 16
    Caption = 'Credit limit (EUR)'
  end
  object Label24: TLabel
    Left = 10
    Top = 585
    Width = 106
    Height = 16
    Caption = 'W'#228'hrung / Stra'#223'e'
  end
end
