object Form1: TForm
  object A1: TAmpliform
  end
  object A2: TAmpliform
    Enabled = False
  end
end
