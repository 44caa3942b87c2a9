.pragma library
// The usage-log tags of the live-view popups (screen tags of the live-view window).

var RTScr_Usage_LiveView_GridClose = 0x0701
var RTScr_Usage_LiveView_Grid3x3 = 0x0702
var RTScr_Usage_LiveView_Grid2x2 = 0x0703
var RTScr_Usage_LiveView_GridCustomize = 0x0704
var RTScr_Usage_LiveView_GridHorSlider = 0x0705
var RTScr_Usage_LiveView_GridHorIncrease = 0x0706
var RTScr_Usage_LiveView_GridHorDecrease = 0x0707
var RTScr_Usage_LiveView_GridVerSlider = 0x0708
var RTScr_Usage_LiveView_GridVerIncrease = 0x0709
var RTScr_Usage_LiveView_GridVerDecrease = 0x070A
var RTScr_Usage_LiveView_GridThckSlider = 0x070B
var RTScr_Usage_LiveView_GridThckIncrease = 0x070C
var RTScr_Usage_LiveView_GridThckDecrease = 0x070D
var RTScr_Usage_LiveView_GridColor = 0x070E
var RTScr_Usage_LiveView_GridDiagonal = 0x070F

var RTScr_Usage_LiveView_GuidelineClose = 0x0721
var RTScr_Usage_LiveView_GuidelineHor1Check = 0x0722
var RTScr_Usage_LiveView_GuidelineHor1Slider = 0x0723
var RTScr_Usage_LiveView_GuidelineHor1Left = 0x0724
var RTScr_Usage_LiveView_GuidelineHor1Right = 0x0725
var RTScr_Usage_LiveView_GuidelineHor2Check = 0x0726
var RTScr_Usage_LiveView_GuidelineHor2Slider = 0x0727
var RTScr_Usage_LiveView_GuidelineHor2Left = 0x0728
var RTScr_Usage_LiveView_GuidelineHor2Right = 0x0729
var RTScr_Usage_LiveView_GuidelineVer1Check = 0x072A
var RTScr_Usage_LiveView_GuidelineVer1Slider = 0x072B
var RTScr_Usage_LiveView_GuidelineVer1Up = 0x072C
var RTScr_Usage_LiveView_GuidelineVer1Down = 0x072D
var RTScr_Usage_LiveView_GuidelineVer2Check = 0x072E
var RTScr_Usage_LiveView_GuidelineVer2Slider = 0x072F
var RTScr_Usage_LiveView_GuidelineVer2Up = 0x0730
var RTScr_Usage_LiveView_GuidelineVer2Down = 0x0731
var RTScr_Usage_LiveView_GuidelineThckIncrease = 0x0732
var RTScr_Usage_LiveView_GuidelineThckDecrease = 0x0733
var RTScr_Usage_LiveView_GuidelineColor = 0x0734

var RTScr_Usage_LiveView_OverlayPhotoClose = 0x0741
var RTScr_Usage_LiveView_OverlayPhotoReset = 0x0742
var RTScr_Usage_LiveView_OverlayPhotoSetSetting = 0x0743
var RTScr_Usage_LiveView_OverlayPhotoCancel = 0x0744
