object frmCustomer: TfrmCustomer
  Left = 200
  Top = 120
  Caption = 'Customer'
  ClientHeight = 300
  ClientWidth = 340
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  object lblName: TLabel
    Left = 8
    Top = 12
    Width = 31
    Height = 13
    Caption = 'Name:'
  end
  inline fraHome: TfrmAddress
    Left = 8
    Top = 40
    Width = 320
    Height = 120
    TabOrder = 0
    ExplicitLeft = 8
    ExplicitTop = 40
    inherited lblStreet: TLabel
      Caption = 'Home street:'
    end
    object edtZip: TEdit
      Left = 72
      Top = 72
      Width = 80
      Height = 21
      TabOrder = 2
    end
  end
  inline fraWork: TfrmAddress
    Left = 8
    Top = 170
    Width = 320
    Height = 120
    TabOrder = 1
    ExplicitLeft = 8
    ExplicitTop = 170
  end
end
