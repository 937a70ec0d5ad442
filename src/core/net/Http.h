#pragma once

#include "core/net/HttpModule.h"

// The client's HTTP, through the network module (core/net/HttpModule.h).
namespace core::http {

// The module's transport, loaded at the first call; null where the module cannot be loaded.
HttpTransport *transport();

// Sends through the module (see HttpTransport::send). Where the module cannot be loaded, `done`
// still runs once, from the event loop, with a transport failure.
void send(const HttpRequest &request, QObject *abortWith, HttpTransport::Done done);

// The requests sent whose `done` has neither run nor been dropped (its `abortWith` went first):
// what a wait for the client to settle waits out.
int inFlight();

// Aborts every request in flight and closes the connections kept open: each `done` hears its
// request as cancelled.
void abortAll();

} // namespace core::http
