#include "engine/platform/HttpClient.h"

#include "engine/platform/HttpCurlTransport.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "engine/platform/MainThreadQueue.h"

#include <utility>

namespace engine {

HttpClient* HttpClient::getInstance()
{
    // The queue is made first so that it outlives the client at exit.
    MainThreadQueue::getInstance();
    static HttpClient instance;
    return &instance;
}

HttpClient::HttpClient()
    : _transport(std::make_shared<HttpCurlTransport>())
{
}

HttpClient::~HttpClient()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_worker.joinable()) {
        _worker.join();
    }
    // Requests still queued are left alone: their callbacks may refer to objects that are
    // already gone at exit.
}

void HttpClient::send(HttpRequest* request)
{
    if (!request) {
        return;
    }
    request->retain();
    Job job{request, HttpTransfer{request->getMethod(), request->getUrl(), request->getHeaders()}, nullptr};
    {
        std::lock_guard<std::mutex> lock(_mutex);
        job.transport = _transport;
        _jobs.push_back(std::move(job));
        ++_pending;
        startWorkerIfNeeded();
    }
    _wake.notify_one();
}

void HttpClient::setTransport(std::shared_ptr<HttpTransport> transport)
{
    if (!transport) {
        transport = std::make_shared<HttpCurlTransport>();
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _transport = std::move(transport);
}

std::size_t HttpClient::pendingCount() const
{
    return _pending.load();
}

void HttpClient::startWorkerIfNeeded()
{
    if (!_worker.joinable()) {
        _worker = std::thread([this] { runWorker(); });
    }
}

void HttpClient::runWorker()
{
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) {
                return;
            }
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        HttpTransferResult result = job.transport->perform(job.transfer, _stopping);
        if (_stopping) {
            return;
        }
        HttpRequest* request = job.request;
        MainThreadQueue::getInstance()->post(
            [this, request, result = std::move(result)]() mutable { deliver(request, std::move(result)); });
    }
}

void HttpClient::deliver(HttpRequest* request, HttpTransferResult result)
{
    auto* response = new HttpResponse(request);
    response->setSuccess(result.completed);
    response->setStatusCode(result.statusCode);
    response->setBody(std::move(result.body));
    response->setErrorText(std::move(result.errorText));

    // Released however the callback ends, and the pending count drops only once it is done.
    struct Finish {
        HttpClient* client;
        HttpRequest* request;
        HttpResponse* response;
        ~Finish()
        {
            response->release();
            request->release();
            --client->_pending;
        }
    } finish{this, request, response};

    // A copy, so that the callback may replace or clear itself while it runs.
    const HttpResponseCallback callback = request->getResponseCallback();
    if (callback) {
        callback(this, response);
    }
}

} // namespace engine
