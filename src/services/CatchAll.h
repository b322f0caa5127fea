#pragma once
#include <functional>
#include <string>

// Runs one operation of the game. A failure escaping it is only logged in the editor; on a
// device it is reported through FirebaseSaveError, which ends the application, and without
// a reporter the application quits with no record.
void CatchAll(const std::function<void()>& operation);

// What CatchAll does with a failure it caught, for places that catch for themselves.
void ReportFailure(const std::string& exceptionText);
