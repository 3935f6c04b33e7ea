object OrderForm: TForm
  Left = 200
  Top = 120
  BorderStyle = bsSizeable
  Caption = 'Order entry'
  ClientWidth = 560
  ClientHeight = 400
  Font.Name = 'Segoe UI'
  Font.Size = 9
  object LogoShape: TShape
    Left = 16
    Top = 12
    Width = 48
    Height = 48
  end
  object HeadingLabel: TLabel
    Left = 80
    Top = 24
    Width = 300
    Height = 20
    Caption = 'New order'
    ParentFont = False
    Font.Name = 'Segoe UI'
    Font.Size = 11
  end
  object CustomerFrame: TFrame
    Left = 16
    Top = 72
    Width = 528
    Height = 148
    object CustomerLabel: TLabel
      Left = 8
      Top = 12
      Width = 80
      Height = 15
      Caption = 'Customer'
    end
    object CustomerEdit: TEdit
      Left = 96
      Top = 8
      Width = 300
      Height = 23
      Text = ''
    end
    object AccountLabel: TLabel
      Left = 8
      Top = 44
      Width = 80
      Height = 15
      Caption = 'Account'
    end
    object AccountEdit: TEdit
      Left = 96
      Top = 40
      Width = 160
      Height = 23
      Text = ''
    end
    object LookupButton: TButton
      Left = 404
      Top = 7
      Width = 112
      Height = 25
      Caption = 'Look up...'
    end
    object HintLabel: TLabel
      Left = 8
      Top = 120
      Width = 360
      Height = 15
      Caption = 'Type a name or an account number'
    end
  end
  object ItemsPanel: TPanel
    Left = 16
    Top = 232
    Width = 528
    Height = 104
    Caption = ''
    object ItemLabel: TLabel
      Left = 8
      Top = 12
      Width = 80
      Height = 15
      Caption = 'Item'
    end
    object ItemEdit: TEdit
      Left = 96
      Top = 8
      Width = 300
      Height = 23
      Text = ''
    end
    object QuantityLabel: TLabel
      Left = 8
      Top = 44
      Width = 80
      Height = 15
      Caption = 'Quantity'
    end
    object QuantityEdit: TEdit
      Left = 96
      Top = 40
      Width = 64
      Height = 23
      Text = '1'
    end
  end
  object StatusLabel: TLabel
    Left = 16
    Top = 372
    Width = 240
    Height = 15
    Caption = 'Ready'
    ParentFont = False
    Font.Name = 'Segoe UI'
    Font.Size = 9
  end
  object SaveButton: TButton
    Left = 360
    Top = 364
    Width = 88
    Height = 29
    Caption = 'Save'
  end
  object CloseButton: TButton
    Left = 456
    Top = 364
    Width = 88
    Height = 29
    Caption = 'Close'
  end
  object Ampliform1: TAmpliform
    FormPos = rpDefault
    FormWidth = 0
    FormHeight = 0
    FormMaxWidth = 0
    FormMaxHeight = 0
    FormMinWidth = 0
    FormMinHeight = 0
    ResizeFont = True
    NoResizeFntCtl = 'HeadingLabel;StatusLabel'
    NoResizeCtl = 'LogoShape;HintLabel'
    Enabled = True
    ValidTaskbar = True
    DesignFrmW = 560
    DesignFrmH = 400
    DesignDpiW = 96
    DesignDpiH = 96
  end
end
