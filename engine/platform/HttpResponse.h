#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

class HttpRequest;

// The answer to one request, handed to its callback on the main thread. `isSuccess` tells
// whether the transfer completed; an HTTP error status such as 404 is still a completed
// transfer, with that status code and the body the server sent.
class HttpResponse : public Ref {
public:
    // Keeps a reference to the request for as long as the response lives.
    explicit HttpResponse(HttpRequest* request);

    HttpRequest* getRequest() const { return _request; }

    void setSuccess(bool success) { _success = success; }
    bool isSuccess() const { return _success; }

    // The HTTP status code; 0 when no status line was received.
    void setStatusCode(long code) { _statusCode = code; }
    long getStatusCode() const { return _statusCode; }

    void setBody(std::vector<char> body) { _body = std::move(body); }
    const std::vector<char>& getBody() const { return _body; }

    // Why the transfer failed; empty when it completed.
    void setErrorText(std::string text) { _errorText = std::move(text); }
    const std::string& getErrorText() const { return _errorText; }

protected:
    ~HttpResponse() override;

private:

    HttpRequest* _request;
    bool _success = false;
    long _statusCode = 0;
    std::vector<char> _body;
    std::string _errorText;
};

} // namespace engine
