#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tools/platform_server/ServerAnswer.h"
#include "tools/platform_server/ServerRequest.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace Tools {

enum class BrokenBody {
    // The route's normal body cut in half, status 200.
    TruncatedJson,
    // Bytes that are no JSON at all, status 200, still labelled application/json.
    Garbage,
};

// The local stand-in for the platform's HTTP services, on loopback only. It runs on a thread of
// its own; routes, scripts and the request log may be changed and read from any thread while it
// runs. Handlers run on the server's worker threads.
//
// A request to a route is answered by the first scripted step of that route, if any, else by the
// route's handler, else with 404. Steps apply in the order they were scripted, each for its count.
class PlatformServer {
public:
    using Handler = std::function<ServerAnswer(const ServerRequest&)>;
    static constexpr int Forever = -1;

    PlatformServer();
    ~PlatformServer();
    PlatformServer(const PlatformServer&) = delete;
    PlatformServer& operator=(const PlatformServer&) = delete;

    // A certificate and its private key, both PEM.
    struct Tls {
        std::string certificatePem;
        std::string keyPem;
    };

    // port 0 picks a free one. Refuses hosts that are not loopback. False when it cannot listen.
    bool Start(int port = 0, const std::string& host = "127.0.0.1");
    // As Start, serving https with that certificate; false also when it is not usable.
    bool StartTls(const Tls& tls, int port = 0, const std::string& host = "127.0.0.1");
    // Wakes hanging requests, then stops listening and joins the thread. Start may follow again.
    void Stop();
    bool IsRunning() const;
    int Port() const;
    // "http://127.0.0.1:<port>" ("https://" once started with TLS), no trailing "/".
    std::string BaseUrl() const;

    // The route's normal answer; replaces an earlier handler of the same method and path.
    // method is upper case ("GET"); path starts with "/" and carries no query.
    void Route(const std::string& method, const std::string& path, Handler handler);

    // Scripted steps. times is how many requests the step answers; Forever keeps it (and so hides
    // the steps after it) until the route's script is cleared.
    void ScriptAnswer(const std::string& method, const std::string& path, ServerAnswer answer, int times = Forever);
    void ScriptBody(const std::string& method, const std::string& path, std::string body,
                    std::string contentType = "application/json", int times = Forever);
    void ScriptStatus(const std::string& method, const std::string& path, int status, int times = Forever);
    // Holds the request for seconds of real time (cut short by Stop, which answers 503), then answers
    // as the route's handler does.
    void ScriptHang(const std::string& method, const std::string& path, double seconds, int times = Forever);
    void ScriptBrokenBody(const std::string& method, const std::string& path, BrokenBody kind, int times = Forever);
    // Status 200 and a chunked body without end, until the client goes away or Stop.
    void ScriptEndlessBody(const std::string& method, const std::string& path, int times = Forever);
    // Scripts a mode given as text, "status:CODE" (100 to 599) or "hang:SECONDS"; false, with
    // nothing scripted, for any other text.
    bool ScriptStatusOrHang(const std::string& method, const std::string& path, const std::string& mode,
                            int times = Forever);
    void ClearScript(const std::string& method, const std::string& path);
    void ClearAllScripts();
    // Requests answered by a scripted step rather than the route's handler, since the start.
    std::size_t ScriptedAnswerCount() const;

    // Every request received, in order of arrival, unknown routes included.
    std::vector<ServerRequest> Requests() const;
    std::vector<ServerRequest> RequestsTo(const std::string& method, const std::string& path) const;
    std::size_t RequestCount() const;
    void ClearRequests();
    // The log so far, emptied at once (no request falls between the read and the clear).
    std::vector<ServerRequest> TakeRequests();

    static bool IsLoopbackHost(std::string_view host);

private:
    enum class StepKind { Answer, Hang, Broken, Endless };
    struct Step {
        StepKind kind = StepKind::Answer;
        ServerAnswer answer;
        double seconds = 0.0;
        BrokenBody broken = BrokenBody::Garbage;
        int remaining = Forever;
    };
    struct RouteEntry {
        Handler handler;
        std::deque<Step> script;
    };

    bool Listen(std::unique_ptr<httplib::Server> server, int port, const std::string& host, const char* scheme);
    void AddStep(const std::string& method, const std::string& path, Step step);
    bool Stopping();
    void Dispatch(const httplib::Request& raw, httplib::Response& out);
    ServerAnswer NormalAnswer(const Handler& handler, const ServerRequest& request) const;
    // False when Stop cut the wait short.
    bool WaitUnlessStopped(double seconds);

    mutable std::mutex mutex_;
    std::map<std::string, RouteEntry> routes_;  // by "METHOD path"
    std::vector<ServerRequest> log_;
    std::size_t scriptedAnswers_ = 0;

    std::mutex stopMutex_;
    std::condition_variable stopSignal_;
    bool stopping_ = false;

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::string host_;
    const char* scheme_ = "http";
    int port_ = 0;
};

}  // namespace Tools
