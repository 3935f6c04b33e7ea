// The class library stand-in, whole: component model, controls, forms,
// frames, the standard, common and extra controls, fonts, strings, run-time type information and
// text form files.
#pragma once

#include <ampliform/classlib/adopted.h>
#include <ampliform/classlib/collections.h>
#include <ampliform/classlib/comctrls.h>
#include <ampliform/classlib/component.h>
#include <ampliform/classlib/controls.h>
#include <ampliform/classlib/errors.h>
#include <ampliform/classlib/extctrls.h>
#include <ampliform/classlib/filer.h>
#include <ampliform/classlib/font.h>
#include <ampliform/classlib/formfile.h>
#include <ampliform/classlib/forms.h>
#include <ampliform/classlib/frames.h>
#include <ampliform/classlib/resource_script.h>
#include <ampliform/classlib/rtti.h>
#include <ampliform/classlib/stdctrls.h>
#include <ampliform/classlib/stdctrls_buttons.h>
#include <ampliform/classlib/stdctrls_lists.h>
#include <ampliform/classlib/strings.h>
