object EveryClassForm: TForm
  Caption = 'Every class'
  ClientWidth = 700
  ClientHeight = 500
  object tb: TToolBar
    object b1: TToolButton
      Caption = 'One'
    end
  end
  object ud: TUpDown
    Left = 10
    Top = 40
  end
  object dt: TDateTimePicker
    Left = 40
    Top = 40
  end
  object st: TStaticText
    Left = 240
    Top = 40
    Caption = 'static'
  end
  object me: TMemo
    Left = 10
    Top = 70
  end
  object sg: TStringGrid
    Left = 200
    Top = 70
  end
  object sb: TScrollBox
    Left = 10
    Top = 200
  end
  object spb: TSpeedButton
    Left = 200
    Top = 200
  end
  object mk: TMaskEdit
    Left = 240
    Top = 200
  end
  object le: TLabeledEdit
    Left = 10
    Top = 270
  end
  object bb: TBitBtn
    Left = 200
    Top = 270
  end
  object rg: TRadioGroup
    Left = 300
    Top = 270
    Items.Strings = (
      'One'
      'Two')
  end
  object pc: TPageControl
    Left = 400
    Top = 40
    object ts: TTabSheet
      Caption = 'Tab'
    end
  end
  object lv: TListView
    Left = 400
    Top = 250
  end
  object tv: TTreeView
    Left = 10
    Top = 330
  end
  object pb: TProgressBar
    Left = 200
    Top = 330
  end
  object tk: TTrackBar
    Left = 200
    Top = 360
  end
  object sp: TSplitter
  end
  object im: TImage
    Left = 400
    Top = 420
  end
  object bv: TBevel
    Left = 500
    Top = 420
  end
  object stb: TStatusBar
  end
end
