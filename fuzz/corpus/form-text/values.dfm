object Form1: TForm1
  Left = 0
  Caption = 'Caf'#233' ok'
  Font.Height = -11
  Color = $00FF8000
  Scale = 1.5E3
  Anchors = [akLeft, akTop]
  OnClick = btnOKClick
  DataSource = dmMain.dsCustomers
end
