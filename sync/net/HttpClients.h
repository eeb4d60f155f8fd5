// The real HTTP client of sync (Qt Network, TLS with the system's certificate authorities),
// behind the plain HttpClient interface. It blocks the calling thread until the answer came,
// running a local event loop, so it serves a sync thread and the headless command line alike.
#pragma once

#include "Http.h"

#include <memory>
#include <string>

// acceptedCertificate: the SHA-256 fingerprint (colon-separated hex) of one certificate the
// user accepted for acceptedHost although no authority vouches for it; only that certificate
// is let through, only on that host, and never when it names another host.
// timeoutSeconds: how long the server may stay silent (before and within its answer).
std::unique_ptr<HttpClient> MakeHttpClient(const std::string& acceptedCertificate = {},
                                           const std::string& acceptedHost = {},
                                           int timeoutSeconds = 60);

// Qt's event machinery for a process that runs without any Qt application object (the
// command line); harmless when one exists.
void EnsureQtCore();
