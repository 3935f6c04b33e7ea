// The order form, control by control, as code_form.dfm describes it.
#include "code_form.h"

#include <utility>

namespace ampliform::examples {

std::unique_ptr<vcl::TForm> MakeCodeForm(TExitResizeEvent onExitResize) {
  auto form = std::make_unique<vcl::TForm>(nullptr);
  form->SetName("CodeForm");
  form->SetText("Order");
  form->SetClientWidth(kDesignClientWidth);
  form->SetClientHeight(kDesignClientHeight);
  form->Font().SetSize(9);

  // Controls follow the form's font (ParentFont is on by default). A label
  // sizes itself to its text as it is parented and given its caption; the
  // bounds given after that are kept, as a form file's are.
  auto& nameLabel = PlaceControl<vcl::TLabel>(*form, "NameLabel", 10, 4, 100, 15);
  nameLabel.SetText("Name");
  nameLabel.SetBounds(10, 4, 100, 15);
  PlaceControl<vcl::TEdit>(*form, "NameEdit", 10, 20, 100, 30).SetText("");

  auto& notes = PlaceControl<vcl::TPanel>(*form, "NotesPanel", 10, 70, 620, 300);
  notes.SetText("");
  auto& notesLabel = PlaceControl<vcl::TLabel>(notes, "NotesLabel", 8, 8, 120, 15);
  notesLabel.SetText("Notes");
  notesLabel.SetBounds(8, 8, 120, 15);
  PlaceControl<vcl::TEdit>(notes, "NotesEdit", 8, 30, 600, 24).SetText("");

  PlaceControl<vcl::TButton>(*form, "OkButton", 450, 420, 80, 30).SetText("OK");
  PlaceControl<vcl::TButton>(*form, "CancelButton", 540, 420, 80, 30).SetText("Cancel");

  TAmpliform& ampliform = DropOn(*form);
  ampliform.SetFormPos(rpMiddleCenter);
  ampliform.SetFormMinWidth(320);
  ampliform.SetFormMinHeight(240);
  ampliform.OnExitResize = std::move(onExitResize);
  // The bounds above were written for the form's present client size at 96 dpi.
  ampliform.Start(TDesign{kDesignClientWidth, kDesignClientHeight, 96, 96});
  return form;
}

}  // namespace ampliform::examples
