<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KTCameraListButton2</name>
    <message>
        <source>All Cameras</source>
        <translation>所有相机</translation>
    </message>
</context>
<context>
    <name>KTCameraListWindow2</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>KTConnectWindow</name>
    <message>
        <source>connecting ...</source>
        <translation>KARVO已连接到电脑。</translation>
    </message>
    <message>
        <source>Please connect to device</source>
        <translation>请将KARVO连接到电脑。</translation>
    </message>
</context>
<context>
    <name>KTMainObject</name>
    <message>
        <source>Internal error.</source>
        <translation>发生内部错误。</translation>
    </message>
    <message>
        <source>Connect error_msg1</source>
        <translation>无法连接到相机。</translation>
    </message>
    <message>
        <source>Connect error_msg2</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Connect error_msg3</source>
        <translation>错误代码</translation>
    </message>
    <message>
        <source>Connect error_msg4</source>
        <translation>请检查电脑和相机的时钟是否设置正确。</translation>
    </message>
    <message>
        <source>Connect error_msg4_1</source>
        <translation>1. 检查时区。</translation>
    </message>
    <message>
        <source>Connect error_msg4_2</source>
        <translation>2. 检查夏令时。</translation>
    </message>
    <message>
        <source>Connect error_msg4_3</source>
        <translation>3. 检查时钟。</translation>
    </message>
</context>
<context>
    <name>KTOptionComponentsProvider</name>
    <message>
        <source>SD Card</source>
        <translation>存储卡</translation>
    </message>
    <message>
        <source>SD Card + PC</source>
        <translation>存储卡 + 电脑</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Default Folder(Win)</source>
        <translation>我的图片</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>用户设置</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>8K-Res.</source>
        <translation>8K分辨率</translation>
    </message>
    <message>
        <source>Full-Res.</source>
        <translation>全分辨率</translation>
    </message>
    <message>
        <source>4K-Res.</source>
        <translation>4K分辨率</translation>
    </message>
    <message>
        <source>Default File Name</source>
        <translation>原始文件名</translation>
    </message>
</context>
<context>
    <name>KTPreferenceWindow</name>
    <message>
        <source>Preference</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>title_message</source>
        <translation>正在更新固件</translation>
    </message>
    <message>
        <source>fwup_message_1</source>
        <translation>(已用时间 </translation>
    </message>
    <message>
        <source>fwup_message_2</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>VersionApplicationName</source>
        <translation>KARVO Zareru Ver.</translation>
    </message>
    <message>
        <source>VersionCompanyName</source>
        <translation>KARVO Camera Systems</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>存储位置</translation>
    </message>
    <message>
        <source>Storage Folder</source>
        <translation>导入文件夹</translation>
    </message>
    <message>
        <source>Storage Folder URL Placeholder</source>
        <translation>请选择文件夹。</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Storage Folder Date</source>
        <translation>按日期自动创建子文件夹</translation>
    </message>
    <message>
        <source>Storage Folder Camera</source>
        <translation>按相机自动创建子文件夹</translation>
    </message>
    <message>
        <source>Captured File Name</source>
        <translation>导入文件名</translation>
    </message>
    <message>
        <source>Captured File Prefix Character</source>
        <translation>输入&lt;br /&gt;前缀...</translation>
    </message>
    <message>
        <source>Captured File Start Number</source>
        <translation>起始编号:</translation>
    </message>
    <message>
        <source>Store File Name Camera</source>
        <translation>在导入文件名中包含设备名称</translation>
    </message>
    <message>
        <source>RAW TRANSFER</source>
        <translation>RAW文件传输</translation>
    </message>
    <message>
        <source>HLG SHOOTING</source>
        <translation>HLG照片</translation>
    </message>
    <message>
        <source>HLG Transfer</source>
        <translation>    HLG照片传输</translation>
    </message>
    <message>
        <source>Auto Display Review Images</source>
        <translation>自动显示回放图像</translation>
    </message>
    <message>
        <source>Show Trans Confirm Dialog</source>
        <translation>显示传输确认对话框</translation>
    </message>
    <message>
        <source>Update F/W</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <translation>相机设置</translation>
    </message>
    <message>
        <source>Camera_setting_save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Camera_setting_restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Camera P/W</source>
        <translation>相机密码</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Version Check at Startup</source>
        <translation>启动时检查应用程序更新</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KTSearchCameraListItem</name>
    <message>
        <source>usb</source>
        <translation>USB连接</translation>
    </message>
    <message>
        <source>encrypt</source>
        <translation>此相机的通信内容已加密。</translation>
    </message>
    <message>
        <source>unencrypted</source>
        <translation>此相机不支持通信内容加密。</translation>
    </message>
    <message>
        <source>boot</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>authorize</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>连接类型</translation>
    </message>
    <message>
        <source>ip</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>authorized</source>
        <translation>此相机曾经连接过。</translation>
    </message>
    <message>
        <source>unauthorized</source>
        <translation>此相机从未连接过，或无法确认其安全性。&lt;br /&gt;（如果曾经连接过，请检查电脑和相机的时钟&lt;br /&gt;是否设置正确。）</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>所有相机</translation>
    </message>
</context>
<context>
    <name>KTSearchCameraListWindow</name>
    <message>
        <source>SearchCameraInformation</source>
        <translation>请选择要连接的相机，然后单击[开始]按钮。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>StartMessage</source>
        <translation>请选择要连接的相机，然后单击[开始]按钮。</translation>
    </message>
</context>
<context>
    <name>KTSubFunction</name>
    <message>
        <source>Get information of camera error.</source>
        <translation>无法读取相机信息。</translation>
    </message>
</context>
<context>
    <name>KTVersionUpDialog</name>
    <message>
        <source>open_program_top</source>
        <translation> </translation>
    </message>
    <message>
        <source>open_program_bottom</source>
        <translation> 的更新程序已发布。</translation>
    </message>
    <message>
        <source>now_version_top</source>
        <translation>当前版本：</translation>
    </message>
    <message>
        <source>now_version_bottom</source>
        <translation> </translation>
    </message>
    <message>
        <source>new_version_top</source>
        <translation>最新版本：</translation>
    </message>
    <message>
        <source>new_version_sep1</source>
        <translation>.</translation>
    </message>
    <message>
        <source>open_web_page1</source>
        <translation>是否关闭应用程序</translation>
    </message>
    <message>
        <source>open_web_page2</source>
        <translation>并立即打开下载页面？</translation>
    </message>
    <message>
        <source>Yes_Button</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No_Button</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>karvotether::CustomDialog</name>
    <message>
        <source>Message_Complete</source>
        <translation>已完成。</translation>
    </message>
    <message>
        <source>Message_Failed</source>
        <translation>失败。</translation>
    </message>
    <message>
        <source>power_mode_change_warning</source>
        <translation>即使在Zareru Connect模式下也会耗电。&lt;br /&gt;&lt;br /&gt;是否切换到Zareru Connect模式？</translation>
    </message>
    <message>
        <source>firmware_update_confirmation</source>
        <translation>固件更新成功后，相机将自动重新启动。&lt;br /&gt;&lt;br /&gt;是否开始更新固件？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>No text specified!</source>
        <translation>No text specified!</translation>
    </message>
    <message>
        <source>KARVO Zareru</source>
        <translation>KARVO Zareru</translation>
    </message>
</context>
<context>
    <name>karvotether::PasswordInput</name>
    <message>
        <source>Set Password Message</source>
        <translation>请设置密码。</translation>
    </message>
    <message>
        <source>Enter Password Message</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>Camera Id</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Condition Info</source>
        <translation>请输入符合以下要求的密码。</translation>
    </message>
    <message>
        <source>Number Character</source>
        <translation>字符数</translation>
    </message>
    <message>
        <source>NumberCharacter description</source>
        <translation>8至31个。</translation>
    </message>
    <message>
        <source>Character Type</source>
        <translation>字符类型</translation>
    </message>
    <message>
        <source>CharacterType description</source>
        <translation>大写和小写英文字母、数字</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>当前密码：</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>新密码（确认）：</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Message_Complete</source>
        <translation>已完成。</translation>
    </message>
    <message>
        <source>Message_Failed</source>
        <translation>失败。</translation>
    </message>
    <message>
        <source>error_newpw_wrong_condition</source>
        <translation>请输入符合以下要求的新密码。</translation>
    </message>
    <message>
        <source>error_pw_incorrect</source>
        <translation>当前密码不正确。&lt;br /&gt;&lt;br /&gt;请输入正确的密码。</translation>
    </message>
    <message>
        <source>error_pw_different</source>
        <translation>新密码与确认用新密码不一致。&lt;br /&gt;&lt;br /&gt;请输入正确的密码。</translation>
    </message>
    <message>
        <source>KARVO Zareru</source>
        <translation>KARVO Zareru</translation>
    </message>
</context>
<context>
    <name>karvotether::XmlDownloadManager</name>
    <message>
        <source>URL</source>
        <translation>https://update.karvo.invalid/zareru/zh/version.xml</translation>
    </message>
</context>
</TS>
