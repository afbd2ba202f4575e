#pragma once
// The screens as a player sees them, on a seeded database, started the way the game starts:
// each screen or popup is built, its opening animations run out, its node tree walked by the
// layout inspector and its picture written under screens/layout-<name>.png.
#include "tests/frontend_wizard/WizardTestBed.h"
#include "tests/layout/LayoutExceptions.h"
#include "tests/support/LayoutInspector.h"

#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class LayoutTestBed : public WizardTestBed {
protected:
    // Walks `root` (the test's scene when null) and fails with every finding no exception
    // covers. The screen's PNG is written when `picture` is set and whenever something is
    // found, excused or not, so that it can be looked at.
    void expectReadable(const std::string& screen, engine::Node* root = nullptr, bool picture = true)
    {
        engine::Node* drawn = root != nullptr ? root : scene();
        const std::vector<std::string> findings = LayoutInspector().inspect(screen, drawn);
        if (picture || !findings.empty())
            saveScreen("layout-" + screen, nullptr, drawn);
        const std::vector<std::string> left = LayoutInspector::unexpected(findings, layoutExceptions());
        std::string list;
        for (const std::string& finding : left)
            list += "\n  " + finding;
        EXPECT_TRUE(left.empty()) << left.size() << " places a player cannot read or reach:" << list;
    }
};
