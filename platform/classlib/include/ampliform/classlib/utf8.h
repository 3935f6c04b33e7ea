// UTF-8 decoding and encoding for the class library's text handling (name
// comparison, form-file strings): the OS layer's strict implementation.
#pragma once

#include <ampliform/os/utf8.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl::utf8 {

using os::utf8::Append;
using os::utf8::Decode;
using os::utf8::IsContinuation;

}  // namespace ampliform::vcl::utf8

AMPLIFORM_PUBLIC_END
