// The classes of the class library that form files can always name.
#pragma once

#include <vector>

#include <ampliform/classlib/rtti.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

std::vector<const TClassInfo*> BuiltinClasses();

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
