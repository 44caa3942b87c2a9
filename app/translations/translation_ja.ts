<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KTVersionUpDialog</name>
    <message>
        <source>open_program_top</source>
        <translation> </translation>
    </message>
    <message>
        <source>open_program_bottom</source>
        <translation> のアップデートプログラムが公開されました。</translation>
    </message>
    <message>
        <source>now_version_top</source>
        <translation>現在のバージョン：</translation>
    </message>
    <message>
        <source>now_version_bottom</source>
        <translation> </translation>
    </message>
    <message>
        <source>new_version_top</source>
        <translation>最新バージョン：</translation>
    </message>
    <message>
        <source>new_version_sep1</source>
        <translation>.</translation>
    </message>
    <message>
        <source>open_web_page1</source>
        <translation>アプリケーションを終了して</translation>
    </message>
    <message>
        <source>open_web_page2</source>
        <translation>すぐにダウンロードページを開きますか？</translation>
    </message>
    <message>
        <source>Yes_Button</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No_Button</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>karvotether::CustomDialog</name>
    <message>
        <source>Message_Complete</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Message_Failed</source>
        <translation>失敗しました。</translation>
    </message>
    <message>
        <source>power_mode_change_warning</source>
        <translation>Zareru Connectモードでも電力を消費します。&lt;br /&gt;&lt;br /&gt;Zareru Connectモードに切り替えますか？</translation>
    </message>
    <message>
        <source>firmware_update_confirmation</source>
        <translation>ファームウェアの更新が完了すると、カメラは自動的に再起動します。&lt;br /&gt;&lt;br /&gt;ファームウェアの更新を開始しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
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
        <translation>パスワードを設定してください。</translation>
    </message>
    <message>
        <source>Enter Password Message</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Camera Id</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Condition Info</source>
        <translation>次の条件を満たすパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Number Character</source>
        <translation>文字数</translation>
    </message>
    <message>
        <source>NumberCharacter description</source>
        <translation>8～31文字</translation>
    </message>
    <message>
        <source>Character Type</source>
        <translation>文字の種類</translation>
    </message>
    <message>
        <source>CharacterType description</source>
        <translation>英大文字・英小文字、数字</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>現在のパスワード：</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新しいパスワード：</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>新しいパスワード（確認用）：</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>パスワードを表示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Message_Complete</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Message_Failed</source>
        <translation>失敗しました。</translation>
    </message>
    <message>
        <source>error_newpw_wrong_condition</source>
        <translation>次の条件を満たす新しいパスワードを入力してください。</translation>
    </message>
    <message>
        <source>error_pw_incorrect</source>
        <translation>現在のパスワードが正しくありません。&lt;br /&gt;&lt;br /&gt;正しいパスワードを入力してください。</translation>
    </message>
    <message>
        <source>error_pw_different</source>
        <translation>新しいパスワードと確認用に入力した新しいパスワードが一致しません。&lt;br /&gt;&lt;br /&gt;正しいパスワードを入力してください。</translation>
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
        <translation>https://update.karvo.invalid/zareru/ja/version.xml</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Running</source>
        <translation>アプリケーションは実行中です。</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
</context>
</TS>
