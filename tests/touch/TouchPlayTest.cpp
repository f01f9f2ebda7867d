/*
 * Sends text commands to a launched fixture and searches the dump it returns: a touch area is
 * listed once the object is touchable, follows a drag, and disappears when its tag is locked.
 */
#include "support/PlayTest.h"
#include "touch/TouchController.h"

namespace hayloft {
namespace {

using testing::HasSubstr;
using testing::Not;
using TouchPlayTest = PlayTest;

TEST_F(TouchPlayTest, ScriptedFingersDragAndTheDumpShowsWhatCanBePressed) {
    LaunchFixture({.screen = "touch"});
    EXPECT_THAT(Do("dump"), Not(HasSubstr(R"("touch":[)")));

    First<TouchObject>().SetTouchable(true);
    EXPECT_THAT(Do("drag:0.5,0,1,0.5,0.2 dump"), HasSubstr(R"("touch":[0.75,0.25,0.5,0.5])"));

    TouchController::instance->LockWatchObject(TOUCH_OBJECT_TAG::def, true);
    EXPECT_THAT(Do("dump"), Not(HasSubstr(R"("touch":[)")));
}

}  // namespace
}  // namespace hayloft
