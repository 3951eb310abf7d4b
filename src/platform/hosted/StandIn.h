#pragma once

#include "platform/async/Task.h"
#include "platform/net/HttpMessage.h"

// The built-in stand-ins that speak a hosted service's own protocol. Each has an origin that leads nowhere outside, so
// a client builds the same request and reads the same answer whether or not a setting names a real host.
namespace Platform::StandIn {

inline constexpr std::string_view ChatOrigin = "builtin://chat", SpeechOrigin = "builtin://speech";

// Hands the request to the stand-in that its address names, or else to the network. Never throws: a failure is a
// response with an Error.
Task<HttpResponse> SendOrAnswer(HttpRequest request);

} // namespace Platform::StandIn
