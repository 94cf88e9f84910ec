// ShowMessageBox with the script and console backends.
#include "platform/msgbox.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/message_box_service.h"
#include "platform/own_strings.h"

namespace vantrel::platform {
namespace {

class ShowMessageBoxTest : public ::testing::Test {
 protected:
  // The scope owns the service, and script_ must be declared before it because members are
  // initialised in the order of declaration.
  ShowMessageBoxTest() : script_(new ScriptMessageBoxService), scope_(std::unique_ptr<MessageBoxService>(script_)) {}
  ScriptMessageBoxService* script_;  // owned by scope_
  ScopedMessageBoxService scope_;
};

TEST_F(ShowMessageBoxTest, ShowsLoadedAndFilledTitleAndText) {
  TSTRINGLIST title;
  title.ADDSTRING("2");
  TSTRINGLIST text;
  text.ADDSTRING("/opt/vantrel/DLLVntlD.so");
  // The offset selects the German strings: 7 with it gives "Fehler 2", while 7 alone gives "Error
  // first" in the next test.
  const std::uint32_t result = ShowMessageBox(0, kOwnResources, 0, 7 + ids::kOwnLanguageOffset,
                                              5 + ids::kOwnLanguageOffset, &title, &text, 42, kMbOk | kMbIconCritical);
  EXPECT_EQ(result, kMbidOk);
  ASSERT_EQ(script_->shown().size(), 1u);
  const MessageBoxRequest& box = script_->shown()[0].box;
  EXPECT_EQ(box.title, "Fehler 2");
  EXPECT_EQ(box.text, "Fehler beim öffnen der DLL: /opt/vantrel/DLLVntlD.so");
  EXPECT_EQ(box.owner, kDesktopWindow) << "no owner means the desktop";
  EXPECT_EQ(box.windowId, 42u);
  EXPECT_EQ(box.style, 0x0040u);
  // The call uses up the arguments, so a caller must fill the lists again for the next box.
  EXPECT_EQ(title.QUERYCOUNT() + text.QUERYCOUNT(), 0u);
}

TEST_F(ShowMessageBoxTest, OneListForTitleAndTextFeedsTheTitleFirst) {
  TSTRINGLIST both;
  both.ADDSTRING("second");
  // Added last and therefore taken first: the title becomes "Error first". Nothing is left to fill
  // the text, so its "%s" is shown as it stands.
  both.ADDSTRING("first");
  ShowMessageBox(0, kOwnResources, 5, 7, 4, &both, &both, 0, kMbOk);
  // The title's single "%s" takes the newest argument; the next one is taken
  // for a "%s" that is not there, so it and the rest are discarded.
  ASSERT_EQ(script_->shown().size(), 1u);
  EXPECT_EQ(script_->shown()[0].box.title, "Error first");
  EXPECT_EQ(script_->shown()[0].box.text, "Error on closing profile: %s");
  EXPECT_EQ(script_->shown()[0].box.owner, 5u);
  EXPECT_EQ(both.QUERYCOUNT(), 0u);
}

TEST_F(ShowMessageBoxTest, MissingIdsGiveEmptyTextsAndTheBoxStillShows) {
  // The first call has a known module but unknown ids, the second an unknown module. Both also
  // pass no argument lists.
  ShowMessageBox(0, kOwnResources, 0, 500, 501, nullptr, nullptr, 0, kMbOk);
  ShowMessageBox(0, /*unknown module*/ 77777, 0, 1, 2, nullptr, nullptr, 0, kMbOk);
  ASSERT_EQ(script_->shown().size(), 2u);
  for (const auto& shown : script_->shown()) {
    EXPECT_EQ(shown.box.title, "");
    EXPECT_EQ(shown.box.text, "");
  }
}

TEST_F(ShowMessageBoxTest, ResultsComeFromTheQueueThenFromTheDefaultButton) {
  // One queued answer serves one box. The same call repeated finds the queue empty and gets the
  // default, Yes for 0x4014.
  script_->QueueAnswer(kMbidNo);
  EXPECT_EQ(ShowMessageBox(0, kOwnResources, 0, 1, 2, nullptr, nullptr, 0, 0x4014), kMbidNo);
  EXPECT_EQ(ShowMessageBox(0, kOwnResources, 0, 1, 2, nullptr, nullptr, 0, 0x4014), kMbidYes);
  EXPECT_EQ(ShowMessageBox(0, kOwnResources, 0, 1, 2, nullptr, nullptr, 0, 0x0046), kMbidCancel);
  EXPECT_EQ(script_->shown().size(), 3u);
  EXPECT_EQ(script_->shown()[0].result, kMbidNo);
  EXPECT_TRUE(script_->errors().empty());

  script_->QueueAnswer(kMbidYes);  // the box has only OK
  // The answer is still returned as queued, and the fault is only recorded, so a test has to check
  // errors() to notice it.
  EXPECT_EQ(ShowMessageBox(0, kOwnResources, 0, 1, 2, nullptr, nullptr, 0, 0x0040), kMbidYes);
  EXPECT_EQ(script_->errors().size(), 1u) << "an impossible answer is a script fault";
}

TEST(MessageBoxStyles, ButtonsAndDefaults) {
  struct Case {
    std::uint32_t style;
    std::vector<std::uint32_t> buttons;
    std::uint32_t defaultResult;
  };
  // The last hex digit picks the set of buttons and the third from the right the index of the
  // default: 0x0014 gives Yes, 0x0114 gives No, and 0x0205 gives the third button, Cancel. The
  // icon digit and the 0x4000 bit change neither result.
  const std::vector<Case> cases = {
      {0x0040, {kMbidOk}, kMbidOk},
      {0x0070, {kMbidOk}, kMbidOk},
      {0x0041, {kMbidOk, kMbidCancel}, kMbidOk},
      {0x0046, {kMbidCancel}, kMbidCancel},
      {0x0014, {kMbidYes, kMbidNo}, kMbidYes},
      {0x4014, {kMbidYes, kMbidNo}, kMbidYes},
      {0x0114, {kMbidYes, kMbidNo}, kMbidNo},
      {0x0205, {kMbidYes, kMbidNo, kMbidCancel}, kMbidCancel},
      {0x0200, {kMbidOk}, kMbidOk},  // a default beyond the buttons falls back to the first
  };
  for (const Case& c : cases) {
    // Adds the style to a failure message, since all cases fail on the same two lines.
    SCOPED_TRACE(c.style);
    EXPECT_EQ(MessageBoxButtons(c.style), c.buttons);
    EXPECT_EQ(MessageBoxDefaultResult(c.style), c.defaultResult);
  }
}

TEST(ConsoleMessageBox, PrintsTitleAndTextLinesAndTakesTheDefault) {
  // The service writes to this stream, so the stream is declared first and outlives the scope.
  std::ostringstream out;
  ScopedMessageBoxService scope(std::make_unique<ConsoleMessageBoxService>(out));
  TSTRINGLIST text;
  text.ADDSTRING("x.ini");
  // The title has no arguments and the text has one. Title and text each end with a line break,
  // and the box returns its default without waiting for input.
  EXPECT_EQ(ShowMessageBox(0, kOwnResources, 0, 1, 3, nullptr, &text, 0, 0x0070), kMbidOk);
  EXPECT_EQ(out.str(), "Error\nx.ini: Could not read profile data. Created default settings.\n");

  out.str("");
  MessageBoxRequest box;
  box.text = "two\r\nlines";
  box.style = 0x0014;
  // Show is called directly on the service installed by the scope, which skips the loading of
  // strings. The carriage return is dropped, so "\r\n" comes out as a single line break.
  EXPECT_EQ(CurrentMessageBoxService().Show(box), kMbidYes);
  EXPECT_EQ(out.str(), "two\nlines\n") << "no title line for an empty title";
}

}  // namespace
}  // namespace vantrel::platform
