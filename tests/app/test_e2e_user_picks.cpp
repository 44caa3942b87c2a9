// What a user picks in the main window shows there at once, as a change of the camera's own
// does: the window over the real adapter and the simulator program, driven by clicks on its
// cells and lists and by the camera's own changes. The ISO cell leaves the camera's automatic
// ISO once ISO is fixed again, and a camera that fixes a setting (the dial at iA) disables its
// cell with its one choice.
#include <QQuickItem>
#include <QSignalSpy>

#include <functional>

#include "e2e_root_fixture.h"

using namespace karvotether;
using krv::test::pumpUntil;

namespace {

class UserPicksE2E : public krv::test::CamsimRootApp {
protected:
    // Clicks `cell` once it is enabled.
    void press(QQuickItem* cell) {
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return cell->isEnabled(); }, 10000))
            << cell->objectName().toStdString() << " stays disabled: target "
            << cell->property("target").toString().toStdString() << ", value "
            << cell->property("value").toInt() << ", text "
            << cell->property("optionText").toString().toStdString() << ", 6K/4K "
            << adapter->picture4K6K() << " of " << adapter->picture4K6KCapabilityNum();
        click(cell);
    }
    // Waits for the list `popupName` to stand open and clicks its row `value`.
    void choose(const char* popupName, int value) { choose(mainItem(popupName), value, popupName); }
    void choose(QQuickItem* popup, int value, const char* popupName) {
        ASSERT_NE(popup, nullptr) << popupName;
        ASSERT_TRUE(pumpUntil([&] { return isOpen(popup); }, 10000)) << popupName << " not open";
        QQuickItem* row = popupRow(popup, value);
        ASSERT_NE(row, nullptr) << popupName << " has no row " << value;
        click(row);
    }
    static bool isOpen(QQuickItem* popup) {
        return popup != nullptr && popup->isVisible() && !popup->property("growing").toBool();
    }
    QString target(const char* cell) { return mainItem(cell)->property("target").toString(); }

};

constexpr uint32_t kDriveMode = 0x02000081;
constexpr uint32_t k4KMode = 0x02000085;  // 2: 6K/4K burst
constexpr uint32_t kModeDial = 0x02000082;
constexpr uint32_t kIso = 0x02000021;
constexpr uint32_t kAutoIso = 0x12000023;
constexpr uint32_t kGain = 0x02000025;
constexpr uint32_t kSsGain = 0x0600001B;  // 3: shutter speed and gain in dB

std::string set(uint32_t tag, quint64 value) {
    return "set 0 " + std::to_string(tag) + " " + std::to_string(value);
}
std::string choices(uint32_t tag, const std::vector<int>& values) {
    std::string command = "choices 0 " + std::to_string(tag);
    for (int v : values)
        command += " " + std::to_string(v);
    return command;
}

TEST_F(UserPicksE2E, WhatTheUserPicksShowsAtOnceTheIsoCellLeavesAutoAndFixedCellsAreDisabled) {
    connectAll();
    if (IsSkipped() || HasFatalFailure())
        return;
    QQuickItem* shutter = mainItem("shutterButton");
    ASSERT_NE(shutter, nullptr);

    // The user's picks: the camera takes each and tells nothing the adapter has not stored.
    struct Pick {
        const char* name;
        std::vector<std::string> camera;  // the camera's own state first
        const char* cell;
        const char* before;  // the cell's target in that state (null: not looked at)
        bool errorBefore;
        std::vector<std::pair<const char*, int>> rows;  // list, row value
        const char* target;                             // the cell's target after the pick
        int value;
        bool shutterError;
    };
    const Pick picks[] = {
        {"drive Single from 6K/4K without a card",
         {set(k4KMode, 2), set(kDriveMode, 5), "card 0 out", "event 0 0xC107 0x12000010"},
         "btnOptionDriveMode", "picture4K6K", true,
         {{"optionButtonDriveModePopup", Utilities::DM_Single}},
         "driveMode", Utilities::DM_Single, false},
        {"self-timer 2 s",
         {},
         "btnOptionDriveMode", nullptr, false,
         {{"optionButtonDriveModePopup", Utilities::DM_SelfTimer},
          {"optionButtonSelfTimerPopup", Utilities::SFT_2s}},
         "selfTimer", Utilities::SFT_2s, false},
        {"metering spot", {}, "btnOptionMeteringMode", nullptr, false,
         {{"optionButtonPopup", Utilities::MM_Spot}},
         "meteringMode", Utilities::MM_Spot, false},
        // A side of the dial the window does not know: the button offers the recording modes.
        {"recording mode iA",
         {"shotmode 0 3"},
         "btnOptionRecordingMode", "recordingMode", false,
         {{"optionRecordingModeButtonPopup", Utilities::RM_IntelligentAuto}},
         "intelligentAutoMode", -1, false},
    };
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.name);
        for (const std::string& command : p.camera)
            ASSERT_EQ(run(command), "") << command;
        if (p.before != nullptr) {
            ASSERT_TRUE(pumpUntil(
                [&] {
                    return target(p.cell) == QLatin1String(p.before) &&
                           shutter->property("error").toBool() == p.errorBefore;
                },
                10000))
                << "the camera's state: " << target(p.cell).toStdString();
        }
        QQuickItem* cell = mainItem(p.cell);
        ASSERT_NE(cell, nullptr);
        press(cell);
        for (const auto& [list, row] : p.rows) {
            choose(list, row);
            if (HasFatalFailure())
                return;
        }
        EXPECT_TRUE(pumpUntil(
            [&] {
                return target(p.cell) == QLatin1String(p.target) &&
                       (p.value < 0 || cell->property("value").toInt() == p.value);
            },
            10000))
            << "target " << target(p.cell).toStdString() << ", value "
            << cell->property("value").toInt();
        EXPECT_EQ(shutter->property("error").toBool(), p.shutterError);
        EXPECT_FALSE(mainItem("optionButtonDriveModePopup")->isVisible()) << "a list stays open";
    }

    // The ISO cell: the camera's automatic ISO only while ISO is automatic.
    run("shotmode 0 0");
    ASSERT_EQ(run(set(kModeDial, 3)), "");  // M: the user sets ISO
    QQuickItem* isoCell = mainItem("btnOptionIso");
    struct IsoStep {
        const char* name;
        std::vector<std::string> camera;
        int userPick;  // a row of the ISO list, 0 for none
        const char* target;
        const char* text;
        bool enabled;
        int isoAuto;  // what the adapter holds
    };
    const IsoStep steps[] = {
        {"automatic ISO, 800 applied", {set(kIso, 0xFFFFFFFF), set(kAutoIso, 800), "event 0 0xC107 0x12000020"}, 0, "isoAuto",
         "800", false, 800},
        {"ISO 200 set on the camera", {set(kIso, 200)}, 0, "iso", "200", true, -3},
        {"ISO 400 picked by the user", {}, 400, "iso", "400", true, -3},
    };
    for (const IsoStep& s : steps) {
        SCOPED_TRACE(s.name);
        for (const std::string& command : s.camera)
            ASSERT_EQ(run(command), "") << command;
        if (s.userPick != 0) {
            press(isoCell);
            choose("optionButtonPopup", s.userPick);
        }
        EXPECT_TRUE(pumpUntil(
            [&] {
                return target("btnOptionIso") == QLatin1String(s.target) &&
                       isoCell->property("optionText").toString().contains(QLatin1String(s.text)) &&
                       isoCell->isEnabled() == s.enabled && adapter->isoAuto() == s.isoAuto;
            },
            10000))
            << "target " << target("btnOptionIso").toStdString() << ", text "
            << isoCell->property("optionText").toString().toStdString() << ", enabled "
            << isoCell->isEnabled() << ", automatic ISO " << adapter->isoAuto();
    }

    // The dial at iA fixes metering, focus mode and picture size: each cell shows the one
    // choice, disabled.
    ASSERT_EQ(run(set(kModeDial, 0)), "");
    struct Fixed {
        const char* cell;
        std::function<int()> count;
    } fixed[] = {
        {"btnOptionMeteringMode", [&] { return adapter->meteringModeCapabilityNum(); }},
        {"btnOptionFocusMode", [&] { return adapter->focusModeCapabilityNum(); }},
        {"pictureSizeButton", [&] { return adapter->pictureSizeCapabilityNum(); }},
    };
    for (const Fixed& f : fixed) {
        SCOPED_TRACE(f.cell);
        EXPECT_TRUE(pumpUntil([&] { return f.count() > 1 && mainItem(f.cell)->isEnabled(); }, 10000));
    }
    ASSERT_EQ(run(set(kModeDial, 7)), "");
    for (const Fixed& f : fixed) {
        SCOPED_TRACE(f.cell);
        QQuickItem* cell = mainItem(f.cell);
        EXPECT_TRUE(pumpUntil([&] { return f.count() == 1 && !cell->isEnabled(); }, 10000))
            << "count " << f.count() << ", enabled " << cell->isEnabled();
        EXPECT_NE(cell->property("optionText").toString(), QStringLiteral("-"));
    }
}

// The drive-mode cell of a camera with a drive-mode list is the only way to its modes: it stays
// enabled and opens the modes whatever its target shows (a mode without a list of its own, a
// 6K/4K mode the window does not know), for the user's pick and for the camera's own. A custom
// delay picked in the self-timer list keeps that list open for the custom self-timer. The ISO
// cell in dB follows the gains the camera offers.
TEST_F(UserPicksE2E, TheDriveModeCellStaysUsableAndTheSelfTimerListStaysForItsCustomDelay) {
    connectAll();
    if (IsSkipped() || HasFatalFailure())
        return;
    QQuickItem* cell = mainItem("btnOptionDriveMode");
    ASSERT_NE(cell, nullptr);
    const auto shows = [&](const char* wanted, int value) {
        return target("btnOptionDriveMode") == QLatin1String(wanted) &&
               cell->property("value").toInt() == value;
    };
    const auto describe = [&] {
        return "target " + target("btnOptionDriveMode").toStdString() + ", value " +
               std::to_string(cell->property("value").toInt()) + ", enabled " +
               std::to_string(cell->isEnabled()) + ", drive mode " +
               std::to_string(adapter->driveMode()) + ", 6K/4K " +
               std::to_string(adapter->picture4K6K());
    };

    struct Step {
        const char* name;
        std::vector<std::string> camera;  // the camera's own state first
        const char* before;               // the cell's target in that state
        int beforeValue;
        int pick;  // the row of the drive-mode list
        int after;
    };
    const Step steps[] = {
        {"Bracket picked", {}, "driveMode", Utilities::DM_Single, Utilities::DM_Bracket,
         Utilities::DM_Bracket},
        {"Bracket left", {}, "driveMode", Utilities::DM_Bracket, Utilities::DM_Single,
         Utilities::DM_Single},
        {"Bracket set on the camera", {set(kDriveMode, 2)}, "driveMode", Utilities::DM_Bracket,
         Utilities::DM_Single, Utilities::DM_Single},
        {"6K/4K while the camera's 4K mode is 0",
         {choices(k4KMode, {0, 1, 2, 3}), set(k4KMode, 0), set(kDriveMode, 5)},
         "picture4K6K", -1, Utilities::DM_Single, Utilities::DM_Single},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        for (const std::string& command : s.camera)
            ASSERT_EQ(run(command), "") << command;
        ASSERT_TRUE(pumpUntil([&] { return shows(s.before, s.beforeValue); }, 10000)) << describe();
        EXPECT_NE(cell->property("optionText").toString(), QStringLiteral("-")) << "the mode is named";
        press(cell);
        choose("optionButtonDriveModePopup", s.pick);
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(pumpUntil(
            [&] { return shows("driveMode", s.after) && adapter->driveMode() == s.after; }, 10000))
            << describe();
        EXPECT_TRUE(cell->isEnabled()) << describe();
    }

    // The custom self-timer with a new delay: the self-timer list stays while the delay is
    // picked, and its custom row takes the new delay.
    ASSERT_EQ(run(set(kDriveMode, 3)), "");
    ASSERT_TRUE(pumpUntil([&] { return shows("selfTimer", Utilities::SFT_10s); }, 10000))
        << describe();
    QQuickItem* selfTimerList = mainItem("optionButtonSelfTimerPopup");
    ASSERT_NE(selfTimerList, nullptr);
    press(cell);
    choose("optionButtonDriveModePopup", Utilities::DM_SelfTimer);
    ASSERT_TRUE(pumpUntil([&] { return isOpen(selfTimerList); }, 10000));
    click(findItem(selfTimerList, QStringLiteral("customDelayButton")));
    // The adapter tells the delay the camera took on this thread; the window's handlers have
    // run once the spy has it.
    QSignalSpy delay(adapter, SIGNAL(selfTimerCustomChanged(int)));
    choose(findItem(selfTimerList, QStringLiteral("innerPopup")), Utilities::SFT_C_5s,
           "the custom delays");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(pumpUntil([&] { return !delay.isEmpty(); }, 10000));
    EXPECT_EQ(adapter->selfTimerCustom(), Utilities::SFT_C_5s);
    ASSERT_TRUE(isOpen(selfTimerList)) << "the self-timer list closed under the user";
    QQuickItem* customRow = popupRow(selfTimerList, Utilities::SFT_Custom);
    ASSERT_NE(customRow, nullptr);
    EXPECT_TRUE(customRow->property("source").toString().endsWith(QLatin1String("selftimer_c5.svg")))
        << "the custom row shows " << customRow->property("source").toString().toStdString();
    QSignalSpy selfTimer(adapter, SIGNAL(selfTimerChanged(int)));
    choose(selfTimerList, Utilities::SFT_Custom, "the self-timer list");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(pumpUntil([&] { return !selfTimer.isEmpty(); }, 10000));
    EXPECT_EQ(adapter->selfTimer(), Utilities::SFT_Custom);
    EXPECT_TRUE(shows("selfTimer", Utilities::SFT_Custom)) << describe();
    EXPECT_TRUE(cell->property("source").toString().endsWith(QLatin1String("selftimer_c5.svg")))
        << cell->property("source").toString().toStdString();

    // The ISO cell in dB: a camera that narrows its gains to one value disables it, a second
    // value enables it again.
    QQuickItem* isoCell = mainItem("btnOptionIso");
    ASSERT_EQ(run(set(kIso, 200)), "");
    ASSERT_EQ(run(set(kSsGain, 3)), "");
    for (const auto& [gains, enabled] :
         {std::pair{std::vector<int>{1, 2, 3}, true}, {{1}, false}, {{1, 2}, true}}) {
        SCOPED_TRACE(gains.size());
        ASSERT_EQ(run(choices(kGain, gains)), "");
        EXPECT_TRUE(pumpUntil(
            [&, n = int(gains.size())] {
                return target("btnOptionIso") == QLatin1String("isoGain") &&
                       adapter->isoGainCapabilityNum() == n;
            },
            10000))
            << "target " << target("btnOptionIso").toStdString();
        // The count is the window's once its signal has run.
        EXPECT_EQ(isoCell->isEnabled(), enabled);
        EXPECT_NE(isoCell->property("optionText").toString(), QStringLiteral("-"));
    }
}

}  // namespace
