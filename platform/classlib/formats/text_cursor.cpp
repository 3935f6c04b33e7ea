// The cursor's steps are inline in its header, since lexers take one for
// every byte; this file keeps the header compiling on its own.
#include "text_cursor.h"
