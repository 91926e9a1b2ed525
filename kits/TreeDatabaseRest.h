#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "kits/KitWorker.h"
#include "kits/TreeDatabase.h"

namespace kits {

/// The hosted realtime database's REST interface: GET and PUT of JSON at <url>/<path>.json with
/// the signed-in user's bearer token, over libcurl, each call bounded by the options' time-out.
/// Only https addresses are used, or http to this machine; a redirect is never followed.
class TreeDatabaseRest final : public TreeDatabase {
public:
    TreeDatabaseRest(TreeDatabaseOptions options, std::function<std::string()> bearerToken);
    ~TreeDatabaseRest() override;

    void SetTextAsync(const std::string& path, const std::string& text, WriteDone done) override;
    void GetAsync(const std::string& path, ReadDone done) override;
    std::string Describe() const override { return options_.url; }

    /// A read result from a value's JSON text: null is no value, a string is a text, anything else
    /// exists without a text; text that is not JSON, or over `maxBytes`, is an error.
    static TreeRead FromJsonValue(std::string_view json, std::size_t maxBytes);
    /// True for https, or http to 127.0.0.1, [::1] or localhost.
    static bool IsAllowedUrl(std::string_view url);

private:
    struct Reply {
        std::string error;
        long status = 0;
        std::string body;
    };
    Reply Call(const std::string& method, const std::string& path, const std::string* body) const;

    TreeDatabaseOptions options_;
    std::function<std::string()> bearerToken_;
    KitWorker worker_;
};

}  // namespace kits
