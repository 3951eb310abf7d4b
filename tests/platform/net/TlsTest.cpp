/*
 * Checks that a secret header is not sent to a server whose certificate no authority has signed.
 * The server runs in this process on a thread of its own, which takes one connection, tries the
 * TLS handshake and notes in gotRequest whether any request bytes arrived. The test then looks at
 * both ends: the error the client reports and the flag of the server.
 */
#include <csignal>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include "support/OutsideWorldTest.h"

namespace Platform {
namespace {

// Answers one HTTPS request on 127.0.0.1, with a certificate that is in order but for being signed by itself.
class SelfSignedServer {
public:
    SelfSignedServer() {
        // Writing to a connection that the client has already dropped would otherwise raise
        // SIGPIPE and end the whole test process.
        std::signal(SIGPIPE, SIG_IGN);
        MakeCertificate();
        // The port is left at zero, so the system picks a free one, and getsockname reads it back
        // for the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(_listener, generic, size) == 0 && listen(_listener, 1) == 0 &&
                    getsockname(_listener, generic, &size) == 0);
        url = fmt::format("https://127.0.0.1:{}/", ntohs(address.sin_port));
        // Started last, because Serve uses the certificate and the listening socket.
        _thread = std::thread([this] { Serve(); });
    }

    ~SelfSignedServer() {
        // Wakes the thread if it still waits in accept, as join would hang without a client. The
        // socket is closed only after the thread is done with it.
        shutdown(_listener, SHUT_RDWR);
        _thread.join();
        close(_listener);
    }

    std::string url;
    std::atomic<bool> gotRequest = false;

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    void MakeCertificate() {
        const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        const Owned<X509> certificate(X509_new(), X509_free);
        X509_NAME* name = X509_get_subject_name(certificate.get());
        const unsigned char host[] = "127.0.0.1";
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
        // Issuer and subject are the same name, which makes the certificate self-signed.
        X509_set_issuer_name(certificate.get(), name);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        // The signature covers the fields set above, so it has to come after them.
        X509_sign(certificate.get(), key.get(), EVP_sha256());
        // The context takes its own references, so the local owners may release theirs on return.
        SSL_CTX_use_certificate(_context.get(), certificate.get());
        SSL_CTX_use_PrivateKey(_context.get(), key.get());
    }

    void Serve() {
        const int connection = accept(_listener, nullptr, nullptr);
        const Owned<SSL> tls(SSL_new(_context.get()), SSL_free);
        SSL_set_fd(tls.get(), connection);
        char request[4096];
        // Stays false when the client breaks off the handshake, since SSL_read is then not
        // reached.
        gotRequest = SSL_accept(tls.get()) == 1 && SSL_read(tls.get(), request, sizeof request) > 0;
        constexpr std::string_view Answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
        if (gotRequest)
            SSL_write(tls.get(), Answer.data(), Answer.size());
        close(connection);
    }

    const Owned<SSL_CTX> _context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    const int _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::thread _thread;
};

using TlsTest = OutsideWorldTest;

TEST_F(TlsTest, AServerThatNobodyVouchesForGetsNoKey) {
    const SelfSignedServer server;
    const HttpResponse response = Await(Http::Get().Send({.Url = server.url, .SecretHeaders = {{"X-Key", "secret"}}}));
    EXPECT_THAT(response.Error, testing::HasSubstr("certificate"));
    EXPECT_FALSE(server.gotRequest);
}

} // namespace
} // namespace Platform
