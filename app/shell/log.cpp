/*
 * Defines the category whose name logging filter rules match.
 */
#include "shell/log.h"

namespace karvotether {
Q_LOGGING_CATEGORY(lcShell, "karvotether.shell")
}
