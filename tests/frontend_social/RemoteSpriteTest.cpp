// The remote sprite over the engine's HTTP client, end to end against a server on 127.0.0.1:
// a picture swaps in; a 404, a body that is no picture, a hostile picture and a non-web
// address keep the placeholder; a new download or the sprite's end abandons the answer in flight.
#include "SocialTestSupport.h"
#include "tests/http/LoopbackHttpServer.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "frontend/social/RemoteSprite.h"

#include <fstream>
#include <sstream>

using namespace engine;

namespace {

// Builds the whole response as one string. Content-Length counts the body's bytes, so a picture
// holding zero bytes goes through whole: the body "not here" declares 8. The reason phrase is X
// for each status.
std::string httpAnswer(int status, const std::string& type, const std::string& body)
{
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: " + type +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// The codec's hostile pictures: a GIF, SVG text, and a PNG and a JPEG declaring huge sizes.
std::string hostilePicture(const std::string& name)
{
    // Binary mode keeps the picture's bytes unchanged on platforms that translate line ends. A
    // file that cannot be opened gives an empty string, not an error.
    std::ifstream file(std::string(VELLUM_TEST_SOURCE_DIR) + "/../engine_render/fixtures/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace

class RemoteSpriteTest : public SocialTest {
protected:
    void SetUp() override
    {
        SocialTest::SetUp();
        picture = pngBytes(40, 24);
        // The handler reads the picture member at each request, so a test that reassigns it
        // changes the next answer for the same address.
        server = std::make_unique<LoopbackHttpServer>([this](const std::string& head) {
            // Matching at position 0 compares the start of the request line, so "GET /missing"
            // also covers /missing.png.
            if (head.find("GET /missing") == 0)
                return httpAnswer(404, "text/plain", "not here");
            if (head.find("GET /garbage") == 0)
                return httpAnswer(200, "image/png", "this is not a picture");
            const std::string hostile = "GET /hostile/";
            if (head.find(hostile) == 0) {
                // The file name runs up to the space before the HTTP version. For "GET
                // /hostile/hostile-huge.gif HTTP/1.1" the prefix is 13 characters and the space is
                // at 29, which leaves the 16 of hostile-huge.gif.
                const std::size_t end = head.find(' ', hostile.size());
                // Sent with status 200 and an image type, so the bytes themselves are the one
                // reason left to refuse it.
                return httpAnswer(200, "image/png", hostilePicture(head.substr(hostile.size(), end - hostile.size())));
            }
            return httpAnswer(200, "image/png", picture);
        });
        ASSERT_TRUE(server->isListening());
        // With an empty body the placeholder would stay for the wrong reason, so a missing fixture
        // stops the test here.
        ASSERT_FALSE(hostilePicture("hostile-huge.png").empty());
        placeholderSize = Sprite::create("facebook.png")->getContentSize();
    }

    RefPtr<RemoteSprite> download(const std::string& url)
    {
        RemoteSprite* sprite = RemoteSprite::createWithURL(url, "facebook.png", [this] { ++downloaded; });
        EXPECT_NE(sprite, nullptr);
        scene()->addChild(sprite);
        return RefPtr<RemoteSprite>(sprite);
    }

    std::string picture;
    // Declared after picture and so destroyed before it: the handler reads that string through
    // this.
    std::unique_ptr<LoopbackHttpServer> server;
    Size placeholderSize;
    int downloaded = 0;
};

TEST_F(RemoteSpriteTest, APictureAnsweredWith200SwapsInWithItsSize)
{
    auto sprite = download(server->url("/picture.png"));
    EXPECT_EQ(sprite->getContentSize(), placeholderSize);
    waitForNetwork();
    EXPECT_EQ(downloaded, 1);
    EXPECT_EQ(sprite->getContentSize(), Size(40, 24));
    EXPECT_TRUE(sprite->isDownloaded());
    EXPECT_EQ(sprite->getTexture(), TextureCache::getInstance()->getTextureForKey(sprite->getUrl()));
}

TEST_F(RemoteSpriteTest, ABadAnswerOrANonWebAddressKeepsThePlaceholderAndTellsNobody)
{
    for (const std::string& url : {server->url("/missing.png"), server->url("/garbage.png"),
                                  server->url("/hostile/hostile-huge.gif"), server->url("/hostile/hostile-text.svg"),
                                  server->url("/hostile/hostile-huge.png"), server->url("/hostile/hostile-huge.jpg"),
                                  std::string("file:///etc/hostname"), std::string("ftp://127.0.0.1/x.png")}) {
        // The server lives through the whole loop, so requests are compared with the count before
        // this address, not with zero.
        const std::size_t before = server->requestHeads().size();
        auto sprite = download(url);
        waitForNetwork();
        EXPECT_EQ(downloaded, 0) << url;
        EXPECT_EQ(sprite->getContentSize(), placeholderSize) << url;
        EXPECT_FALSE(sprite->isDownloaded()) << url;
        if (!RemoteSprite::isWebAddress(url)) {
            EXPECT_EQ(server->requestHeads().size(), before) << "nothing fetched for " << url;
        }
    }
}

TEST_F(RemoteSpriteTest, ANewDownloadAbandonsTheOneInFlightAndReplacesTheCachedPicture)
{
    auto sprite = download(server->url("/picture.png"));
    // No frame has run since the first download began, so its answer is still outstanding when the
    // second starts.
    sprite->downloadImage();
    waitForNetwork();
    EXPECT_EQ(downloaded, 1) << "only the second answer counts";
    Texture* first = sprite->getTexture();
    picture = pngBytes(10, 12);
    // The address is unchanged, so a picture taken from the texture cache would still measure 40 x
    // 24 instead of 10 x 12.
    sprite->downloadImage();
    waitForNetwork();
    EXPECT_EQ(downloaded, 2);
    EXPECT_NE(sprite->getTexture(), first);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 12));
}

TEST_F(RemoteSpriteTest, ASpriteGoneBeforeItsAnswerIsLeftAlone)
{
    {
        auto sprite = download(server->url("/picture.png"));
        sprite->removeFromParent();
    }
    // The inner block has already dropped the test's own reference and the parent's; draining the
    // pool lets go of autoreleased ones before the answer is handled.
    AutoreleasePool::getInstance()->drain();
    waitForNetwork();
    EXPECT_EQ(downloaded, 0);
}
