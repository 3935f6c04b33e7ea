object Form1: TForm
  ClientWidth = 300
  ClientHeight = 200
  object Ampliform1: TAmpliform
  end
  object Button1: TButton
    Left = 0
    Top = 0
    Width = 75
    Height = 25
  end
end
