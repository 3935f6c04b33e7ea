unit CustomerForm;

interface

uses
  Winapi.Windows, System.Classes, Vcl.Controls, Vcl.Forms, Vcl.StdCtrls, AddressFrame;

type
  TfrmCustomer = class(TForm)
    lblName: TLabel;
    fraHome: TfrmAddress;
    fraWork: TfrmAddress;
  end;

implementation

{$R *.dfm}

end.
