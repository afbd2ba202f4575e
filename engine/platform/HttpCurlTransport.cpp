#include "engine/platform/HttpCurlTransport.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>

namespace engine {

namespace {

void initialiseCurlOnce()
{
    // curl_global_init is not thread-safe; the first transport (made on the main thread)
    // runs it, once for the whole run.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t appendBody(char* data, size_t size, size_t count, void* userData)
{
    auto* body = static_cast<std::vector<char>*>(userData);
    body->insert(body->end(), data, data + size * count);
    return size * count;
}

// libcurl takes a connection closed in the middle of the response head as the end of an
// answer without a body; the head is only whole once its closing blank line has come.
size_t watchHead(char* data, size_t size, size_t count, void* userData)
{
    auto* headComplete = static_cast<bool*>(userData);
    const std::string line(data, size * count);
    if (line == "\r\n" || line == "\n") {
        *headComplete = true;
    } else if (line.rfind("HTTP/", 0) == 0) {
        // A status line starts a head; after a 100 Continue another one follows. Trailer
        // lines after a chunked body leave the finished head alone.
        *headComplete = false;
    }
    return size * count;
}

int checkAbort(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* abort = static_cast<const std::atomic<bool>*>(userData);
    return abort->load() ? 1 : 0;
}

struct CurlEasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

struct CurlListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

} // namespace

HttpCurlTransport::HttpCurlTransport(std::chrono::seconds connectTimeout, std::chrono::seconds transferTimeout)
    : _connectTimeout(connectTimeout)
    , _transferTimeout(transferTimeout)
{
    initialiseCurlOnce();
}

HttpTransferResult HttpCurlTransport::perform(const HttpTransfer& transfer, const std::atomic<bool>& abort)
{
    HttpTransferResult result;
    std::unique_ptr<CURL, CurlEasyDeleter> handle(curl_easy_init());
    if (!handle) {
        result.errorText = "could not start a transfer";
        return result;
    }
    CURL* curl = handle.get();

    std::unique_ptr<curl_slist, CurlListDeleter> headers;
    for (const auto& line : transfer.headers) {
        curl_slist* extended = curl_slist_append(headers.get(), line.c_str());
        if (!extended) {
            result.errorText = "could not set the request headers";
            return result;
        }
        headers.release();
        headers.reset(extended);
    }

    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Worker threads must not get signals from the name resolver.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(_connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(_transferTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
    bool headComplete = false;
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, watchHead);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &headComplete);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.statusCode);
    if (code != CURLE_OK) {
        // Half an answer is no answer: the caller sees only the failure.
        result.body.clear();
        result.errorText = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
        return result;
    }
    if (!headComplete) {
        result.body.clear();
        result.errorText = "Connection closed before the response head was complete";
        return result;
    }
    result.completed = true;
    return result;
}

} // namespace engine
