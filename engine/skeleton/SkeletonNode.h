#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"
#include "engine/skeleton/TextureAtlasData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;

// A skeletal animation in the scene graph: a JSON skeleton drawn with the regions of a text
// atlas, posed every frame by the animation set on track 0. Bones, slots in draw order,
// region attachments of the default skin, and rotate, translate and scale timelines are
// played; anything else the file holds stays in its set-up pose. The node has no content
// size, so its anchor changes nothing. It updates itself while in the running scene.
class SkeletonNode : public Node {
public:
    // Null when a file is missing or malformed, or the atlas lacks a region or page image
    // the skeleton needs; the reason goes to AssetErrors and lastLoadError().
    static SkeletonNode* createWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale = 1.0f);
    static std::string lastLoadError();

    bool initWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale);

    // Plays the named animation from its start. Only track 0 exists; false for another
    // track or an unknown name (the current animation then goes on).
    bool setAnimation(int track, const std::string& name, bool loop);
    // Back to the set-up pose, no animation.
    void clearTrack(int track = 0);
    const std::string& getCurrentAnimationName() const { return _animationName; }
    float getAnimationTime() const { return _time; }

    const SkeletonData& getSkeletonData() const { return *_data; }
    const SkeletonPose& getPose() const { return *_pose; }
    // What draw() would draw now, in the node's space.
    std::vector<SkeletonQuad> currentQuads() const;

    void update(float dt) override;
    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

    SkeletonNode() = default;
    ~SkeletonNode() override;

private:
    void pose();

    std::unique_ptr<SkeletonData> _data; // the pose refers to it: never moved
    std::unique_ptr<SkeletonPose> _pose;
    TextureAtlasData _atlas;
    std::vector<Texture*> _pages; // retained, one per atlas page
    std::vector<std::pair<int, int>> _pageSizes;
    const AnimationData* _animation = nullptr;
    std::string _animationName;
    bool _loop = false;
    float _time = 0.0f;
};

} // namespace engine
