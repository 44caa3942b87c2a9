import QtQuick
import QtTest
import KT 1.0 as KT

// The transfer dialogs as the main window drives them: the progress windows' setters reach
// their texts and bars, the button asks for the cancel box, a close of theirs is refused (only
// the main window dismisses them), and the movie question tells when it goes away.
TestCase {
    id: test
    name: "TransferDialogs"
    when: windowShown

    function make(document) {
        const component = Qt.createComponent("qrc:/qml/preview/" + document)
        compare(component.status, Component.Ready, component.errorString())
        const object = component.createObject(null)
        verify(object !== null)
        return object
    }
    function child(item, name) {
        return findChild(item.contentItem !== undefined ? item.contentItem : item, name)
    }

    function test_movieProgress() {
        const dialog = make("KTProgressMovieDialog.qml")
        compare(dialog.width, 650)
        compare(dialog.height, 285)
        dialog.setProgressMovieText1("Importing")
        dialog.setProgressMovieText2("(Time Elapsed 00:05)")
        dialog.setProgressMovieBar(0.5)
        dialog.setProgressMovieBarTotal(1.5)
        dialog.setProgressMovieTextSizeOne("30MB/60MB")
        dialog.setProgressMovieTextFileCount("Number of files")
        dialog.setProgressMovieTextCurCount(1)
        dialog.setMovieTextTotalCount(2)
        dialog.setProgressMovieCancel("Cancel")
        compare(child(dialog, "titleLine").text, "Importing")
        compare(child(dialog, "contentLine").text, "(Time Elapsed 00:05)")
        compare(child(dialog, "progressBarOne").value, 0.5)
        compare(child(dialog, "sizeOne").text, "30MB/60MB")
        compare(child(dialog, "currentCount").text, "1/")
        compare(child(dialog, "totalCount").text, "2")
        compare(child(dialog, "cancelButton").text, "Cancel")
        const fill = findChild(child(dialog, "progressBarAll"), "progressFill")
        compare(fill.width, child(dialog, "progressBarAll").width - 2, "a value above 1 fills the bar")
        const spy = createTemporaryObject(signalSpyComponent, test,
                                          { target: dialog, signalName: "confirmCancelMovieDlg_showDialog" })
        dialog.visible = true
        waitForRendering(dialog.contentItem)
        mouseClick(child(dialog, "cancelButton"))
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], true)
        dialog.close()
        compare(dialog.visible, true, "closed while the import runs")
        dialog.dismiss()
    }

    function test_burstProgress() {
        const dialog = make("KTProgress6K4KDialog.qml")
        compare(dialog.width, 600)
        compare(dialog.height, 230)
        dialog.setProgress6K4KText1("Importing")
        dialog.setProgress6K4KBar(0.25)
        dialog.setProgress6K4KCancel("Cancel")
        compare(child(dialog, "titleLine").text, "Importing")
        compare(child(dialog, "progressBar").value, 0.25)
        dialog.visible = true
        dialog.close()
        compare(dialog.visible, true, "closed while the cutting runs")
        dialog.dismiss()
    }

    function test_movieQuestionTellsWhenItGoes() {
        const box = make("KTConfirmMovieDialog.qml")
        compare(box.icon, KT.StandardIcon.Question)
        compare(box.standardButtons, KT.StandardButton.Yes | KT.StandardButton.No)
        const spy = createTemporaryObject(signalSpyComponent, test,
                                          { target: box, signalName: "movieRecStatusUpdate" })
        const timer = createTemporaryQmlObject("import QtQuick; Timer { interval: 100 }", test)
        timer.triggered.connect(function() { box.visible = false })
        timer.start()
        box.visible = true   // runs the box's loop until the timer hides it
        compare(spy.count, 1)
        box.destroy()
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}
