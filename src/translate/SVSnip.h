// The screen snipping of screenshot translation. For now it offers its start, which does nothing yet:
// the overlay and its tool bar come with the snipping itself.
#pragma once

class SVSnip {
public:
    virtual ~SVSnip() = default;
    static SVSnip& sharedInstance();

    virtual void startSnip();
};
