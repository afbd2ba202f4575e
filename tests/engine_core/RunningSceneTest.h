#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessHarness.h"

#include <gtest/gtest.h>

// A headless director running one scene with one plain node in it, for tests of what runs on
// nodes frame by frame (actions, schedules).
class RunningSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene = engine::Scene::create();
        harness.runScene(scene);
        node = engine::Node::create();
        scene->addChild(node);
    }

    engine::HeadlessHarness harness;
    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
};
