#pragma once
// Tests run at the screen sizes a window is checked at, named by the size.
#include <QSize>

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// The name of a test run at a screen size: "1366x768".
inline std::string screenSizeName(const testing::TestParamInfo<QSize>& i)
{
    return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
}

} // namespace testsupport
