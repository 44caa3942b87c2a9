/* Compiled only: the public header must be valid C11 on its own. */
#include "krvptpif.h"

int krv_header_compiles_as_c(void) {
    return (int)sizeof(NotifyCallbackFunc);
}
