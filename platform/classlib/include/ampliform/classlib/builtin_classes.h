// The classes of the class library that form files can always name.
#pragma once

#include <vector>

#include <ampliform/classlib/rtti.h>

namespace ampliform::vcl {

std::vector<const TClassInfo*> BuiltinClasses();

}  // namespace ampliform::vcl
