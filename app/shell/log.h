// Logging category of the application shell.
#pragma once

#include <QLoggingCategory>

namespace karvotether {
Q_DECLARE_LOGGING_CATEGORY(lcShell)
}
