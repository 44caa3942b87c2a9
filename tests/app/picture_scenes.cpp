// Picture and movie setting scenes, opened from the main window as a user opens them:
// photostyle (a standard style: sliders and buttons), photostyle_lut (a LUT style scrolled to its
// density rows), photostyle_wb_popup (the style's white-balance choices open), movie_quality (the
// camera's own list with its columns and icons), movie_quality_builtin (the built-in list of a
// camera that cannot report one), movie_filter (the filter window), movie_filter_detail (the
// filter's pixel values) and main_quality_heif (the main window's picture-quality list with the
// HEIF qualities).
#include <QCursor>
#include <QJSValue>
#include <QVariant>

#include "connected_screens.h"
#include "model/api_operations.h"

namespace krv::test {

namespace {

constexpr uint32_t kPhotoStyle = 0x02000011;
constexpr uint32_t kPhotoStyleWb = 0x0200001E;
constexpr uint32_t kJpegHeifMode = 0x020000A5;
constexpr uint32_t kMovieQuality = 0x06000013;
constexpr uint32_t kMovieDisplay = 0x06000019;

void defineChoices(sim::Camera& camera, uint32_t tag, std::vector<uint32_t> values, uint64_t value) {
    auto s = camera.api().settings().get(tag);
    if (!s)
        return;
    s->capability.values = std::move(values);
    s->value = value;
    camera.api().settings().define(*s);
}

QVariant plain(QVariant v) {
    if (v.canConvert<QJSValue>())
        v = v.value<QJSValue>().toVariant();
    return v;
}

QQuickWindow* mainPopup(ScreenRun& run, const char* name) { return run.mainPopup(name); }

// The pointer off the windows (the main window stands at the top left, the others centred), so
// that no row shows hovered.
void pointerAway() { QCursor::setPos(1279, 799); }

// Clicks the main window's enabled button of that name and waits for `popup` to be up, grown
// and painted.
void openFromMain(ScreenRun& run, const char* button, const char* popup) {
    pointerAway();
    run.add("the window's button", [&run, button] { return run.click(button); });
    run.waitPainted(
        "the window shown", [&run, popup] { return mainPopup(run, popup); }, 3,
        [&run, popup] { return !mainPopup(run, popup)->property("growing").toBool(); });
}

// An option popup shown and grown (it takes clicks and shows its rows where they stay).
bool grown(const QQuickItem* popup) {
    return popup != nullptr && popup->isVisible() && !popup->property("growing").toBool();
}

QQuickItem* photoStyleRow(QQuickWindow* ps, const QString& target) {
    for (const QVariant& v : plain(ps->property("objects")).toList()) {
        auto* item = v.value<QQuickItem*>();
        if (item != nullptr && item->property("target").toString() == target)
            return item;
    }
    return nullptr;
}

Scene photoStyleScene(uint64_t style) {
    Scene s;
    s.prepareCamera = [style](sim::Camera& camera, size_t) {
        defineChoices(camera, kPhotoStyle, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 19}, style);
        // Auto, its cool and warm variants, daylight, cloud, shade, incandescent, flash, white set.
        defineChoices(camera, kPhotoStyleWb,
                      {0x0002, 0x8014, 0x8015, 0x0004, 0x8008, 0x800F, 0x0006, 0x8009, 0x0007}, 0x0004);
    };
    return s;
}

QQuickWindow* filterWindow(ScreenRun& run) {
    QQuickWindow* mq = mainPopup(run, "KTMainMovieQualityPopup");
    return mq != nullptr ? mq->property("filterPopup").value<QQuickWindow*>() : nullptr;
}

void openFilter(ScreenRun& run) {
    openFromMain(run, "movieConfigQualityButton", "KTMainMovieQualityPopup");
    run.add("the filter window", [&run] {
        QQuickWindow* mq = mainPopup(run, "KTMainMovieQualityPopup");
        auto* button = mq->property("filterButton").value<QQuickItem*>();
        if (button == nullptr || !button->isVisible())
            return false;
        QMetaObject::invokeMethod(button, "clicked", Q_ARG(QVariant, QVariant()),
                                  Q_ARG(QVariant, QVariant()));
        return true;
    });
    run.waitPainted("the filter window shown", [&run] { return filterWindow(run); });
}

}  // namespace

void addPictureScenes(SceneTable& table) {
    Scene standard = photoStyleScene(1);
    standard.steps = [](ScreenRun& run) {
        openFromMain(run, "btnOptionPhotoStyle", "KTMainPhotoStylePopup");
        run.add("photo-style picture",
                [&run] { return run.saveWindow(mainPopup(run, "KTMainPhotoStylePopup")); });
    };
    table[QStringLiteral("photostyle")] = standard;

    Scene lut = photoStyleScene(19);
    lut.steps = [](ScreenRun& run) {
        openFromMain(run, "btnOptionPhotoStyle", "KTMainPhotoStylePopup");
        run.add("the density rows", [&run] {
            QQuickWindow* ps = mainPopup(run, "KTMainPhotoStylePopup");
            QObject* flickable = ps->property("flickable").value<QObject*>();
            flickable->setProperty("contentY", flickable->property("contentHeight").toReal() -
                                                   ps->property("areaHeight").toReal());
            return true;
        });
        run.savePainted("photo-style picture",
                        [&run] { return mainPopup(run, "KTMainPhotoStylePopup"); });
    };
    table[QStringLiteral("photostyle_lut")] = lut;

    Scene wb = photoStyleScene(1);
    wb.steps = [](ScreenRun& run) {
        openFromMain(run, "btnOptionPhotoStyle", "KTMainPhotoStylePopup");
        run.add("the white-balance row", [&run] {
            QQuickWindow* ps = mainPopup(run, "KTMainPhotoStylePopup");
            QQuickItem* row = photoStyleRow(ps, QStringLiteral("pscWB"));
            if (row == nullptr)
                return false;
            ps->property("flickable").value<QObject*>()->setProperty("contentY", 600);
            return true;
        });
        const auto wbButton = [&run] {
            QQuickWindow* ps = mainPopup(run, "KTMainPhotoStylePopup");
            return photoStyleRow(ps, QStringLiteral("pscWB"))->property("button").value<QQuickItem*>();
        };
        // Its choices open where the row stands once it scrolled into view.
        run.waitPainted("the white-balance row in view",
                        [&run] { return mainPopup(run, "KTMainPhotoStylePopup"); });
        run.add("the white-balance choices", [wbButton] {
            QQuickItem* button = wbButton();
            return button != nullptr && QMetaObject::invokeMethod(button, "clickSub");
        });
        run.savePainted(
            "photo-style picture", [&run] { return mainPopup(run, "KTMainPhotoStylePopup"); },
            [wbButton] { return grown(wbButton()->property("popup").value<QQuickItem*>()); });
    };
    table[QStringLiteral("photostyle_wb_popup")] = wb;

    Scene quality;
    quality.steps = [](ScreenRun& run) {
        openFromMain(run, "movieConfigQualityButton", "KTMainMovieQualityPopup");
        run.add("movie-quality picture",
                [&run] { return run.saveWindow(mainPopup(run, "KTMainMovieQualityPopup")); });
    };
    table[QStringLiteral("movie_quality")] = quality;

    // A camera whose display read fails lists quality ids of the built-in table.
    Scene builtIn = quality;
    builtIn.prepareCamera = [](sim::Camera& camera, size_t) {
        sim::Fault fault;
        fault.kind = sim::Fault::Kind::Respond;
        fault.code = 0x2005;
        fault.param = kMovieDisplay;
        camera.injectFault(0x9408, fault);
        defineChoices(camera, kMovieQuality, {371, 373, 184, 187, 227, 366, 229, 1, 180}, 187);
    };
    table[QStringLiteral("movie_quality_builtin")] = builtIn;

    Scene filter;
    filter.steps = [](ScreenRun& run) {
        openFilter(run);
        run.add("filter picture", [&run] { return run.saveWindow(filterWindow(run)); });
    };
    table[QStringLiteral("movie_filter")] = filter;

    Scene detail;
    detail.steps = [](ScreenRun& run) {
        openFilter(run);
        run.add("the pixel values", [&run] {
            auto* pixel = filterWindow(run)->findChild<QQuickItem*>(QStringLiteral("filterPixel"));
            return pixel != nullptr &&
                   QMetaObject::invokeMethod(pixel, "clicked", Q_ARG(QVariant, QVariant()),
                                             Q_ARG(QVariant, QVariant::fromValue<QObject*>(pixel)));
        });
        run.savePainted("filter picture", [&run] { return filterWindow(run); }, [&run] {
            auto* d = filterWindow(run)->findChild<QQuickItem*>(QStringLiteral("filterDetailPopup"));
            return d != nullptr && d->isVisible();
        });
    };
    table[QStringLiteral("movie_filter_detail")] = detail;

    // Every quality, HEIF included, in HEIF mode, chosen as HEIF Fine.
    Scene heif;
    heif.prepareCamera = [](sim::Camera& camera, size_t) {
        defineChoices(camera, kImageQuality, {0, 1, 4, 5, 3, 12, 13, 14, 15, 16}, 13);
        defineSetting(camera, kJpegHeifMode, 1);
    };
    heif.steps = [](ScreenRun& run) {
        pointerAway();
        run.add("the quality list", [&run] {
            QQuickItem* b = run.mainItem("btnOptionImgInfoQuality");
            return b != nullptr && b->isEnabled() && QMetaObject::invokeMethod(b, "clickSub");
        });
        run.savePainted("main window picture", [&run] { return run.quickWindow("mainWindow"); },
                        [&run] { return grown(run.mainItem("optionButtonPopup")); });
    };
    table[QStringLiteral("main_quality_heif")] = heif;
}

}  // namespace krv::test
