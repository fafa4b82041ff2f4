#pragma once
// A screen that only says when it is shown: the stand-in for a page whose real screen is not built yet
// (the shipped "splash" until the real one exists). It writes "Screen '<id>' shown" to the log each time.
#include "ui/navigation/Screen.h"

namespace Corvane {

class LoggingScreen : public Screen {
public:
    void OnShow(const Params& param) override;
    int shownCount() const { return m_shownCount; }

private:
    int m_shownCount = 0;
};

}  // namespace Corvane
