#pragma once
// Adds to a screen test bed the check that a screen reads cleanly: its node tree walked by the
// layout checker, failing with every finding no exception covers, and its picture written
// under screens/layout-<name>.png.
#include "tests/layout/LayoutExceptions.h"
#include "tests/support/LayoutChecker.h"

#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

template <class Bed>
class ReadableScreens : public Bed {
protected:
    // Walks `root` (the test's scene when null). The PNG is written when `picture` is set and
    // whenever something is found, excused or not, so that it can be looked at.
    void expectReadable(const std::string& screen, engine::Node* root = nullptr, bool picture = true)
    {
        engine::Node* drawn = root != nullptr ? root : this->scene();
        const std::vector<std::string> findings = LayoutChecker().check(screen, drawn);
        if (picture || !findings.empty())
            this->saveScreen("layout-" + screen, nullptr, drawn);
        const std::vector<std::string> left = LayoutChecker::unexpected(findings, layoutExceptions());
        std::string list;
        for (const std::string& finding : left)
            list += "\n  " + finding;
        EXPECT_TRUE(left.empty()) << left.size() << " places a player cannot read or reach:" << list;
    }
};
