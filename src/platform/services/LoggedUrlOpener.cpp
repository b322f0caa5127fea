/*
 * Logs the address behind a fixed prefix and opens nothing.
 */
#include "platform/services/LoggedUrlOpener.h"

#include "platform/core/Debug.h"

void LoggedUrlOpener::OpenURL(const std::string& url) { Debug::Log("open address: " + url); }
