// The class library stand-in, whole: component model, controls, forms,
// frames, fonts, strings, run-time type information and text form files.
#pragma once

#include "platform/classlib/component.h"
#include "platform/classlib/controls.h"
#include "platform/classlib/errors.h"
#include "platform/classlib/filer.h"
#include "platform/classlib/font.h"
#include "platform/classlib/formfile.h"
#include "platform/classlib/forms.h"
#include "platform/classlib/frames.h"
#include "platform/classlib/rtti.h"
#include "platform/classlib/stdctrls.h"
#include "platform/classlib/strings.h"
