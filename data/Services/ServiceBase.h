#pragma once

#include "data/JsonException.h"
#include "data/Services/HttpErrorParser.h"
#include "data/Services/RequestResult.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpResponse.h"

#include <exception>
#include <memory>
#include <string>

namespace QuindleStudios::Vellum2d::Client::Services {

// Shared part of the JSON web services: sending a GET through the engine's HTTP client and
// turning its response into a RequestResult. Transport failures and HTTP error answers
// never throw; they come back in the result.
class ServiceBase {
public:
    ServiceBase(const ServiceBase&) = delete;
    ServiceBase& operator=(const ServiceBase&) = delete;
    virtual ~ServiceBase() = default;

    // The result for a response: code, error and raw body; the data is left to the caller.
    template <typename T>
    static RequestResult<T> ProcessServiceResponse(engine::HttpClient* client, engine::HttpResponse* response);

    // Records a failed reading of the body as the result's error, code 0.
    template <typename T>
    static void PopulateResultWithSomeExceptionFromParsing(const JsonException& exception, RequestResult<T>& result);

protected:
    ServiceBase() = default;

    // Sends a GET to the address. The handler runs on the main thread when the answer
    // arrives, but only while this service still exists: an answer for a destroyed service
    // is dropped.
    void ExecuteGET(const std::string& address, engine::HttpResponseCallback handler);

private:
    // Expires with the service; the requests' callbacks hold it weakly.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

template <typename T>
RequestResult<T> ServiceBase::ProcessServiceResponse(engine::HttpClient*, engine::HttpResponse* response)
{
    RequestResult<T> result;
    if (!response) {
        result.Error.Message = "No response stream";
        result.Code = 503;
        return result;
    }
    if (!response->isSuccess()) {
        result.Error.Message = "Request did not succeed. " + response->getErrorText();
        result.Code = 503;
        return result;
    }

    const auto& body = response->getBody();
    result.Body.assign(body.begin(), body.end());
    switch (response->getStatusCode()) {
    case 200:
    case 204:
    case 400:
    case 404:
    case 405:
    case 500:
    case 503:
        result.Code = static_cast<int>(response->getStatusCode());
        break;
    default:
        result.Code = 0;
        break;
    }

    if (result.Code != 200 && !result.Body.empty()) {
        try {
            HttpError error = HttpErrorParser().FromJson(result.Body, false);
            result.Error = std::move(error);
        } catch (const std::exception&) {
            // An error answer without a readable error document leaves the error empty.
        }
    }
    return result;
}

template <typename T>
void ServiceBase::PopulateResultWithSomeExceptionFromParsing(const JsonException& exception, RequestResult<T>& result)
{
    result.Code = 0;
    // Parser name, message and text on lines of their own, joined directly so that a body
    // holding a NUL byte is kept whole.
    result.Error.Message =
        "Parsing Error: " + exception.ParserName + "\n" + exception.Message + "\n" + exception.Json;
    result.Error.Keys.clear();
}

} // namespace QuindleStudios::Vellum2d::Client::Services
