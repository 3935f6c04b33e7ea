object frmMain: TfrmMain
  Left = 0
  Top = 0
  Caption = 'Customers '#8211' Orders'
  ClientHeight = 441
  ClientWidth = 624
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Menu = mnuMain
  Position = poScreenCenter
  OnCreate = FormCreate
  TextHeight = 15
  object pgcMain: TPageControl
    Left = 8
    Top = 8
    Width = 608
    Height = 385
    ActivePage = tabGeneral
    Anchors = [akLeft, akTop, akRight, akBottom]
    TabOrder = 0
    object tabGeneral: TTabSheet
      Caption = 'General'
      object lblName: TLabel
        Left = 16
        Top = 19
        Width = 35
        Height = 15
        Caption = '&Name:'
      end
      object edtName: TEdit
        Left = 96
        Top = 16
        Width = 489
        Height = 23
        Anchors = [akLeft, akTop, akRight]
        TabOrder = 0
        Text = 'Ada'
      end
      object cboKind: TcxComboBox
        Left = 96
        Top = 48
        Width = 185
        Height = 23
        Style = csDropDownList
        TabOrder = 1
        Items.Strings = (
          'Retail'
          'Wholesale'
          'Internal')
      end
      object imgLogo: TImage
        Left = 552
        Top = 48
        Width = 32
        Height = 32
        Picture.Data = {
          0954506E67496D61676589504E470D0A1A0A0000000D49484452000000100000
          001008060000001FF3FF61}
      end
    end
    object tabOrders: TTabSheet
      Caption = 'Orders'
      ImageIndex = 1
      object lvOrders: TListView
        Left = 0
        Top = 0
        Width = 600
        Height = 355
        Align = alClient
        Columns = <
          item
            Caption = 'Order'
            Width = 120
          end
          item
            Caption = 'Total'
            Width = 80
          end>
        TabOrder = 0
        ViewStyle = vsReport
      end
    end
  end
  object btnOK: TButton
    Left = 460
    Top = 404
    Width = 75
    Height = 25
    Anchors = [akRight, akBottom]
    Caption = 'OK'
    Default = True
    WordWrap = True
    OnClick = btnOKClick
  end
  object btnCancel: TButton
    Left = 541
    Top = 404
    Width = 75
    Height = 25
    Anchors = [akRight, akBottom]
    Cancel = True
    Caption = 'Cancel'
    TabOrder = 2
  end
  object mnuMain: TMainMenu
    Left = 24
    Top = 400
    object mniFile: TMenuItem
      Caption = '&File'
      object mniExit: TMenuItem
        Caption = 'E&xit'
        ShortCut = 32883
        OnClick = mniExitClick
      end
    end
  end
  object actMain: TActionList
    Left = 80
    Top = 400
    object actSave: TAction
      Caption = '&Save'
      ShortCut = 16467
      OnExecute = actSaveExecute
    end
  end
end
