object CustomerForm: TForm
  Left = 0
  Top = 0
  Caption = 'Customer'
  ClientHeight = 610
  ClientWidth = 400
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -15
  Font.Name = 'Segoe UI'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 120
  TextHeight = 18
  object Label1: TLabel
    Left = 10
    Top = 10
    Width = 116
    Height = 18
    Caption = 'Customer name:'
  end
  object Label2: TLabel
    Left = 10
    Top = 35
    Width = 89
    Height = 18
    Caption = 'Date of birth'
  end
  object Label3: TLabel
    Left = 10
    Top = 60
    Width = 100
    Height = 18
    Caption = 'E-mail address'
  end
  object Label4: TLabel
    Left = 10
    Top = 85
    Width = 80
    Height = 18
    Caption = 'Postal code'
  end
  object Label5: TLabel
    Left = 10
    Top = 110
    Width = 177
    Height = 18
    Caption = 'Street and house number'
  end
  object Label6: TLabel
    Left = 10
    Top = 135
    Width = 26
    Height = 18
    Caption = 'City'
  end
  object Label7: TLabel
    Left = 10
    Top = 160
    Width = 111
    Height = 18
    Caption = 'Country / region'
  end
  object Label8: TLabel
    Left = 10
    Top = 185
    Width = 113
    Height = 18
    Caption = 'Phone (daytime)'
  end
  object Label9: TLabel
    Left = 10
    Top = 210
    Width = 111
    Height = 18
    Caption = 'Account number'
  end
  object Label10: TLabel
    Left = 10
    Top = 235
    Width = 81
    Height = 18
    Caption = 'Balance due'
  end
  object Label11: TLabel
    Left = 10
    Top = 260
    Width = 140
    Height = 18
    Caption = 'Last order placed on'
  end
  object Label12: TLabel
    Left = 10
    Top = 285
    Width = 105
    Height = 18
    Caption = 'Payment terms'
  end
  object Label13: TLabel
    Left = 10
    Top = 310
    Width = 136
    Height = 18
    Caption = 'Notes for the driver'
  end
  object Label14: TLabel
    Left = 10
    Top = 335
    Width = 65
    Height = 18
    Caption = 'Invoice #'
  end
  object Label15: TLabel
    Left = 10
    Top = 360
    Width = 91
    Height = 18
    Caption = 'Discount (%)'
  end
  object Label16: TLabel
    Left = 10
    Top = 385
    Width = 142
    Height = 18
    Caption = 'Sales representative'
  end
  object Label17: TLabel
    Left = 10
    Top = 410
    Width = 137
    Height = 18
    Caption = 'VAT registration no.'
  end
  object Label18: TLabel
    Left = 10
    Top = 435
    Width = 129
    Height = 18
    Caption = 'Preferred language'
  end
  object Label19: TLabel
    Left = 10
    Top = 460
    Width = 108
    Height = 18
    Caption = 'Delivery window'
  end
  object Label20: TLabel
    Left = 10
    Top = 485
    Width = 76
    Height = 18
    Caption = 'Created by'
  end
  object Label21: TLabel
    Left = 10
    Top = 510
    Width = 143
    Height = 18
    Caption = 'Modified: 12/04/2024'
  end
  object Label22: TLabel
    Left = 10
    Top = 535
    Width = 96
    Height = 18
    Caption = 'Status: Active'
  end
  object Label23: TLabel
    Left = 10
    Top = 560
    Width = 117
    Height = 18
    Caption = 'Credit limit (EUR)'
  end
  object Label24: TLabel
    Left = 10
    Top = 585
    Width = 120
    Height = 18
    Caption = 'W'#228'hrung / Stra'#223'e'
  end
end
