object Form1: TForm
  object Ampliform1: TAmpliform
    DesignFrmW = 0
    DesignFrmH = -5
    DesignDpiW = -96
    DesignDpiH = 0
  end
  object Edit1: TEdit
    Left = -10
    Width = -3
  end
end
