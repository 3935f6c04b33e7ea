unit AddressFrame;

interface

uses
  Winapi.Windows, System.Classes, Vcl.Controls, Vcl.Forms, Vcl.StdCtrls;

type
  TfrmAddress = class(TFrame)
    lblStreet: TLabel;
    edtStreet: TEdit;
    lblCity: TLabel;
    edtCity: TEdit;
  end;

implementation

{$R *.dfm}

end.
