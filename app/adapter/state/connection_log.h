// Logging category of the camera connection.
#pragma once

#include <QLoggingCategory>

namespace karvotether {
Q_DECLARE_LOGGING_CATEGORY(lcConnection)
}
