/*
 * Defines the connection log category, which the header only declares.
 */
#include "adapter/state/connection_log.h"

namespace karvotether {
Q_LOGGING_CATEGORY(lcConnection, "karvotether.connection")
}
