/*
 * Registers the component in Awake and answers each query through a fresh CheckInternet.
 */
#include "services/CheckInternetConnection.h"

#include "services/CheckInternet.h"

void CheckInternetConnection::Awake() { RegisterSingleton(checkInternetConnection); }

bool CheckInternetConnection::CheckIt() { return CheckInternet().CheckIt(); }
