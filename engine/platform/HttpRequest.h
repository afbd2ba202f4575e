#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class HttpClient;
class HttpResponse;

enum class HttpMethod { Get };

// Called on the main thread with the client that sent the request and its response.
using HttpResponseCallback = std::function<void(HttpClient* client, HttpResponse* response)>;

// One HTTP request. Reference-counted: the creator holds the first reference and may release
// it as soon as the request is sent, because the client keeps its own until the answer has
// been delivered. Read and change it on the main thread only; the client copies method, url
// and headers when the request is sent, so later changes to those do not reach that transfer.
class HttpRequest : public Ref {
public:
    HttpRequest() = default;

    void setMethod(HttpMethod method) { _method = method; }
    HttpMethod getMethod() const { return _method; }

    void setUrl(std::string url) { _url = std::move(url); }
    const std::string& getUrl() const { return _url; }

    void setTag(std::string tag) { _tag = std::move(tag); }
    const std::string& getTag() const { return _tag; }

    // Whole header lines, such as "Content-Type: application/json; charset=utf-8".
    void setHeaders(std::vector<std::string> headers) { _headers = std::move(headers); }
    const std::vector<std::string>& getHeaders() const { return _headers; }

    // May be replaced or emptied while the request is in flight; the callback set when the
    // answer is delivered is the one called, and an empty one drops the answer.
    void setResponseCallback(HttpResponseCallback callback) { _callback = std::move(callback); }
    const HttpResponseCallback& getResponseCallback() const { return _callback; }

protected:
    ~HttpRequest() override = default;

private:
    HttpMethod _method = HttpMethod::Get;
    std::string _url;
    std::string _tag;
    std::vector<std::string> _headers;
    HttpResponseCallback _callback;
};

} // namespace engine
