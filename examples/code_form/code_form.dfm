object CodeForm: TForm
  Caption = 'Order'
  ClientWidth = 640
  ClientHeight = 480
  Font.Size = 9
  object NameLabel: TLabel
    Left = 10
    Top = 4
    Width = 100
    Height = 15
    Caption = 'Name'
  end
  object NameEdit: TEdit
    Left = 10
    Top = 20
    Width = 100
    Height = 30
    Text = ''
  end
  object NotesPanel: TPanel
    Left = 10
    Top = 70
    Width = 620
    Height = 300
    Caption = ''
    object NotesLabel: TLabel
      Left = 8
      Top = 8
      Width = 120
      Height = 15
      Caption = 'Notes'
    end
    object NotesEdit: TEdit
      Left = 8
      Top = 30
      Width = 600
      Height = 24
      Text = ''
    end
  end
  object OkButton: TButton
    Left = 450
    Top = 420
    Width = 80
    Height = 30
    Caption = 'OK'
  end
  object CancelButton: TButton
    Left = 540
    Top = 420
    Width = 80
    Height = 30
    Caption = 'Cancel'
  end
  object Ampliform1: TAmpliform
    FormPos = rpMiddleCenter
    FormMinWidth = 320
    FormMinHeight = 240
    DesignFrmW = 640
    DesignFrmH = 480
    DesignDpiW = 96
    DesignDpiH = 96
  end
end
