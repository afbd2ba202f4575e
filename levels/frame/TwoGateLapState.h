#pragma once

// The lap count of a two-gate course: a lap is a pass of the halfway gate followed by a pass
// of the start/finish gate, in either direction of travel. A crossing that begins several
// contacts (a car body of several shapes) counts once, since each step clears the flag the
// next contact would need.
class TwoGateLapState {
public:
    struct Crossing {
        bool lapCounted = false;    // start/finish after halfway
        bool halfwayPassed = false; // halfway after start/finish
    };

    // One contact whose shapes carry these category bitmasks (compared as whole values).
    Crossing cross(int categoryA, int categoryB, int startFinishCategory, int halfwayCategory);

    // "No course running": both flags clear.
    void restart();
    // A lap set-up: the car stands on the start/finish gate, so the halfway gate counts next.
    void standOnStartFinish() { _hasPassedStartFinish = true; }

    bool hasPassedHalfway() const { return _hasPassedHalfway; }
    bool hasPassedStartFinish() const { return _hasPassedStartFinish; }

private:
    bool _hasPassedHalfway = false;
    bool _hasPassedStartFinish = false;
};
