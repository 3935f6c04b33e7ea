// What the shared library exports. Everything is built hidden
// (-fvisibility=hidden); the declarations of the installed headers lie
// between AMPLIFORM_PUBLIC_BEGIN and AMPLIFORM_PUBLIC_END and are exported,
// so the internals (the form-file lexer, the record lists, the registry)
// stay out of the library's symbol table. On Windows the DLL exports its own
// functions as the MinGW linker does, and the two macros are empty.
#pragma once

#if defined(__GNUC__) && !defined(_WIN32)
#define AMPLIFORM_PUBLIC_BEGIN _Pragma("GCC visibility push(default)")
#define AMPLIFORM_PUBLIC_END _Pragma("GCC visibility pop")
#else
#define AMPLIFORM_PUBLIC_BEGIN
#define AMPLIFORM_PUBLIC_END
#endif
