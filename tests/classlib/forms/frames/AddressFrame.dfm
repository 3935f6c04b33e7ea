object frmAddress: TfrmAddress
  Left = 0
  Top = 0
  Width = 320
  Height = 120
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  ParentFont = False
  TabOrder = 0
  object lblStreet: TLabel
    Left = 8
    Top = 12
    Width = 34
    Height = 13
    Caption = 'Street:'
  end
  object edtStreet: TEdit
    Left = 72
    Top = 8
    Width = 240
    Height = 21
    TabOrder = 0
  end
  object lblCity: TLabel
    Left = 8
    Top = 44
    Width = 23
    Height = 13
    Caption = 'City:'
  end
  object edtCity: TEdit
    Left = 72
    Top = 40
    Width = 240
    Height = 21
    TabOrder = 1
  end
end
