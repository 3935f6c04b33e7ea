object Form1: TForm
  object Ampliform1: TAmpliform
    DesignFrmW = 100
    DesignFrmH = 100
  end
  object F1: TFrame
    object F2: TFrame
      object B: TButton
      end
    end
  end
end
