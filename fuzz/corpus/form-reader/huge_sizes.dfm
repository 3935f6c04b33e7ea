object Form1: TForm
  ClientWidth = 2147483647
  ClientHeight = 2147483647
  object Ampliform1: TAmpliform
    FormMaxWidth = 2147483647
    FormMaxHeight = 2147483647
    DesignFrmW = 2147483647
    DesignFrmH = 1
    DesignDpiW = 2147483647
    DesignDpiH = 1
  end
  object Panel1: TPanel
    Left = 2147483647
    Top = -2147483648
    Width = 2147483647
    Height = 2147483647
  end
end
