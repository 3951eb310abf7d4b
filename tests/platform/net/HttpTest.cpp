/*
 * Sends real requests to a server on the loopback address and checks what comes back, what is
 * refused and what the server got to see. Answer picks the reply by the path of the request, and
 * Send waits for the response. The server keeps the requests it received, so a test can tell a
 * request refused before sending from one that failed later.
 */
#include "platform/net/Http.h"

#include "platform/net/Url.h"
#include "support/LoopbackServer.h"
#include "support/OutsideWorldTest.h"

namespace Platform {
namespace {

using testing::HasSubstr;
using Testing::LoopbackServer;

// Any path not named here, "/echo" among them, gets the method, a space and the body back, so a
// GET without a body yields "GET ".
LoopbackServer::Response Answer(const LoopbackServer::Request& request) {
    if (request.Target == "/missing")
        return {.Status = 404, .Body = "gone"};
    if (request.Target == "/stall")
        return {.Stalls = true};
    if (request.Target == "/half")
        return {.Body = "0123456789", .BreaksOff = true};
    if (request.Target == "/moved")
        return {.Status = 302, .Headers = {{"Location", "/echo"}}};
    if (request.Target == "/local-file")
        return {.Status = 302, .Headers = {{"Location", "file:///etc/passwd"}}};
    return {.Body = request.Method + " " + request.Body};
}

class HttpTest : public OutsideWorldTest {
protected:
    HttpResponse Send(HttpRequest request) {
        // Only paths get the server's address in front; whole URLs, malformed ones and the empty
        // one go out as they stand.
        if (request.Url.starts_with('/'))
            request.Url.insert(0, server.Url());
        return Await(Http::Get().Send(request));
    }

    LoopbackServer server{Answer};
};

TEST_F(HttpTest, CarriesMethodHeadersAndBytesBothWays) {
    // The explicit length of 3 keeps the zero byte, at which a plain C string would end.
    const std::string bytes = std::string("a\0b", 3).append(5000, 'c');
    const HttpResponse response =
        Send({.Url = "/echo", .Method = "POST", .SecretHeaders = {{"X-Key", "secret"}}, .Body = bytes});

    EXPECT_TRUE(response.Succeeded()) << response.Error;
    EXPECT_EQ(response.Body, "POST " + bytes);
    EXPECT_EQ(server.Requests().at(0).Headers.at("x-key"), "secret");
    EXPECT_FALSE(Http::Get().HasOpenRequests());
}

TEST_F(HttpTest, EveryFailureIsAnError) {
    EXPECT_EQ(Send({.Url = "/missing"}).Error, "HTTP 404");
    EXPECT_THAT(Send({.Url = "/stall", .TimeoutSeconds = 0.05f}).Error, HasSubstr("Timeout"));
    // The reply "GET " has 4 bytes, over the limit of 2.
    EXPECT_THAT(Send({.Url = "/echo", .MaxBodySize = 2}).Error, HasSubstr("larger than"));
    for (const char* url : {"/half", "/local-file", "file:///etc/passwd", "127.0.0.1", ""}) {
        const HttpResponse response = Send({.Url = url});
        EXPECT_FALSE(response.Succeeded()) << url;
        // Even "/half", which delivers part of its body, must leave none of it in the response.
        EXPECT_EQ(response.Body, "") << url;
    }
}

TEST_F(HttpTest, AKeyFollowsNoRedirectAndNeverTravelsInTheClear) {
    EXPECT_EQ(Send({.Url = "/moved", .SecretHeaders = {{"X-Key", "secret"}}}).Status, 302);
    EXPECT_EQ(Send({.Url = "/moved", .Headers = {{"authorization", "secret"}}}).Status, 302);
    EXPECT_THAT(Send({.Url = "/echo", .SecretHeaders = {{"X-Key", "a\r\nX-More: b"}}}).Error, HasSubstr("line break"));
    // Just the two calls to "/moved" arrived: neither went on to "/echo", and the header with the
    // line break was never sent.
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(Send({.Url = "/moved"}).Body, "GET ");

    EXPECT_THAT(Send({.Url = "http://host.invalid", .SecretHeaders = {{"X-Key", "a"}}}).Error, HasSubstr("only over"));
    // The first host merely begins like a loopback address, and in the second "localhost" is the
    // user name before the @.
    for (const char* url : {"http://127.0.0.1.host.invalid", "http://localhost@host.invalid", "ftp://127.0.0.1"})
        EXPECT_FALSE(Url::IsSecure(url)) << url;
    for (const char* url : {"https://host.invalid", "http://LOCALHOST:80", "http://[::1]:8080/"})
        EXPECT_TRUE(Url::IsSecure(url)) << url;
}

TEST_F(HttpTest, ARequestEndsWithItsOwnerOrWithTheNetwork) {
    {
        const Object owner;
        Http::Get().Send({.Url = server.Url() + "/stall"}).Then(owner, [](const HttpResponse&) { FAIL(); });
        // Waits until the server has the request, so that the owner dies while it is under way and
        // not before it began.
        ASSERT_TRUE(RunUntilOnline([this] { return !server.Requests().empty(); }));
    }
    RunFrames(2);
    EXPECT_FALSE(Http::Get().HasOpenRequests());

    const Future<HttpResponse> underWay = Http::Get().Send({.Url = server.Url() + "/stall"});
    Http::Get().SetReachable(false);
    EXPECT_THAT(Await(underWay).Error, HasSubstr("not reachable"));
    EXPECT_THAT(Send({.Url = "/echo"}).Error, HasSubstr("not reachable"));
}

} // namespace
} // namespace Platform
