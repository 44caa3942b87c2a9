// Saving a camera object to a file, and the small object operations, against the simulated
// camera.
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "api/object_save.h"
#include "model/object_store.h"
#include "support/api_sim.h"

using namespace krv::test;
using krv::sim::ApiFaults;
using krv::sim::CameraObject;
using krv::sim::ObjectStore;

namespace {

constexpr uint32_t kSaveProgress = 0x11000000;

// A counted text: byte 0 the count, the characters after it, a NUL.
std::vector<uint8_t> counted(const std::string& text, int count = -1) {
    // Two bytes more than the text: the count in front and a NUL behind, which the zero fill
    // already supplies.
    std::vector<uint8_t> out(text.size() + 2, 0);
    // The default count includes the NUL, so "shot" is counted 5. The default of -1 means "work it
    // out", which leaves 0 free to be passed as a real count. The count is one byte, so a text of
    // up to 254 characters fits before it wraps.
    out[0] = uint8_t(count >= 0 ? count : int(text.size()) + 1);
    std::memcpy(out.data() + 1, text.data(), text.size());
    return out;
}

// Each test gets a started camera and an empty folder of its own, so a test can judge a save by
// what the folder holds afterwards as well as by the result record.
class ObjectSave : public ApiSim {
protected:
    void SetUp() override {
        ApiSim::SetUp();
        start();
        folder_ = dir_.str() + "/Pics";
        std::filesystem::create_directory(folder_);
    }
    ObjectStore& store() { return api().objects(); }
    uint8_t save(uint32_t handle, const std::vector<uint8_t>& folder, const std::string& name,
                 int* err) {
        // The record is filled with 0x5A before each call, so a length of 0 after a refused save
        // must have been written by the call and is not left over from the member's initial zeros.
        std::memset(&result_, 0x5A, sizeof result_);
        return KRV_func_api_Save_ObjectData_to_File(handle, folder.data(), counted(name).data(),
                                                    &result_, uuid(), err);
    }
    bool fileMatches(const std::string& path, uint32_t handle, uint64_t size) {
        std::string bytes = TempDir::read(path);
        if (bytes.size() != size)
            return false;
        for (size_t i = 0; i < bytes.size(); ++i) {
            // The cast matters where char is signed: a content byte of 0x80 would otherwise
            // compare as -128 against 128.
            if (uint8_t(bytes[i]) != ObjectStore::contentAt(handle, i))
                return false;
        }
        return true;
    }
    std::string folder_;
    KRV_STRUCT_PTP_ARRAY_STRING result_{};
};

std::atomic<bool> gCancelAfterSecond{false};

// The progress parameter holds the piece number in its high half and the number of pieces in its
// low half: 0x00020003 is piece 2 of 3, and shifted right by 16 it gives 2. The event is logged
// first, then the cancel is requested from inside the callback, while the save is still running.
void cancelAfterSecondPiece(uint32_t type, uint32_t param, const char* uuid) {
    CallbackLog::callback(type, param, uuid);
    if (gCancelAfterSecond && (param >> 16) == 2)
        KVR_func_api_Cancel_ObjectData_to_File_DataTransfer();
}

}  // namespace

TEST_F(ObjectSave, PiecesOfTenMebibytesWithProgress) {
    CallbackLog::record(kSaveProgress);
    const uint64_t size = 25ull << 20;
    const uint32_t h = store().addPicture(size, 0x3801, "P1000001.JPG");
    int err = -1;
    ASSERT_EQ(save(h, counted(folder_), "shot", &err), 1);
    EXPECT_EQ(err, 0);
    // The caller's name supplies the stem and the camera's file name the extension: "shot" and
    // "P1000001.JPG" make "shot.JPG".
    const std::string path = folder_ + "/shot.JPG";
    EXPECT_STREQ(result_.text, path.c_str());
    // The length in the result leaves out the NUL, unlike the counted texts passed in.
    EXPECT_EQ(result_.length, path.size());
    EXPECT_EQ(result_.valid, 1);
    EXPECT_TRUE(fileMatches(path, h, size));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                            std::filesystem::directory_iterator()),
              1)
        << "only the file itself, under its name";
    std::vector<uint32_t> params;
    for (const auto& e : CallbackLog::get().events())
        params.push_back(e.param);
    EXPECT_EQ(params, (std::vector<uint32_t>{0x00010003, 0x00020003, 0x00030003}));
    std::vector<uint32_t> sizes;
    for (const auto& op : history()) {
        // The fourth parameter of 0x9112 is the length asked for. 25 MiB therefore shows up as two
        // requests of 10 MiB and a last one of 5 MiB, matching the three progress events above.
        if (op.code == 0x9112)
            sizes.push_back(op.params.at(3));
    }
    EXPECT_EQ(sizes, (std::vector<uint32_t>{10u << 20, 10u << 20, 5u << 20}));
    EXPECT_EQ(krv::api::objsave::transferState(), krv::api::objsave::kIdle);
}

TEST_F(ObjectSave, SmallObjectInOnePieceAndThePath) {
    const uint32_t h = store().addPicture(4096, 0x3800, "P1000002.RW2");
    int err = -1;
    // With a trailing "/" and the count one higher: the same path.
    for (const auto& folder : {counted(folder_), counted(folder_ + "/")}) {
        // The second pass saves to the path that the first pass has already created, so this also
        // requires that an existing file of that name does not make the save fail.
        ASSERT_EQ(save(h, folder, "raw", &err), 1);
        EXPECT_STREQ(result_.text, (folder_ + "/raw.RW2").c_str());
    }
    EXPECT_TRUE(fileMatches(folder_ + "/raw.RW2", h, 4096));
    // The count decides how much of the folder text is used.
    std::vector<uint8_t> longer = counted(folder_ + "XYZ", int(folder_.size()) + 1);
    // The count stops right after the real folder name. With a folder of 20 characters the text
    // has 23 but is counted 21, so "XYZ" must not reach the path.
    ASSERT_EQ(save(h, longer, "cut", &err), 1);
    EXPECT_STREQ(result_.text, (folder_ + "/cut.RW2").c_str());
}

// Refusals differ in their error value. A camera file name that gives no usable three-character
// extension fails with error 0, while a bad argument gives 0x10000 and an error answer from the
// camera 0x40003. In "P1.a/b" the slash would otherwise become part of the path.
TEST_F(ObjectSave, RefusedNamesAndPaths) {
    struct Case {
        const char* cameraName;
        int err;
    } cases[] = {{"P1000003.JP", 0}, {"NOEXT", 0}, {"P1.a/b", 0}, {"P1.J.G", 0}};
    for (const auto& c : cases) {
        const uint32_t h = store().addPicture(100, 0x3801, c.cameraName);
        int err = -1;
        EXPECT_EQ(save(h, counted(folder_), "x", &err), 0) << c.cameraName;
        EXPECT_EQ(err, c.err) << c.cameraName;
        EXPECT_EQ(result_.length, 0) << c.cameraName;
    }
    const uint32_t h = store().addPicture(100);
    int err = 0;
    EXPECT_EQ(save(h, counted(folder_, 0), "x", &err), 0);
    EXPECT_EQ(err, 0x10000) << "a folder counted 0";
    EXPECT_EQ(save(h, counted(folder_), std::string(250, 'n'), &err), 0);
    EXPECT_EQ(err, 0x10000) << "longer than the result record";
    EXPECT_EQ(save(0, counted(folder_), "x", &err), 0);
    EXPECT_EQ(err, 0x10000);
    EXPECT_EQ(save(0x7777, counted(folder_), "x", &err), 0);
    EXPECT_EQ(err, 0x40003) << "the camera does not know the handle";
    // Kind unknown, size zero.
    CameraObject other;
    other.format = 0x3000;
    other.size = 10;
    other.fileName = "A.TXT";
    EXPECT_EQ(save(store().addObject(other), counted(folder_), "x", &err), 0);
    other.format = 0x3801;
    // The format goes back to one that can be saved, so the zero size is the reason left for the
    // refusal.
    other.size = 0;
    EXPECT_EQ(save(store().addObject(other), counted(folder_), "x", &err), 0);
    EXPECT_EQ(krv::api::objsave::transferState(), krv::api::objsave::kIdle);
}

TEST_F(ObjectSave, ACancelledSaveLeavesNoFile) {
    CallbackLog::registerFor(kSaveProgress, &cancelAfterSecondPiece);
    // The callback stays registered for the whole test, so this flag has to be false again before
    // the second save, or that one would be cancelled at its second piece too.
    gCancelAfterSecond = true;
    const uint32_t h = store().addPicture(25ull << 20);
    int err = -1;
    EXPECT_EQ(save(h, counted(folder_), "cut", &err), 0) << "a cancelled file is not complete";
    EXPECT_EQ(err, 0) << "a cancel is no error";
    EXPECT_EQ(Krv_func_api_Get_Error(), 0u);
    EXPECT_EQ(result_.length, 0);
    EXPECT_NE(result_.valid, 1) << "not marked as a transfer";
    EXPECT_TRUE(std::filesystem::is_empty(folder_)) << "nothing partial is left";
    EXPECT_EQ(krv::api::objsave::transferState(), krv::api::objsave::kIdle);
    // A cancel with nothing running changes nothing: the next transfer runs whole.
    gCancelAfterSecond = false;
    KVR_func_api_Cancel_ObjectData_to_File_DataTransfer();
    // The same object and callback as before, so a cancel remembered from the idle call would show
    // here as a failed save.
    EXPECT_EQ(save(h, counted(folder_), "whole", &err), 1);
    EXPECT_TRUE(fileMatches(folder_ + "/whole.JPG", h, 25ull << 20));
}

TEST_F(ObjectSave, AFailedPieceFailsTheSaveAndLeavesTheFolderAsItWas) {
    const uint32_t h = store().addPicture(25ull << 20);
    const std::string earlier = folder_ + "/broken.JPG";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // save starts.
    std::ofstream(earlier) << "earlier";
    ApiFaults faults;
    // The second partial read fails, after the first 10 MiB have come, so the save has something
    // of its own to clean up.
    faults.failPartialCall = 2;
    api().setFaults(faults);
    int err = -1;
    EXPECT_EQ(save(h, counted(folder_), "broken", &err), 0);
    EXPECT_EQ(result_.length, 0);
    EXPECT_EQ(TempDir::read(earlier), "earlier") << "the file under that name is untouched";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                            std::filesystem::directory_iterator()),
              1)
        << "what the save wrote is gone";
    EXPECT_EQ(krv::api::objsave::transferState(), krv::api::objsave::kIdle);
}

TEST_F(ObjectSave, DeleteAndReadWriteMarks) {
    const uint32_t a = store().addPicture(10);
    store().addPicture(10, 0x3800);
    int err = 0;
    EXPECT_EQ(KVR_func_api_DeleteObject(0xFFFFFFFF, 9, uuid(), &err), 0);
    EXPECT_EQ(err, 0x10000);
    ASSERT_EQ(KVR_func_api_DeleteObject(a, 2, uuid(), &err), 1);
    // For a single handle the second parameter is 0 even though kind 2 was passed. With
    // 0xFFFFFFFF, below, kind 2 is sent as the format 0x3800.
    EXPECT_EQ(history().back().params, (std::vector<uint32_t>{a, 0}));
    ASSERT_EQ(KVR_func_api_DeleteObject(0xFFFFFFFF, 2, uuid(), &err), 1);
    EXPECT_EQ(history().back().params, (std::vector<uint32_t>{0xFFFFFFFF, 0x3800}));
    EXPECT_TRUE(store().handles(0xFFFFFFFF, 0).empty());
    // The store is empty by now, and 5 is still accepted: the marks do not depend on an object
    // being there.
    EXPECT_EQ(KVR_func_api_StartObjectRW(5, uuid(), &err), 1);
    EXPECT_EQ(history().back().code, 0x9117);
    EXPECT_EQ(KVR_func_api_EndObjectRW(5, uuid(), &err), 1);
    EXPECT_EQ(history().back().code, 0x9118);
}
