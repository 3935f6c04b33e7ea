inherited Dialog: TDialog
  inherited btnOK: TButton [0]
    Left = 8
  end
  inline Frame1: TFrame1
    inherited Edit1: TEdit
    end
  end
  object TTimer
  end
end
