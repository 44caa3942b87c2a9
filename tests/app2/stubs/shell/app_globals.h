#pragma once
// Temporary stand-in for the application's process-wide pointers (until the shell lands).
namespace karvotether {
class ApplicationSettings;
class Utilities;
ApplicationSettings* globalApplicationSettings();
void setGlobalApplicationSettings(ApplicationSettings* p);
Utilities* globalUtilities();
void setGlobalUtilities(Utilities* p);
}  // namespace karvotether
