<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
<context>
    <name>main</name>
    <message>
        <source>Running</source>
        <translation>应用程序正在运行。</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
</context>
</TS>
