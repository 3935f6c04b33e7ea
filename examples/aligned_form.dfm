object AlignedForm: TForm
  Left = 200
  Top = 120
  BorderStyle = bsSizeable
  Caption = 'Orders'
  ClientWidth = 600
  ClientHeight = 400
  Font.Name = 'Segoe UI'
  Font.Size = 9
  object ToolPanel: TPanel
    Left = 0
    Top = 0
    Width = 600
    Height = 44
    Align = alTop
    Caption = ''
    object SearchLabel: TLabel
      Left = 12
      Top = 14
      Width = 48
      Height = 15
      Caption = 'Search'
    end
    object SearchEdit: TEdit
      Left = 68
      Top = 10
      Width = 240
      Height = 23
      Text = 'ACME'
    end
    object FindButton: TButton
      Left = 316
      Top = 9
      Width = 75
      Height = 25
      Caption = 'Find'
    end
  end
  object ButtonBar: TPanel
    Left = 0
    Top = 356
    Width = 600
    Height = 44
    Align = alBottom
    Caption = ''
    object OkButton: TButton
      Left = 432
      Top = 10
      Width = 75
      Height = 25
      Anchors = [akTop, akRight]
      Caption = 'OK'
    end
    object CancelButton: TButton
      Left = 515
      Top = 10
      Width = 75
      Height = 25
      Anchors = [akTop, akRight]
      Caption = 'Cancel'
    end
  end
  object PagePanel: TPanel
    Left = 6
    Top = 50
    Width = 588
    Height = 300
    Align = alClient
    AlignWithMargins = True
    Margins.Left = 6
    Margins.Top = 6
    Margins.Right = 6
    Margins.Bottom = 6
    Caption = ''
    object ListPanel: TPanel
      Left = 0
      Top = 0
      Width = 180
      Height = 300
      Align = alLeft
      Caption = 'Orders list'
    end
    object CustomerLabel: TLabel
      Left = 196
      Top = 16
      Width = 60
      Height = 15
      Caption = 'Customer'
    end
    object CustomerEdit: TEdit
      Left = 276
      Top = 12
      Width = 296
      Height = 23
      Text = 'ACME Ltd'
    end
    object NotesLabel: TLabel
      Left = 196
      Top = 52
      Width = 60
      Height = 15
      Caption = 'Notes'
    end
    object NotesEdit: TEdit
      Left = 276
      Top = 48
      Width = 296
      Height = 120
      Text = ''
    end
  end
  object Ampliform1: TAmpliform
    FormPos = rpDefault
    ResizeFont = True
    Enabled = True
    ValidTaskbar = True
    DesignFrmW = 600
    DesignFrmH = 400
    DesignDpiW = 96
    DesignDpiH = 96
  end
end
