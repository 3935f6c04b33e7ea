object DataEntryForm: TForm
  Left = 240
  Top = 160
  BorderStyle = bsSizeable
  Caption = 'Customer record'
  ClientWidth = 624
  ClientHeight = 441
  Font.Name = 'Segoe UI'
  Font.Size = 9
  object TitleLabel: TLabel
    Left = 16
    Top = 12
    Width = 260
    Height = 28
    Caption = 'Customer record'
    ParentFont = False
    Font.Name = 'Segoe UI'
    Font.Size = 12
  end
  object NameLabel: TLabel
    Left = 16
    Top = 56
    Width = 96
    Height = 15
    Caption = 'Name'
  end
  object NameEdit: TEdit
    Left = 120
    Top = 52
    Width = 280
    Height = 23
    Text = ''
  end
  object EmailLabel: TLabel
    Left = 16
    Top = 88
    Width = 96
    Height = 15
    Caption = 'E-mail'
  end
  object EmailEdit: TEdit
    Left = 120
    Top = 84
    Width = 280
    Height = 23
    Text = ''
  end
  object PhoneLabel: TLabel
    Left = 16
    Top = 120
    Width = 96
    Height = 15
    Caption = 'Phone'
  end
  object PhoneEdit: TEdit
    Left = 120
    Top = 116
    Width = 160
    Height = 23
    Text = ''
  end
  object AddressPanel: TPanel
    Left = 16
    Top = 156
    Width = 592
    Height = 224
    Caption = ''
    object StreetLabel: TLabel
      Left = 12
      Top = 16
      Width = 88
      Height = 15
      Caption = 'Street'
    end
    object StreetEdit: TEdit
      Left = 104
      Top = 12
      Width = 472
      Height = 23
      Text = ''
    end
    object CityLabel: TLabel
      Left = 12
      Top = 48
      Width = 88
      Height = 15
      Caption = 'City'
    end
    object CityEdit: TEdit
      Left = 104
      Top = 44
      Width = 240
      Height = 23
      Text = ''
    end
    object PostcodeLabel: TLabel
      Left = 12
      Top = 80
      Width = 88
      Height = 15
      Caption = 'Postcode'
    end
    object PostcodeEdit: TEdit
      Left = 104
      Top = 76
      Width = 120
      Height = 23
      Text = ''
    end
    object CountryLabel: TLabel
      Left = 12
      Top = 112
      Width = 88
      Height = 15
      Caption = 'Country'
    end
    object CountryEdit: TEdit
      Left = 104
      Top = 108
      Width = 240
      Height = 23
      Text = ''
    end
    object NotesLabel: TLabel
      Left = 12
      Top = 144
      Width = 88
      Height = 15
      Caption = 'Notes'
    end
    object NotesEdit: TEdit
      Left = 104
      Top = 140
      Width = 472
      Height = 68
      Text = ''
    end
  end
  object ClearButton: TButton
    Left = 16
    Top = 396
    Width = 96
    Height = 29
    Caption = 'Clear'
  end
  object OkButton: TButton
    Left = 424
    Top = 396
    Width = 88
    Height = 29
    Caption = 'OK'
  end
  object CancelButton: TButton
    Left = 520
    Top = 396
    Width = 88
    Height = 29
    Caption = 'Cancel'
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
    Enabled = True
    ValidTaskbar = True
    DesignFrmW = 624
    DesignFrmH = 441
    DesignDpiW = 96
    DesignDpiH = 96
  end
end
