/*
 * Serves canned text replies over a loopback HTTP server, so that tests can fetch by URL and then
 * check which targets were asked for.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/fixtures/LoopbackHttp.h"

/// Fixed bodies by path on the loopback test server (404 otherwise).
class LoopbackHttpServer {
public:
    // The map moves into the handler, so the bodies are fixed once the server is built. The lookup
    // matches the whole target exactly: a body stored under "/a" does not answer "/a/".
    explicit LoopbackHttpServer(std::map<std::string, std::string> bodies)
        : server_([bodies = std::move(bodies)](const test_support::HttpRequest& request) {
              const auto it = bodies.find(request.target);
              return it != bodies.end() ? test_support::HttpReply{200, it->second}
                                        : test_support::HttpReply{404, "not found"};
          }) {}

    int port() const { return server_.port(); }
    std::string Url(const std::string& path) const { return server_.Url() + path; }
    /// The paths asked for, in order.
    std::vector<std::string> Requests() {
        std::vector<std::string> paths;
        for (const test_support::HttpRequest& request : server_.Requests()) paths.push_back(request.target);
        return paths;
    }

private:
    test_support::LoopbackHttp server_;
};
