// The program's own quit (Program, as main() runs it) while a thread of file reception is held
// by a save folder that stopped answering or by a camera that does not answer: the quit ends
// without waiting for it, and the thread ends by itself later, through what it owns or what the
// quit kept for it.
#include <gtest/gtest.h>

#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <krvptpif.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>

#include "adapter/adapter_globals.h"
#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "core/library_state.h"
#include "liveview/liveview_globals.h"
#include "liveview/object_copy.h"
#include "model/camera_in_use.h"
#include "model/object_store.h"
#include "shell/globals.h"
#include "shell/settings/application_settings.h"
#include "support/adapter_sim.h"
#include "support/refusing_fs.h"
#include "app_back_end.h"

using namespace karvotether;
using krv::test::pumpUntil;
using AS = ApplicationSettings;

namespace {

constexpr uint32_t kFileTarget = 0x08000091;
constexpr uint32_t kImageQuality = 0x020000A2;

// The program as main() runs it (Program, without its windows) with a camera connected: for its
// own quit while a thread of file reception is held.
class ProgramWithACamera : public krv::test::UsbSim, protected krv::test::AppBackEnd {
protected:
    void SetUp() override {
        UsbSim::SetUp();
        camera = &serveCamera(krv::test::profileWithSerial("default", "RCV00002"));
        startBackEnd([&](AS& s) {
            s.setStoreFolderType(AS::StoFolderType_User);
            s.setStoreFolderUrl(folder.path());
            s.setStoreFolderDate(AS::StoFolderDate_Off);
            s.setStoreFolderCamera(AS::StoFolderCamera_Off);
        });
        // What the program's start publishes to the camera's events.
        setGlobalApplicationSettings(settings);
        setGlobalDeviceAdapter(adapter);
        setGlobalFlashAdapter(flash);
        setGlobalObjectCopy(objectCopy);
        krv::test::startEventWorker(*adapter);
        uuid = krv::test::openConnected(*adapter, 0, connect(0), true);
        ASSERT_FALSE(uuid.isEmpty());
        KRV_func_api_Set_SendCommand_TimeOutVal_Config(60000, nullptr);
    }
    void TearDown() override {
        KRV_func_api_Set_SendCommand_TimeOutVal_Config(krv::core::kDefaultFirstTimeLimitMs,
                                                       nullptr);
        program.reset();
        UsbSim::TearDown();
    }
    void setSetting(uint32_t tag, uint64_t value) {
        auto s = camera->api().settings().get(tag);
        ASSERT_TRUE(s.has_value());
        s->value = value;
        camera->api().settings().define(*s);
    }
    QStringList files() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir folder;
    krv::sim::Camera* camera = nullptr;
    QString uuid;
};

// The program's own quit while a save folder that stopped answering (a hard network mount: every
// call there waits) holds a still on the camera's event worker.
class QuitWithAStillHeld : public ProgramWithACamera, public testing::WithParamInterface<bool> {};

// The quit ends within a few seconds, leaving the event worker to end by itself; once the folder
// answers, the worker comes back, removes its temporary file and ends, through objects the quit
// kept for it (a worker that came back into freed ones fails under the address sanitizer).
TEST_P(QuitWithAStillHeld, TheQuitLeavesTheWorkerToEndByItself) {
    using krv::test::DiesAt;
    using krv::test::RefusingFolder;
    const bool raw = GetParam();
    adapter->data().fileTarget = CameraValues::FLTG_PcOnly;
    setSetting(kFileTarget, 1);
    // A RAW comes in chunks and is held at its second; a JPEG comes whole and is held at once.
    setSetting(kImageQuality, raw ? 3 : 0);
    krv::sim::CameraInUse::ShotSizes sizes;
    sizes.raw = 70u << 20;
    camera->api().inUse().setShotSizes(sizes);
    std::optional<RefusingFolder> held;
    held.emplace(folder.path(), DiesAt{DiesAt::Write, raw ? 2 : 1, true});
    KRV_STRUCT_REC_CTRL ctrl;
    std::memset(&ctrl, 0, sizeof ctrl);
    ctrl.code = 0x03000011;
    ASSERT_EQ(KRV_func_api_Rec_Ctrl_Release(&ctrl, uuid.toUtf8().constData(), nullptr), 1);
    ASSERT_TRUE(pumpUntil([] { return RefusingFolder::callsHanging() > 0; }, 30000))
        << "the folder held nothing: " << files().join(",").toStdString();
    // Left behind, the thread's object is never freed: it can be waited for.
    QThread* const eventThread = adapter->callbackThread();
    ASSERT_NE(eventThread, nullptr);

    const auto began = std::chrono::steady_clock::now();
    program->shutDown();
    const auto took = std::chrono::steady_clock::now() - began;
    EXPECT_LT(took, std::chrono::seconds(10))
        << "the quit waited "
        << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    ASSERT_GT(RefusingFolder::callsHanging(), 0) << "the held call ended";
    ASSERT_FALSE(eventThread->isFinished());
    program.reset();  // as main() ends

    // The write comes back and its temporary file goes (a JPEG written whole lands instead).
    held.reset();
    EXPECT_TRUE(eventThread->wait(QDeadlineTimer(20000))) << "the event worker never ended";
    const QStringList left = files();
    EXPECT_TRUE(left.filter(QStringLiteral(".part")).isEmpty()) << left.join(",").toStdString();
}

INSTANTIATE_TEST_SUITE_P(RawAndJpeg, QuitWithAStillHeld, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Raw" : "Jpeg");
                         });

// The thread of file reception that the camera keeps waiting at the quit.
enum class WaitingWorker { MovieImport, CutStart, StillTransfer };

const char* nameOf(WaitingWorker worker) {
    switch (worker) {
        case WaitingWorker::MovieImport:
            return "MovieImport";
        case WaitingWorker::CutStart:
            return "CutStart";
        case WaitingWorker::StillTransfer:
            return "StillTransfer";
    }
    return "";
}

void PrintTo(WaitingWorker worker, std::ostream* out) {
    *out << nameOf(worker);
}

class QuitWithAWorkerInACameraCall : public ProgramWithACamera,
                                     public testing::WithParamInterface<WaitingWorker> {};

// The camera stops answering while a worker of file reception waits for it: the movie import
// for a chunk, the 4K/6K cut for its start, the camera's event worker for a chunk of a still; and
// the user quits. The quit waits for the camera as long as it may, then ends without it, and what
// the worker comes back into (reception, the camera adapter, the settings) stays for the rest of
// the process. Once the camera is unplugged, the call fails and the worker ends through them (a
// worker that came back into freed ones fails under the address sanitizer).
TEST_P(QuitWithAWorkerInACameraCall, WhatTheWorkerComesBackIntoStays) {
    constexpr uint32_t kCutStart = 0x030000B1;
    adapter->data().fileTarget = CameraValues::FLTG_PcOnly;
    setSetting(kFileTarget, 1);
    // The library waits for the camera far beyond the quit's wait.
    KRV_func_api_Set_SendCommand_TimeOutVal_Config(600000, nullptr);
    krv::sim::Fault silent;
    silent.kind = krv::sim::Fault::Kind::Hang;
    QSignalSpy told(objectCopy, &ObjectCopy::transferErrorNotify);
    uint16_t waitedFor = 0;
    switch (GetParam()) {
        case WaitingWorker::MovieImport: {
            waitedFor = 0x9112;
            camera->injectFault(waitedFor, silent);
            krv::sim::CameraObject movie;
            movie.format = 0x300D;
            movie.size = (70u << 20) + 9;
            movie.fileName = "P1000900.MOV";
            const uint32_t h = camera->api().objects().addObject(movie, 3);
            QSignalSpy offered(objectCopy, &ObjectCopy::objectAddStateChanged);
            camera->emitEvent(0xC108, {h});
            ASSERT_TRUE(pumpUntil([&] { return offered.count() >= 1; }, 10000));
            // The main window's part once the user agrees.
            objectCopy->clearObjectCopys();
            objectCopy->pushObjectCopys();
            objectCopy->beginCopying();
            objectCopy->setObjectCopyToCurrent();
            objectCopy->setObjectAddState(ObjectCopy::OAS_Movie_Confirm);
            objectCopy->setObjectAddState(ObjectCopy::OAS_Movie_Start);
            break;
        }
        case WaitingWorker::CutStart: {
            waitedFor = 0x9416;
            silent.param = kCutStart;
            camera->injectFault(waitedFor, silent);
            camera->api().startCutting(*camera, 5);
            ASSERT_TRUE(pumpUntil(
                [&] { return objectCopy->cut6K4KState() == ObjectCopy::CT6K4K_Confirm; }, 10000));
            objectCopy->setCut6K4KState(ObjectCopy::CT6K4K_Start);  // the user's yes
            break;
        }
        case WaitingWorker::StillTransfer: {
            waitedFor = 0x101B;
            camera->injectFault(waitedFor, silent);
            krv::sim::CameraInUse::ShotSizes sizes;
            sizes.raw = 70u << 20;
            camera->api().inUse().setShotSizes(sizes);
            setSetting(kImageQuality, 3);
            KRV_STRUCT_REC_CTRL ctrl;
            std::memset(&ctrl, 0, sizeof ctrl);
            ctrl.code = 0x03000011;
            ASSERT_EQ(KRV_func_api_Rec_Ctrl_Release(&ctrl, uuid.toUtf8().constData(), nullptr), 1);
            break;
        }
    }
    const auto waiting = [&] {
        for (const auto& op : camera->history()) {
            if (op.code == waitedFor && (silent.param == 0 || (!op.params.empty() &&
                                                              op.params[0] == silent.param)))
                return true;
        }
        return false;
    };
    ASSERT_TRUE(pumpUntil(waiting, 30000)) << "the worker never called the camera";

    const QPointer<ObjectCopy> reception(objectCopy);
    const QPointer<DeviceAdapter> cameraAdapter(adapter);
    const QPointer<AS> keptSettings(settings);
    program->shutDown();
    program.reset();  // as main() ends
    ASSERT_FALSE(reception.isNull()) << "reception went while a worker waited in it";
    ASSERT_FALSE(cameraAdapter.isNull()) << "the camera adapter went while a worker waited in it";
    ASSERT_FALSE(keptSettings.isNull()) << "the settings went while a worker waited on them";

    // The camera goes: the call fails, and the worker ends, quietly since the quit began (the
    // cut), or removing its temporary file (the movie, the still).
    camera->unplug(0);
    if (GetParam() == WaitingWorker::CutStart) {
        EXPECT_TRUE(pumpUntil([&] { return !reception->workerLeftBehind(); }, 20000));
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(told.count(), 0) << "a failure after the quit would open a box nobody reads";
    } else {
        EXPECT_TRUE(pumpUntil([&] { return files().filter(QStringLiteral(".part")).isEmpty(); },
                              20000))
            << files().join(",").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Workers, QuitWithAWorkerInACameraCall,
    testing::Values(WaitingWorker::MovieImport, WaitingWorker::CutStart,
                    WaitingWorker::StillTransfer),
    [](const testing::TestParamInfo<WaitingWorker>& info) { return std::string(nameOf(info.param)); });

}  // namespace
