object frmControls: TfrmControls
  Left = 0
  Top = 0
  BorderStyle = bsSizeable
  Caption = 'Every standard control'
  ClientHeight = 480
  ClientWidth = 640
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Position = poScreenCenter
  TextHeight = 15
  object tbMain: TToolBar
    Left = 0
    Top = 0
    Width = 640
    Height = 29
    Caption = 'tbMain'
    TabOrder = 0
    object btnNew: TToolButton
      Left = 0
      Top = 0
      Caption = 'New'
      ImageIndex = 0
    end
    object sepMain: TToolButton
      Left = 23
      Top = 0
      Width = 8
      Style = tbsSeparator
    end
  end
  object pgcMain: TPageControl
    Left = 8
    Top = 35
    Width = 460
    Height = 400
    ActivePage = tabLists
    Anchors = [akLeft, akTop, akRight, akBottom]
    TabOrder = 1
    object tabButtons: TTabSheet
      Caption = 'Buttons'
      object chkRemember: TCheckBox
        Left = 8
        Top = 8
        Width = 97
        Height = 17
        AllowGrayed = True
        Caption = 'Remember'
        State = cbGrayed
        TabOrder = 0
      end
      object rbOne: TRadioButton
        Left = 8
        Top = 32
        Width = 113
        Height = 17
        Caption = 'One'
        Checked = True
        TabOrder = 1
        TabStop = True
      end
      object grpOptions: TGroupBox
        Left = 8
        Top = 56
        Width = 185
        Height = 105
        Caption = 'Options'
        TabOrder = 2
        object stxHint: TStaticText
          Left = 8
          Top = 24
          Width = 65
          Height = 17
          BorderStyle = sbsSunken
          Caption = 'Hint'
          TabOrder = 0
        end
      end
      object rgrColour: TRadioGroup
        Left = 200
        Top = 56
        Width = 185
        Height = 105
        Caption = 'Colour'
        Columns = 2
        ItemIndex = 1
        Items.Strings = (
          'Red'
          'Green'
          'Blue')
        TabOrder = 3
      end
      object btnGo: TBitBtn
        Left = 8
        Top = 170
        Width = 75
        Height = 25
        Caption = 'Go'
        Kind = bkOK
        NumGlyphs = 2
        TabOrder = 4
      end
      object sbtBold: TSpeedButton
        Left = 90
        Top = 170
        Width = 23
        Height = 22
        Caption = 'B'
        Flat = True
        GroupIndex = 1
      end
    end
    object tabLists: TTabSheet
      Caption = 'Lists'
      ImageIndex = 1
      object cboKind: TComboBox
        Left = 8
        Top = 8
        Width = 145
        Height = 22
        Style = csDropDownList
        ItemIndex = 0
        TabOrder = 0
        Text = 'Retail'
        Items.Strings = (
          'Retail'
          'Wholesale')
      end
      object lstNames: TListBox
        Left = 8
        Top = 40
        Width = 121
        Height = 97
        ItemHeight = 15
        Items.Strings = (
          'Ada'
          'Grace'
          'Edsger')
        TabOrder = 1
      end
      object memNotes: TMemo
        Left = 140
        Top = 40
        Width = 185
        Height = 89
        Lines.Strings = (
          'first line'
          'second line')
        ScrollBars = ssVertical
        TabOrder = 2
        WordWrap = False
      end
      object medPhone: TMaskEdit
        Left = 8
        Top = 150
        Width = 121
        Height = 23
        EditMask = '!999-9999;1;_'
        MaxLength = 8
        TabOrder = 3
        Text = '   -    '
      end
      object lvOrders: TListView
        Left = 8
        Top = 180
        Width = 250
        Height = 150
        Columns = <
          item
            Caption = 'Order'
            Width = 120
          end
          item
            Alignment = taRightJustify
            Caption = 'Total'
            Width = 80
          end>
        RowSelect = True
        TabOrder = 4
        ViewStyle = vsReport
      end
      object tvTree: TTreeView
        Left = 270
        Top = 180
        Width = 121
        Height = 97
        Indent = 19
        TabOrder = 5
      end
    end
  end
  object splLeft: TSplitter
    Left = 468
    Top = 29
    Height = 432
  end
  object sbxRight: TScrollBox
    Left = 472
    Top = 35
    Width = 160
    Height = 400
    TabOrder = 2
    object imgLogo: TImage
      Left = 8
      Top = 8
      Width = 32
      Height = 32
      Center = True
      Stretch = True
    end
    object bvlLine: TBevel
      Left = 8
      Top = 48
      Width = 140
      Height = 2
      Shape = bsTopLine
    end
    object pbrLoad: TProgressBar
      Left = 8
      Top = 56
      Width = 140
      Height = 17
      Position = 40
      TabOrder = 0
    end
    object trkZoom: TTrackBar
      Left = 8
      Top = 80
      Width = 140
      Height = 45
      Max = 20
      Position = 5
      TabOrder = 1
    end
    object edtCount: TEdit
      Left = 8
      Top = 130
      Width = 100
      Height = 23
      TabOrder = 2
      Text = '3'
    end
    object udCount: TUpDown
      Left = 108
      Top = 130
      Width = 16
      Height = 23
      Associate = edtCount
      Position = 3
      TabOrder = 3
    end
    object dtpDue: TDateTimePicker
      Left = 8
      Top = 160
      Width = 140
      Height = 23
      Date = 45292.000000000000000000
      Time = 0.500000000000000000
      TabOrder = 4
    end
    object grdCells: TStringGrid
      Left = 8
      Top = 190
      Width = 140
      Height = 120
      ColCount = 3
      DefaultColWidth = 40
      DefaultRowHeight = 20
      FixedCols = 0
      RowCount = 4
      Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goEditing]
      TabOrder = 5
      ColWidths = (
        40
        40
        60)
    end
  end
  object stbMain: TStatusBar
    Left = 0
    Top = 461
    Width = 640
    Height = 19
    Panels = <
      item
        Text = 'Ready'
        Width = 120
      end
      item
        Width = 50
      end>
  end
end
