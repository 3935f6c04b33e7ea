object Form1: TForm
  Caption = 'a''b'#13#10'c' + 'd'
  Font.Style = [fsBold, fsItalic]
  object Ampliform1: TAmpliform
    NoResizeCtl = 'Label1;;Frame1'
    NoResizeFntCtl = 'Form1'
    FormPos = rpBottomRight
  end
  object Label1: TLabel
    Caption = #$41
  end
end
