// --drop: a TAmpliform put on a form file's form that has none, as the form
// designer would drop it there, started with the design metrics the file
// gives.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <ampliform/ampliform.h>

namespace ampliform::preview {

// The name the form designer gives a new component: stem + "1", else the
// first stem + N (N = 2, 3, ...) that taken refuses. Gives up (throws
// UsageError) after a bound no real form reaches, so that a taken() that
// never says no cannot loop for ever.
std::string FirstFreeName(std::string_view stem,
                          const std::function<bool(const std::string&)>& taken);

// What --drop starts the component with: the form's client size as it was
// read (ClientWidth/ClientHeight, or derived from Width/Height) and the
// resolution the form was designed at (its PixelsPerInch, else 96).
TDesign DesignOfLoadedForm(const vcl::TCustomForm& form);

// Makes the component on form with its defaults, named by FirstFreeName
// against the form's own name, its components and its fields, and starts it
// with DesignOfLoadedForm, as a form file's component starts in Loaded.
// Throws UsageError when the form holds a TAmpliform already.
TAmpliform& DropComponent(vcl::TCustomForm& form);

}  // namespace ampliform::preview
