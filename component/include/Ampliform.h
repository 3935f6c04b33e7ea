// The chief header under its first name, for code written before
// <ampliform/ampliform.h>.
#pragma once

#include <ampliform/ampliform.h>
