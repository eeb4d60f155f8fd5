// Private to the application kit: how a later copy of the program hands messages to the copy
// already running for the same user, over a local socket only that user can reach
// ($XDG_RUNTIME_DIR/vindara, else a folder of mode 0700 under the temporary folder). Each
// message travels as its length (4 bytes, little-endian) and its flattened form.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <SupportDefs.h>

class BMessage;
class QLocalServer;

namespace othercopies {

// The socket's path for the program with this signature; "" when no private folder for it
// could be made.
std::string SocketPath(const char* signature);

// Sends message to the copy listening at path; false when none takes it.
bool Send(const std::string& path, const BMessage& message);

// Listens at path and hands over each well-formed message whose code is in codes; a socket
// left behind by a copy that ended is taken over. Null when another copy listens there.
QLocalServer* Listen(const std::string& path, std::vector<uint32> codes,
                     std::function<void(BMessage&)> received);

} // namespace othercopies
