// Every game window's timers as real time would show them. The window tests
// hold the ticks, so no other test sees a period, a timer that never started
// or one still running once its window has closed; this walk over every
// registered window does, a window added later included.

#include <algorithm>
#include <map>
#include <vector>

#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/form.h"
#include "qtsupport/window_testing.h"
#include "shell/windows/main_window.h"
#include "support/fresh_state.h"
#include "ui/forms.h"
#include "ui/talk.h"

namespace koratsu {
namespace {

// The period of each timer a window has, in milliseconds; a window not named
// here has none. Each runs from the window's load to its unload.
const std::map<int, std::vector<int>> kPeriods = {
    {form::kRoomView, {30}},           // the room's frames, walking figures included
    {form::kInfoPanel, {100}},         // refresh requests
    {form::kSettingsEditor, {100}},    // the held arrows
    {form::kCompletion, {100}},        // refresh requests
    {form::kArchive, {100}},           // refresh requests, its own
    {form::kSchedule, {100}},          // the held arrows
    {form::kEnding, {100}},            // the scrolling text
    {form::kDelivery, {100}},          // the held arrows of its points panel
    {form::kConversation, {70}},       // typing
    {form::kOutingProgress, {100}},    // the time left
    {form::kPointsGained, {200}},      // the points counting up
    {form::kKnowledgeList, {100}},     // refresh requests
    {form::kWorking, {100}},           // the drawing figure and the time
    {form::kArubaitoProgress, {100}},  // the time left
    {form::kTutorialGuide, {100}},     // typing
    {form::kComicsRanking, {100}},     // refresh requests
    {form::kAssetRanking, {100}},      // refresh requests
    {form::kTrainingProgress, {100}},  // the time left
    {form::kPostingAnimation, {100}},  // the envelope's flight
};

// What a window needs so as not to close itself at once while it loads.
void PrepareToStayOpen(int number) {
  if (number == form::kConversation) AddTalkLine("こんにちは。");
}

TEST(WindowTimers, EachTicksAtItsOwnPeriodFromItsLoadToItsUnload) {
  testing::FreshState state;
  testing::QtUiScope qt;
  MDIForm1 main;
  main.show();
  for (int number : form::kAll) {
    if (!platform::Forms().Registered(number)) continue;
    SCOPED_TRACE(form::Name(number));
    PrepareToStayOpen(number);
    platform::Form* window = platform::Forms().Load(number);
    ASSERT_NE(window, nullptr) << "it closed itself while loading: give it what it needs to stay open";

    std::vector<QPointer<QTimer>> timers;
    std::vector<int> periods;
    for (QTimer* timer : window->findChildren<QTimer*>()) {
      // Only these are held in the window tests; any other would tick by real time there.
      EXPECT_EQ(timer->objectName(), QLatin1String(platform::kFormTimerName)) << "a timer not made as a window's";
      EXPECT_TRUE(timer->isActive()) << "a timer of " << timer->interval() << " ms not running once loaded";
      timers.emplace_back(timer);
      periods.push_back(timer->interval());
    }
    std::sort(periods.begin(), periods.end());
    const auto expected = kPeriods.find(number);
    EXPECT_EQ(periods, expected == kPeriods.end() ? std::vector<int>{} : expected->second) << "the timers' periods";

    // Closed, it is not yet deleted: a timer still running would tick meanwhile.
    platform::Forms().Unload(number);
    for (const QPointer<QTimer>& timer : timers)
      EXPECT_FALSE(timer && timer->isActive()) << "a timer of " << (timer ? timer->interval() : 0)
                                               << " ms still running once its window has closed";
    testing::ProcessEvents();
  }
}

}  // namespace
}  // namespace koratsu
