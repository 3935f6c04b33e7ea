// What the component's own sources see beyond its public header: the record
// lists, the exclusion lists and the scaling arithmetic of core/.
#pragma once

#include <ampliform/ampliform.h>
#include <ampliform/core/ctrl_records.h>
#include <ampliform/core/exclusion_list.h>
#include <ampliform/core/scaling_math.h>
