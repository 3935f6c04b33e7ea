object ConnectionDialog: TForm
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'Connection settings'
  ClientWidth = 400
  ClientHeight = 260
  Font.Name = 'Segoe UI'
  Font.Size = 9
  object HostLabel: TLabel
    Left = 16
    Top = 20
    Width = 96
    Height = 15
    Caption = 'Server'
  end
  object HostEdit: TEdit
    Left = 120
    Top = 16
    Width = 264
    Height = 23
    Text = 'localhost'
  end
  object PortLabel: TLabel
    Left = 16
    Top = 52
    Width = 96
    Height = 15
    Caption = 'Port'
  end
  object PortEdit: TEdit
    Left = 120
    Top = 48
    Width = 72
    Height = 23
    Text = '5432'
  end
  object OptionsPanel: TPanel
    Left = 16
    Top = 84
    Width = 368
    Height = 120
    Caption = ''
    object UserLabel: TLabel
      Left = 12
      Top = 16
      Width = 88
      Height = 15
      Caption = 'User'
    end
    object UserEdit: TEdit
      Left = 104
      Top = 12
      Width = 248
      Height = 23
      Text = ''
    end
    object TimeoutLabel: TLabel
      Left = 12
      Top = 48
      Width = 88
      Height = 15
      Caption = 'Timeout (s)'
    end
    object TimeoutEdit: TEdit
      Left = 104
      Top = 44
      Width = 56
      Height = 23
      Text = '30'
    end
  end
  object TestButton: TButton
    Left = 16
    Top = 220
    Width = 112
    Height = 28
    Caption = 'Test'
  end
  object OkButton: TButton
    Left = 200
    Top = 220
    Width = 88
    Height = 28
    Caption = 'OK'
  end
  object CancelButton: TButton
    Left = 296
    Top = 220
    Width = 88
    Height = 28
    Caption = 'Cancel'
  end
  object Ampliform1: TAmpliform
    FormPos = rpMiddleCenter
    FormWidth = 406
    FormHeight = 289
    FormMaxWidth = 812
    FormMaxHeight = 578
    FormMinWidth = 406
    FormMinHeight = 289
    ResizeFont = True
    Enabled = True
    ValidTaskbar = True
    DesignFrmW = 400
    DesignFrmH = 260
    DesignDpiW = 96
    DesignDpiH = 96
  end
end
